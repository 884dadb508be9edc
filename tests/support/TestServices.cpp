#include "TestServices.h"

#include "SecretWatch.h"
#include "StoreWait.h"

#include <QDebug>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString prepareTestPaths()
{
    // Called from the initializer of `defaults`, so test mode is on before the settings, cache and
    // store are built; the returned string is discarded.
    QStandardPaths::setTestModeEnabled(true);
    return {};
}

} // namespace

TestServices::TestServices()
    : defaults((prepareTestPaths(), dir.filePath(u"defaults.ini"_s)))
    , cache(dir.filePath(u"cache"_s))
    , store(dir.filePath(u"ironvale.sqlite"_s))
    , services(config, localizer, http, defaults, cache, overlay, alerts, navigator, menus, device,
               system, factory, store)
{
    // Screens find the favourites read, as a window does a moment after start.
    StoreWait::opened(store);
    SecretWatch::servicesCreated();
}

TestServices::~TestServices()
{
    cache.waitForWrites();
    store.waitForWrites();
    SecretWatch::servicesFinished(config.secrets(), alerts, dir.path());
}

bool TestServices::setTranslations(const QMap<QString, QString> &entries)
{
    QString error;
    const QByteArray qm = TestTranslations::compile(entries, &error);
    if (qm.isEmpty()) {
        qWarning().noquote() << "TestServices: no translations:" << error;
        return false;
    }
    return localizer.loadData(qm);
}
