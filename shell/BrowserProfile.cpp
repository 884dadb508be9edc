#include "BrowserProfile.h"

#include "ShellLog.h"

#include <QStandardPaths>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

using namespace Qt::StringLiterals;

namespace {
bool g_throwaway = false;
QString g_storagePath;
QString g_cachePath;
}

BrowserProfile::BrowserProfile(QObject *parent) : QObject(parent) {}

void BrowserProfile::configure(bool throwaway, const QString &storagePath,
                               const QString &cachePath)
{
    g_throwaway = throwaway;
    g_storagePath = storagePath;
    g_cachePath = cachePath;
}

bool BrowserProfile::isThrowaway()
{
    return g_throwaway;
}

QString BrowserProfile::storagePath()
{
    if (!g_storagePath.isEmpty())
        return g_storagePath;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/browser"_s;
}

QString BrowserProfile::cachePath()
{
    if (!g_cachePath.isEmpty())
        return g_cachePath;
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/browser"_s;
}

QQuickWebEngineProfile *BrowserProfile::profile()
{
    if (m_profile)
        return m_profile;
    m_profile = new QQuickWebEngineProfile(this);
    if (g_throwaway) {
        m_profile->setOffTheRecord(true);
    } else {
        m_profile->setStorageName(u"browser"_s);
        m_profile->setPersistentStoragePath(storagePath());
        m_profile->setCachePath(cachePath());
        m_profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::AllowPersistentCookies);
    }
    qCInfo(lcShell).noquote() << (g_throwaway ? u"Web profile: off the record"_s
                                              : u"Web profile: "_s + storagePath());
    return m_profile;
}
