/*
 * Loads the regular and bold font files and redirects the program's two family names to the family
 * found in them. When nothing loads, the names still point to a fixed family name, so callers can
 * ask for them either way.
 */
#include "AppFonts.h"

#include "ShellLog.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

QStringList AppFonts::searchFolders()
{
    return {u"/usr/share/fonts/truetype/roboto/unhinted/"_s,
            u"/usr/share/fonts/truetype/roboto/hinted/"_s, u"/usr/share/fonts/truetype/roboto/"_s};
}

QString AppFonts::install()
{
    QString family;
    // Each face is searched for separately, and the first folder that has its file ends the
    // search, even if loading it fails.
    for (const QString &file : {u"RobotoCondensed-Regular.ttf"_s, u"RobotoCondensed-Bold.ttf"_s}) {
        for (const QString &folder : searchFolders()) {
            if (!QFile::exists(folder + file))
                continue;
            const int id = QFontDatabase::addApplicationFont(folder + file);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            // A failed load gives an id of -1. The first face that loads names the family for
            // both.
            if (id >= 0 && family.isEmpty() && !families.isEmpty())
                family = families.first();
            break;
        }
    }
    if (family.isEmpty()) {
        qCWarning(lcShell).noquote()
            << u"Roboto Condensed not found (package fonts-roboto); using the default font"_s;
        family = u"Roboto Condensed"_s;
    }
    QFont::insertSubstitution(Regular, family);
    QFont::insertSubstitution(Bold, family);
    return family;
}
