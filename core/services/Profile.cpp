/*
 * Works out where each kind of file lives, either in the platform's standard locations or below
 * one given directory. standard() leaves the two web directories empty, while under() fills every
 * field. Neither creates a directory; they only compose paths.
 */
#include "services/Profile.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

Profile Profile::standard()
{
    Profile profile;
    profile.settingsFile =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .filePath(u"ironvale.ini"_s);
    profile.cacheDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Built from cacheDirectory, which must be assigned first.
    profile.databaseFile = QDir(profile.cacheDirectory).filePath(u"ironvale.sqlite"_s);
    profile.imageCacheDirectory =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/images"_s;
    return profile;
}

Profile Profile::under(const QString &directory)
{
    // Made absolute once, so a relative directory keeps its meaning if the working directory
    // changes later.
    const QDir dir(QDir(directory).absolutePath());
    Profile profile;
    profile.settingsFile = dir.filePath(u"ironvale.ini"_s);
    profile.cacheDirectory = dir.filePath(u"cache"_s);
    profile.imageCacheDirectory = dir.filePath(u"images"_s);
    profile.databaseFile = dir.filePath(u"ironvale.sqlite"_s);
    profile.webStorageDirectory = dir.filePath(u"web/storage"_s);
    profile.webCacheDirectory = dir.filePath(u"web/cache"_s);
    return profile;
}
