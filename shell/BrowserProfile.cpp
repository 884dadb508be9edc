#include "BrowserProfile.h"

#include "ShellLog.h"

#include <QStandardPaths>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

using namespace Qt::StringLiterals;

namespace {
bool g_throwaway = false;
}

BrowserProfile::BrowserProfile(QObject *parent) : QObject(parent) {}

void BrowserProfile::configure(bool throwaway)
{
    g_throwaway = throwaway;
}

bool BrowserProfile::isThrowaway()
{
    return g_throwaway;
}

QString BrowserProfile::storagePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/browser"_s;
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
        m_profile->setCachePath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                + u"/browser"_s);
        m_profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::AllowPersistentCookies);
    }
    qCInfo(lcShell).noquote() << (g_throwaway ? u"Web profile: off the record"_s
                                              : u"Web profile: "_s + storagePath());
    return m_profile;
}
