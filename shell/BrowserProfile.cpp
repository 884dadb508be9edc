#include "BrowserProfile.h"

#include "ShellLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QJSEngine>
#include <QLibrary>
#include <QQmlEngine>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
// The engine's own property naming the profile it was given.
constexpr const char *EngineProperty = "ironvaleBrowserProfile";
}

BrowserProfile::BrowserProfile(bool throwaway, const QString &storagePath,
                               const QString &cachePath, QObject *parent)
    : QObject(parent), m_throwaway(throwaway), m_storagePath(storagePath), m_cachePath(cachePath)
{
}

QString BrowserProfile::storagePath() const
{
    if (!m_storagePath.isEmpty())
        return m_storagePath;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/browser"_s;
}

QString BrowserProfile::cachePath() const
{
    if (!m_cachePath.isEmpty())
        return m_cachePath;
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/browser"_s;
}

void BrowserProfile::provide(QQmlEngine &engine, BrowserProfile &profile)
{
    engine.setProperty(EngineProperty, QVariant::fromValue<QObject *>(&profile));
}

BrowserProfile *BrowserProfile::create(QQmlEngine *engine, QJSEngine *)
{
    // A property that was never set casts to null, which leads to the throwaway profile below.
    auto *provided =
        engine ? qobject_cast<BrowserProfile *>(engine->property(EngineProperty).value<QObject *>())
               : nullptr;
    if (provided) {
        // QML takes ownership of what create() returns; without this the engine would delete the
        // caller's object.
        QJSEngine::setObjectOwnership(provided, QJSEngine::CppOwnership);
        return provided;
    }
    return new BrowserProfile(true); // the engine owns it
}

QString BrowserProfile::pageGuardPath()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(u"" IRONVALE_PAGEGUARD_PATH ""_s));
}

bool BrowserProfile::reportInUse(QObject *webProfile) const
{
    qCInfo(lcShell).noquote() << (m_throwaway ? u"Web profile: off the record"_s
                                              : u"Web profile: "_s + storagePath());
    // Loaded now, with the web engine it links; it stays loaded for the run.
    QLibrary guardModule(pageGuardPath());
    using Guard = bool (*)(QObject *);
    const auto guard = reinterpret_cast<Guard>(guardModule.resolve("ironvaleGuardWebProfile"));
    if (guard && guard(webProfile))
        return true;
    qCWarning(lcShell).noquote() << u"Web pages are not kept from the program's own files: "_s
                                        + (guard ? u"not a web profile"_s : guardModule.errorString());
    return false;
}
