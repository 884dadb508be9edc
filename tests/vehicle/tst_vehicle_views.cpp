// The profile views drawn offscreen: one vehicle and two compared on a phone and
// a tablet, the INFO view and the photo browser, all without a QML warning.
#include "TankVC.h"
#include "VehicleFixtures.h"
#include "VehicleScreens.h"

#include "TestServices.h"
#include "ViewHarness.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_VehiclePlugin)

using namespace Qt::StringLiterals;

class TstVehicleViews : public QObject
{
    Q_OBJECT
    ViewHarness harness;
    QStringList &warnings = harness.warnings;

    auto show(Screen *screen, QSize size) { return harness.show(screen, size); }
    static void settle(QQuickView &view, const QString &name) { ViewHarness::settle(view, name, 300); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { warnings.clear(); }

    void profile_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("compared");
        QTest::newRow("single-phone") << QSize(375, 667) << false;
        QTest::newRow("compared-phone") << QSize(375, 667) << true;
        QTest::newRow("single-tablet") << QSize(1024, 768) << false;
        QTest::newRow("compared-tablet") << QSize(768, 1024) << true;
    }

    void profile()
    {
        QFETCH(QSize, size);
        QFETCH(bool, compared);
        TestServices ts;
        ts.device.setScreenSize(size.width(), size.height() - 44);
        registerVehicleScreens(ts.factory);
        auto *screen = static_cast<TankVC *>(ts.factory.create(u"TankVC"_s, ts.services));
        screen->setUnits(compared ? 2 : 0, vehicleFixture(u"alpha_record.json"_s),
                         compared ? vehicleFixture(u"bravo_record.json"_s) : QJsonObject());
        ts.navigator.setRoot(0, screen);
        const auto view = show(screen, size);
        ts.http.respondTo(u"/vehicleprofile//"_s, vehicleFixture(u"alpha_profile.json"_s));
        if (compared)
            ts.http.respondTo(u"/vehicleprofile//"_s, vehicleFixture(u"bravo_profile.json"_s));
        ts.http.respondTo(u"getWiki.php"_s, vehicleFixture(u"wiki.json"_s));
        settle(*view, QString::fromLatin1(QTest::currentDataTag()));

        screen->segmentedControlChanged(1);
        settle(*view, QString::fromLatin1(QTest::currentDataTag()) + u"-info"_s);
        screen->handlePinch(1, 1.5);
        screen->segmentedControlChanged(0);
        QTest::qWait(50);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void photoBrowser_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("gallery-six") << 59393;
        QTest::newRow("gallery-one") << 289;
        QTest::newRow("gallery-none") << 1001;
    }

    void photoBrowser()
    {
        QFETCH(int, vehicle);
        TestServices ts;
        auto *screen = new TankVC(ts.services);
        ts.navigator.setRoot(0, screen);
        screen->initPhotos(QJsonObject{{u"VehicleProfile"_s, QJsonObject{{u"tank_id"_s, vehicle}}}});
        auto *browser = qobject_cast<PhotoBrowser *>(ts.navigator.top(0));
        QVERIFY(browser);
        const auto view = show(browser, QSize(375, 667));
        settle(*view, QString::fromLatin1(QTest::currentDataTag()));
        browser->showPhoto(0);
        settle(*view, QString::fromLatin1(QTest::currentDataTag()) + u"-photo"_s);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

QTEST_MAIN(TstVehicleViews)
#include "tst_vehicle_views.moc"
