// The more-apps gallery drawn offscreen and tapped as a user taps it: the
// programs with their icons and stars, a program's store page inside the
// gallery, "Done" back to the list. The shared web profile the pages load in.
#include "AppGalleryScreen.h"
#include "BrowserProfile.h"
#include "LoopbackServer.h"
#include "ShellScreens.h"
#include "TestServices.h"
#include "BrowserScreen.h"
#include "ViewHarness.h"
#include "services/Config.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

// The QML modules are linked in statically. Without these references the linker could drop their
// plugins, and importing the modules would fail.
Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ShellPlugin)

using namespace Qt::StringLiterals;

namespace {
QStringList shownTexts(QQuickView &view)
{
    // Repeated texts are kept, which the count of the two equal seller names relies on.
    QStringList texts;
    for (QQuickItem *item : ViewHarness::shown(view, "QQuickText"))
        texts << item->property("text").toString();
    return texts;
}

// The loaded pictures whose source is a data: URL (the downloaded icons).
int iconsShown(QQuickView &view)
{
    int n = 0;
    // Status 1 is Image.Ready, so an icon that is still loading or has failed is not counted. The
    // condition adds 1 or 0 to the sum.
    for (QQuickItem *item : ViewHarness::shown(view, "QQuickImage"))
        n += item->property("source").toUrl().scheme() == u"data"_s &&
             item->property("status").toInt() == 1;
    return n;
}

bool tapText(QQuickView &view, const QString &text)
{
    // Clicks the centre of the first item whose text matches exactly, mapped from the item's own
    // coordinates to those of the window. The click goes through the view like a user's, so the
    // row's own input handling is tested as well. False means that no such text is on screen.
    for (QQuickItem *item : ViewHarness::shown(view, "QQuickText")) {
        if (item->property("text").toString() == text) {
            QTest::mouseClick(
                &view, Qt::LeftButton, {},
                item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            return true;
        }
    }
    return false;
}

QByteArray png(QColor colour)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save() needs a device open for writing; the encoded picture then collects in
    // `bytes`.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One program of the store's answer. The id returns in two addresses: here in the icon's, and
// later in the store page's, where 12 ends the address as "id12".
QJsonObject app(qint64 id, const QString &name, double rating)
{
    return {{u"trackId"_s, id},
            {u"trackName"_s, name},
            {u"sellerName"_s, u"QORMIAN"_s},
            {u"artworkUrl512"_s, u"https://store.example/icons/%1.png"_s.arg(id)},
            {u"averageUserRating"_s, rating}};
}
} // namespace

class TestAppGalleryViews : public QObject
{
    Q_OBJECT
    ViewHarness harness;

private slots:
    void listAndStorePage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 780);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void listAndStorePage()
    {
        QFETCH(QSize, size);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        harness.warnings.clear();
        TestServices t;
        t.device.setScreenSize(size.width(), size.height());
        registerShellScreens(t.factory);
        // Nothing listens there: the page fails at once, without a network.
        t.config.set(Config::StoreProduct, u"http://127.0.0.1:9/app/id"_s);
        auto *gallery =
            qobject_cast<AppGalleryScreen *>(t.factory.create(u"AppGalleryScreen"_s, t.services));
        t.navigator.present(gallery, false);
        QVERIFY(t.http.respondLast(
            QJsonObject{{u"resultCount"_s, 2},
                        {u"results"_s, QJsonArray{app(11, u"Convoy Commander"_s, 3.0),
                                                  app(12, u"Rail Baron"_s, 5.0)}}}));
        for (int i : t.http.pending())
            QVERIFY(t.http.respondRaw(i, png(i % 2 ? Qt::darkCyan : Qt::darkMagenta), "image/png"));

        auto view = harness.show(gallery, size);
        ViewHarness::settle(*view, u"gallery-"_s + tag, 100);
        const QStringList texts = shownTexts(*view);
        QVERIFY2(texts.contains(u"Convoy Commander"_s) && texts.contains(u"Rail Baron"_s),
                 qPrintable(texts.join(u'|')));
        QCOMPARE(texts.count(u"QORMIAN"_s), 2);
        QTRY_COMPARE(iconsShown(*view), 2);
        ViewHarness::settle(*view, u"gallery-icons-"_s + tag);
        int lit = 0, stars = 0;
        for (QQuickItem *image : ViewHarness::shown(*view, "QQuickImage")) {
            if (image->property("source").toString().endsWith(u"star.png"_s)) {
                ++stars;
                lit += image->opacity() == 1.0;
            }
        }
        QCOMPARE(stars, 10);
        QCOMPARE(lit, 8);

        // Tap a program: its store page, inside the gallery.
        QVERIFY(tapText(*view, u"Rail Baron"_s));
        QCOMPARE(gallery->selectedRow(), 1);
        const QList<int> pending = t.http.pending();
        QCOMPARE(pending.size(), 1);
        QCOMPARE(t.http.at(pending.first()).url, QUrl(u"http://127.0.0.1:9/app/id12"_s));
        QVERIFY(t.http.respondRaw(pending.first(), "<html><body>Rail Baron</body></html>",
                                  "text/html"));
        QVERIFY(gallery->storePage());
        QTRY_VERIFY(!ViewHarness::shown(*view, "QQuickWebEngineView").isEmpty());
        QVERIFY(!shownTexts(*view).contains(u"Convoy Commander"_s));
        QCOMPARE(gallery->title(), u"Rail Baron"_s);
        ViewHarness::settle(*view, u"gallery-store-"_s + tag);

        // "Done": the list again.
        gallery->triggerBarButton(1);
        QTRY_VERIFY(ViewHarness::shown(*view, "QQuickWebEngineView").isEmpty());
        QVERIFY(shownTexts(*view).contains(u"Convoy Commander"_s));
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }

    // The web profile every browser view shares keeps its data where the
    // application's BrowserProfile says: in its folders, or nowhere (the tour,
    // and an engine the application gave none).
    void sharedWebProfileFollowsTheBrowserProfile_data()
    {
        QTest::addColumn<int>("given"); // 0 none, 1 persistent, 2 throwaway
        QTest::addColumn<bool>("offTheRecord");
        QTest::newRow("persistent") << 1 << false;
        QTest::newRow("throwaway") << 2 << true;
        QTest::newRow("none given") << 0 << true;
    }
    void sharedWebProfileFollowsTheBrowserProfile()
    {
        QFETCH(int, given);
        QFETCH(bool, offTheRecord);
        QTemporaryDir dir;
        // Both folders lie in the temporary directory, so whatever a persistent profile writes
        // goes away with it.
        const QString storage = dir.filePath(u"web/storage"_s);
        const QString cache = dir.filePath(u"web/cache"_s);
        // Declared before the engine and so destroyed after it: the engine never outlives the
        // profile it was given.
        BrowserProfile profile(given == 2, storage, cache);
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        // Handed over before the component is created, so the profile is in place when the QML
        // first uses SharedWebProfile. With 0 the engine gets none, and the web profile must then
        // be off the record.
        if (given != 0)
            BrowserProfile::provide(engine, profile);
        QQmlComponent component(&engine);
        // A bare object whose one property brings SharedWebProfile within reach of C++.
        component.setData("import QtQuick\nimport Ironvale.Browser\n"
                          "QtObject { property QtObject web: SharedWebProfile }\n",
                          QUrl());
        std::unique_ptr<QObject> holder(component.create());
        QVERIFY2(holder, qPrintable(component.errorString()));
        auto *web = holder->property("web").value<QObject *>();
        QVERIFY(web);
        QCOMPARE(web->property("offTheRecord").toBool(), offTheRecord);
        // Name and folders matter only for a profile that stores data; one that is off the record
        // keeps it in memory.
        if (!offTheRecord) {
            QCOMPARE(web->property("storageName").toString(), u"browser"_s);
            QCOMPARE(web->property("persistentStoragePath").toString(), storage);
            QCOMPARE(web->property("cachePath").toString(), cache);
        }
    }
};

// A loopback web server: /page?img=ADDRESS is a page that shows one picture
// and names in its title whether it loaded; /dot.png is a picture.
static void servePages(LoopbackServer &server)
{
    server.routes.Get("/page", [](const httplib::Request &req, httplib::Response &res) {
        res.set_content("<html><head><title>waiting</title></head><body><img src=\"" + req.get_param_value("img")
                            + "\" onload=\"document.title='loaded'\" onerror=\"document.title='refused'\">"
                              "</body></html>",
                        "text/html");
    });
    server.routes.Get("/dot.png", [](const httplib::Request &, httplib::Response &res) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        res.set_content(bytes.toStdString(), "image/png");
    });
}

class TestWebPages : public QObject
{
    Q_OBJECT

private slots:
    // A web page in the shared profile gets pictures from the web, never the
    // program's own bundled ones.
    void pagesGetNoBundledPictures_data()
    {
        QTest::addColumn<QString>("picture"); // the page's <img src>; empty: the server's own
        QTest::addColumn<QString>("title");
        QTest::newRow("from the page's server") << QString() << u"loaded"_s;
        QTest::newRow("bundled") << u"qrc:/images/placeholder.png"_s << u"refused"_s;
        QTest::newRow("bundled, other spelling") << u"QRC:///images/placeholder.png"_s << u"refused"_s;
    }
    void pagesGetNoBundledPictures()
    {
        QFETCH(QString, picture);
        QFETCH(QString, title);
        LoopbackServer server;
        servePages(server);
        QVERIFY(server.start());
        const QString base = u"http://127.0.0.1:%1"_s.arg(server.port);
        QUrl page(base + u"/page"_s);
        page.setQuery(u"img="_s + QString::fromLatin1(QUrl::toPercentEncoding(picture.isEmpty() ? base + u"/dot.png"_s : picture)));
        BrowserProfile profile(true);
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        BrowserProfile::provide(engine, profile);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtWebEngine\nimport Ironvale.Browser\n"
                          "Window { required property url address; property alias page: web; visible: true\n"
                          "    width: 200; height: 200\n"
                          "    WebEngineView { id: web; anchors.fill: parent; profile: SharedWebProfile; url: address } }\n",
                          QUrl());
        std::unique_ptr<QObject> window(component.createWithInitialProperties({{u"address"_s, page}}));
        QVERIFY2(window, qPrintable(component.errorString()));
        auto *web = window->property("page").value<QObject *>();
        QVERIFY(web);
        const auto answered = [web] {
            const QString shown = web->property("title").toString();
            return shown == u"loaded"_s || shown == u"refused"_s;
        };
        QTRY_VERIFY_WITH_TIMEOUT(answered(), 30000);
        QCOMPARE(web->property("title").toString(), title);
    }
};

int main(int argc, char *argv[])
{
    QtWebEngineQuick::initialize();
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox");
    QGuiApplication app(argc, argv);
    TestAppGalleryViews test;
    TestWebPages pages;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv) | QTest::qExec(&pages, argc, argv);
}
#include "view_appgallery.moc"
