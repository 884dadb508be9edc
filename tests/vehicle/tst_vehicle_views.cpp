// The profile views drawn offscreen: one vehicle and two compared on a phone and
// a tablet, the INFO view and the photo browser, all without a QML warning.
#include "VehicleProfileScreen.h"
#include "VehicleFixtures.h"
#include "VehicleScreens.h"

#include "TestServices.h"
#include "ViewHarness.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// The QML modules are linked statically. These lines make the linker keep the plugins and register
// them; without them the imports in the QML files would not resolve.
Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_VehiclePlugin)

using namespace Qt::StringLiterals;

namespace {
// The texts under `from` whose object name starts with `prefix` and that are
// cut short, by name and text.
QStringList cutTexts(QQuickItem *from, const QString &prefix)
{
    QStringList cut;
    if (from->objectName().startsWith(prefix) && from->isVisible() && from->property("truncated").toBool())
        cut.append(from->objectName() + u": "_s + from->property("text").toString());
    for (QQuickItem *child : from->childItems())
        cut += cutTexts(child, prefix);
    return cut;
}
} // namespace

class TstVehicleViews : public QObject
{
    Q_OBJECT
    ViewHarness harness;
    // A reference into harness, so harness must stay declared above it.
    QStringList &warnings = harness.warnings;

    auto show(Screen *screen, QSize size) { return harness.show(screen, size); }
    static void settle(QQuickView &view, const QString &name) { ViewHarness::settle(view, name, 300); }

private slots:
    // Fixes the number format whatever the machine's locale is: the text "1,350 HP" looked for
    // below needs the comma as thousands separator.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Qt Test calls this before each test function and each data row, so a warning from one row
    // cannot fail the next.
    void init() { warnings.clear(); }

    void profile_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("compared");
        QTest::addColumn<QString>("language");
        QTest::newRow("single-phone") << QSize(375, 667) << false << QString();
        QTest::newRow("compared-phone") << QSize(375, 667) << true << QString();
        QTest::newRow("single-tablet") << QSize(1024, 768) << false << QString();
        QTest::newRow("compared-tablet") << QSize(768, 1024) << true << QString();
        QTest::newRow("single-phone-ru") << QSize(375, 667) << false << u"ru"_s;
        QTest::newRow("compared-desktop-ru") << QSize(1400, 900) << true << u"ru"_s;
    }

    void profile()
    {
        QFETCH(QSize, size);
        QFETCH(bool, compared);
        QFETCH(QString, language);
        TestServices ts;
        if (!language.isEmpty())
            QVERIFY(ts.localizer.loadLanguage(language));
        ts.device.setScreenSize(size.width(), size.height() - 44);
        registerVehicleScreens(ts.factory);
        auto *screen = static_cast<VehicleProfileScreen *>(ts.factory.create(u"VehicleProfileScreen"_s, ts.services));
        screen->setUnits(compared ? 2 : 0, vehicleFixture(u"alpha_record.json"_s),
                         compared ? vehicleFixture(u"bravo_record.json"_s) : QJsonObject());
        ts.navigator.setRoot(0, screen);
        const auto view = show(screen, size);
        ts.http.respondTo(u"/vehicleprofile//"_s, vehicleFixture(u"alpha_profile.json"_s));
        if (compared)
            ts.http.respondTo(u"/vehicleprofile//"_s, vehicleFixture(u"bravo_profile.json"_s));
        ts.http.respondTo(u"getWiki.php"_s, vehicleFixture(u"wiki.json"_s));
        settle(*view, QString::fromLatin1(QTest::currentDataTag()));
        // Row titles and module names are shown whole (on two lines if need be).
        const QStringList cut = cutTexts(view->rootObject(), u"rowTitle_"_s) + cutTexts(view->rootObject(), u"moduleTitle"_s);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

        screen->info()->segmentedControlChanged(1);
        settle(*view, QString::fromLatin1(QTest::currentDataTag()) + u"-info"_s);
        screen->info()->handlePinch(1, 1.5);
        screen->info()->segmentedControlChanged(0);
        QTest::qWait(50);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Every note is wrapped inside its row, and each row is as tall as its
    // text: rows follow one another without overlap, also after a zoom.
    void notesWrapAndFitTheirRows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("notes-phone") << QSize(375, 667);
        QTest::newRow("notes-tablet") << QSize(1024, 768);
    }
    void notesWrapAndFitTheirRows()
    {
        QFETCH(QSize, size);
        TestServices ts;
        ts.device.setScreenSize(size.width(), size.height() - 44);
        registerVehicleScreens(ts.factory);
        auto *screen = static_cast<VehicleProfileScreen *>(ts.factory.create(u"VehicleProfileScreen"_s, ts.services));
        screen->setUnits(0, vehicleFixture(u"alpha_record.json"_s));
        ts.navigator.setRoot(0, screen);
        const auto view = show(screen, size);
        ts.http.respondTo(u"/vehicleprofile//"_s, vehicleFixture(u"alpha_profile.json"_s));
        const QString paragraph = u"Angle the hull a little to the side when you meet a heavier gun, "
                                  u"and never show the lower plate. "_s.repeated(6);
        const QString unbroken = QString(u'W').repeated(160);
        ts.http.respondTo(u"getWiki.php"_s,
                          QJsonObject{{u"data"_s, QJsonArray{QJsonObject{{u"text"_s, paragraph}, {u"img"_s, u""_s}},
                                                             QJsonObject{{u"text"_s, u"Short."_s}, {u"img"_s, u""_s}},
                                                             QJsonObject{{u"text"_s, unbroken}, {u"img"_s, u""_s}}}}});
        screen->info()->segmentedControlChanged(1);
        settle(*view, QString::fromLatin1(QTest::currentDataTag()));

        const auto check = [&](const char *when) {
            QList<QQuickItem *> rows;
            QList<QQuickItem *> pending{view->rootObject()};
            while (!pending.isEmpty()) {
                QQuickItem *item = pending.takeFirst();
                // A notes row: a delegate (index, cell) holding a shown paragraph.
                if (item->isVisible() && item->property("index").isValid() && item->property("cell").isValid())
                    for (QQuickItem *child : item->childItems())
                        if (child->isVisible() && child->property("wrapMode").isValid())
                            rows.append(item);
                pending += item->childItems();
            }
            QVERIFY2(rows.size() >= 3, when); // the description comes first
            std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
            for (int i = 0; i < rows.size(); ++i) {
                QQuickItem *row = rows.at(i);
                QQuickItem *text = nullptr;
                for (QQuickItem *child : row->childItems())
                    if (child->property("wrapMode").isValid())
                        text = child;
                QVERIFY2(text, when);
                const QString what = u"%1, row %2"_s.arg(QLatin1String(when)).arg(i);
                // Wrapped inside the row's width...
                QVERIFY2(text->x() >= 0 && text->x() + text->width() <= row->width(), qPrintable(what));
                QVERIFY2(text->property("contentWidth").toReal() <= text->width() + 1, qPrintable(what));
                // ...and the row as tall as its lines, no taller than one line more.
                const qreal lines = text->property("contentHeight").toReal();
                QVERIFY2(text->y() + lines <= row->height() + 0.5, qPrintable(what));
                QVERIFY2(row->height() - lines <= 20, qPrintable(what));
                if (i > 0)
                    QVERIFY2(row->y() >= rows.at(i - 1)->y() + rows.at(i - 1)->height() - 0.5, qPrintable(what));
                // The paragraph and the unbroken word take several lines.
                if (text->property("text").toString().size() > 100)
                    QVERIFY2(row->height() >= 60, qPrintable(what));
            }
        };
        check("as loaded");
        screen->info()->handlePinch(0, 1.6);
        QTest::qWait(100);
        check("zoomed");
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // A vehicle without a description or notes says so on INFO, not a blank page.
    void infoWithoutNotesSaysSo()
    {
        TestServices ts;
        ts.device.setScreenSize(375, 623);
        registerVehicleScreens(ts.factory);
        auto *screen = static_cast<VehicleProfileScreen *>(ts.factory.create(u"VehicleProfileScreen"_s, ts.services));
        QJsonObject record = vehicleFixture(u"alpha_record.json"_s);
        QJsonObject core = record.value(u"Core"_s).toObject();
        core.remove(u"description"_s);
        record.insert(u"Core"_s, core);
        screen->setUnits(0, record);
        ts.navigator.setRoot(0, screen);
        const auto view = show(screen, QSize(375, 667));
        ts.http.respondTo(u"/vehicleprofile//"_s, vehicleFixture(u"alpha_profile.json"_s));
        ts.http.respondTo(u"getWiki.php"_s, QJsonObject{{u"data"_s, QJsonArray{}}});
        screen->info()->segmentedControlChanged(1);
        settle(*view, u"info-no-notes"_s);
        QQuickItem *placeholder = ViewHarness::find(view->rootObject(), u"notesPlaceholder"_s);
        QVERIFY(placeholder);
        QTRY_VERIFY(placeholder->isVisible());
        QCOMPARE(placeholder->property("text").toString(), u"No notes"_s);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // What the characteristics show comes from the rows model, and the module
    // and shell buttons act on the column they stand in.
    void tapsOnTheCharacteristics()
    {
        TestServices ts;
        ts.device.setScreenSize(1024, 768 - 44);
        registerVehicleScreens(ts.factory);
        auto *screen = static_cast<VehicleProfileScreen *>(ts.factory.create(u"VehicleProfileScreen"_s, ts.services));
        screen->setUnits(0, vehicleFixture(u"alpha_record.json"_s));
        ts.navigator.setRoot(0, screen);
        const auto view = show(screen, QSize(1024, 768));
        ts.http.respondTo(u"/vehicleprofile//"_s, vehicleFixture(u"alpha_profile.json"_s));
        settle(*view, u"taps-tablet"_s);
        const auto shownTexts = [&] {
            QStringList out;
            for (QQuickItem *item : ViewHarness::shown(*view, "QQuickText"))
                out << item->property("text").toString();
            return out;
        };
        QVERIFY(shownTexts().contains(u"1,350 HP"_s));
        QVERIFY(shownTexts().contains(u"135/180/225"_s));
        const auto tap = [&](const QString &name) {
            QQuickItem *item = ViewHarness::find(view->rootObject(), name);
            QVERIFY2(item && item->isVisible(), qPrintable(name));
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
        };

        tap(u"shellButton1-3"_s);
        QTRY_VERIFY(shownTexts().contains(u"210/280/350"_s));
        QVERIFY(!shownTexts().contains(u"135/180/225"_s));
        QCOMPARE(screen->modules()->ammoIndex(1), 2);

        tap(u"moduleButton1-%1"_s.arg(int(ModuleKind::Gun)));
        QVERIFY(ts.menus.isOpen());
        QCOMPARE(ts.menus.request().items.size(), 4);
        QCOMPARE(ts.menus.request().items.first().text, u"G1"_s);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void photoBrowser_data()
    {
        // The rows differ only in the vehicle id. A vehicle with no pictures must still open the
        // browser, because the test requires one for every row.
        QTest::addColumn<int>("vehicle");
        QTest::newRow("gallery-six") << 59393;
        QTest::newRow("gallery-one") << 289;
        QTest::newRow("gallery-none") << 1001;
    }

    void photoBrowser()
    {
        QFETCH(int, vehicle);
        TestServices ts;
        auto *screen = new VehicleProfileScreen(ts.services);
        ts.navigator.setRoot(0, screen);
        screen->photos()->show(QJsonObject{{u"VehicleProfile"_s, QJsonObject{{u"tank_id"_s, vehicle}}}});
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
