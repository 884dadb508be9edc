// The more-apps gallery against faked store answers: which rows an answer
// gives, the stars, icons kept by address across a reordering refresh, and
// the store page a tap opens (or does not).
#include "AppGalleryScreen.h"
#include "ShellScreens.h"
#include "TestServices.h"
#include "BrowserScreen.h"
#include "services/Config.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Builds a complete store result. The icon address is made from the id, so app(3, ...) asks for
// .../icons/3.png and a test can tell from a request which program it belongs to.
QJsonObject app(qint64 id, const QString &name, const QJsonValue &rating = 4.0)
{
    return {{u"trackId"_s, id},
            {u"trackName"_s, name},
            {u"sellerName"_s, u"QORMIAN"_s},
            {u"artworkUrl512"_s, u"https://store.example/icons/%1.png"_s.arg(id)},
            {u"averageUserRating"_s, rating}};
}

// A negative count means the true number of results; passing another one lets a test make the
// count and the list disagree.
QJsonObject answer(const QJsonArray &results, int count = -1)
{
    return {{u"resultCount"_s, count < 0 ? int(results.size()) : count}, {u"results"_s, results}};
}

// A one-colour PNG, so each program's icon can be told apart.
QByteArray png(QColor colour)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Takes everything after the first comma of the data address as base64, decodes the picture and
// reads its middle pixel. The test icons have a single colour, so one pixel identifies them.
QColor colourOf(const QString &dataUrl)
{
    const QByteArray base64 = dataUrl.section(u',', 1).toLatin1();
    const QImage icon = QImage::fromData(QByteArray::fromBase64(base64));
    return icon.pixelColor(icon.width() / 2, icon.height() / 2);
}

struct Gallery
{
    Gallery()
    {
        registerShellScreens(t.factory);
        t.config.set(Config::StoreSearch, u"https://search.example/search"_s);
        t.config.set(Config::StoreProduct, u"https://store.example/app/id"_s);
        screen = qobject_cast<AppGalleryScreen *>(t.factory.create(u"AppGalleryScreen"_s, t.services));
        t.navigator.present(screen, false); // sends the search
    }
    // Answers the newest search.
    bool answerSearch(const QJsonValue &document)
    {
        for (int i = t.http.count() - 1; i >= 0; --i) {
            if (!t.http.at(i).raw && !t.http.at(i).answered)
                return t.http.respond(i, document);
        }
        return false;
    }
    QList<int> pendingFetches(const QString &pathPart) const
    {
        QList<int> out;
        for (int i : t.http.pending()) {
            if (t.http.at(i).raw && t.http.at(i).url.toString().contains(pathPart))
                out.append(i);
        }
        return out;
    }
    QString rowText(int row, AppGalleryRows::Role role) const
    {
        return screen->rows()->index(row, 0).data(role).toString();
    }
    // How many stars the row lights; -1 unless it sets exactly five, lit ones first.
    int litStars(int row) const
    {
        const QVariantList stars =
            screen->rows()->index(row, 0).data(AppGalleryRows::StarsRole).toList();
        int lit = 0;
        while (lit < stars.size() && stars.at(lit).toBool())
            ++lit;
        for (int i = lit; i < stars.size(); ++i) {
            if (stars.at(i).toBool())
                return -1;
        }
        return stars.size() == AppGalleryRows::StarCount ? lit : -1;
    }

    TestServices t;
    AppGalleryScreen *screen = nullptr;
};
} // namespace

class TestAppGallery : public QObject
{
    Q_OBJECT
private slots:
    void searchRequest()
    {
        Gallery g;
        QCOMPARE(g.t.http.count(), 1);
        const FakeHttpClient::Request &r = g.t.http.at(0);
        QCOMPARE(r.wire(),
                 u"GET https://search.example/search?country=us&entity=software&term=QORMIAN"_s);
        QVERIFY(g.screen->indicatorsOn());
        QVERIFY(g.answerSearch(answer({app(1, u"One"_s)})));
        // The indicators follow the search alone here: the icon of the one row is still being
        // downloaded when they go off.
        QVERIFY(!g.screen->indicatorsOn());
        QCOMPARE(g.screen->title(), u"More Apps"_s);
    }

    void answers_data()
    {
        QTest::addColumn<QJsonValue>("document");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sellers");
        QTest::addColumn<int>("iconDownloads");
        QTest::newRow("no results")
            << QJsonValue(answer({})) << QStringList() << QStringList() << 0;
        // The rows come from the results themselves: a count of 7 with two results gives two rows.
        QTest::newRow("count larger than the results")
            << QJsonValue(answer({app(1, u"One"_s), app(2, u"Two"_s)}, 7))
            << QStringList{u"One"_s, u"Two"_s} << QStringList{u"QORMIAN"_s, u"QORMIAN"_s} << 2;
        QTest::newRow("results missing") << QJsonValue(QJsonObject{{u"resultCount"_s, 3}})
                                         << QStringList() << QStringList() << 0;
        // Has an id and nothing else. It still gets a row with empty texts but starts no icon
        // download, while the bare 42 beside it gets no row: three entries, two rows, one
        // download.
        QJsonObject bare{{u"trackId"_s, 3}};
        QTest::newRow("a result without icon, name or seller; one not an object")
            << QJsonValue(answer({app(1, u"One"_s), bare, 42})) << QStringList{u"One"_s, QString()}
            << QStringList{u"QORMIAN"_s, QString()} << 1;
    }
    void answers()
    {
        QFETCH(QJsonValue, document);
        QFETCH(QStringList, names);
        QFETCH(QStringList, sellers);
        QFETCH(int, iconDownloads);
        Gallery g;
        QVERIFY(g.answerSearch(document));
        QCOMPARE(g.screen->rowCount(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(g.rowText(i, AppGalleryRows::NameRole), names.at(i));
            QCOMPARE(g.rowText(i, AppGalleryRows::SellerRole), sellers.at(i));
            // Holds for the row without a rating too: it must still set five stars, all unlit.
            QVERIFY(g.litStars(i) >= 0);
        }
        QVERIFY(!g.t.alerts.isShowing());
        // Only rows with an icon address download one.
        QCOMPARE(g.pendingFetches(u"/icons/"_s).size(), iconDownloads);
    }

    void stars_data()
    {
        QTest::addColumn<QJsonValue>("rating");
        QTest::addColumn<int>("lit");
        // Part stars are cut off, not rounded: 4.5 lights four and 0.99 none. Out of range values
        // are limited, so 7.2 lights five and -2 none.
        QTest::newRow("4.5") << QJsonValue(4.5) << 4;
        QTest::newRow("0.99") << QJsonValue(0.99) << 0;
        QTest::newRow("5") << QJsonValue(5) << 5;
        QTest::newRow("above five") << QJsonValue(7.2) << 5;
        QTest::newRow("negative") << QJsonValue(-2) << 0;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0;
        // Undefined marks a key to be left out; stars() removes the rating instead of inserting
        // it.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0;
        // Only a JSON number counts as a rating: the text "4" is not converted, nor is true taken
        // as 1.
        QTest::newRow("text") << QJsonValue(u"4"_s) << 0;
        QTest::newRow("boolean") << QJsonValue(true) << 0;
    }
    void stars()
    {
        QFETCH(QJsonValue, rating);
        QFETCH(int, lit);
        Gallery g;
        QJsonObject result = app(1, u"One"_s);
        if (rating.isUndefined())
            result.remove(u"averageUserRating"_s);
        else
            result.insert(u"averageUserRating"_s, rating);
        // A five-star row first: a row drawn after it must not keep its stars.
        QVERIFY(g.answerSearch(answer({app(2, u"Two"_s, 5), result})));
        QCOMPARE(g.litStars(0), 5);
        QCOMPARE(g.litStars(1), lit);
    }

    void iconsFollowTheirProgramAcrossARefresh()
    {
        Gallery g;
        QAbstractItemModelTester tester(g.screen->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(g.answerSearch(answer({app(1, u"One"_s), app(2, u"Two"_s), app(3, u"Three"_s)})));
        const QList<int> fetches = g.pendingFetches(u"/icons/"_s);
        QCOMPARE(fetches.size(), 3);
        QVERIFY(g.t.http.respondRaw(fetches.at(0), png(Qt::red), "image/png"));
        QVERIFY(g.t.http.respondRaw(fetches.at(1), png(Qt::blue), "image/png"));
        QVERIFY(g.t.http.respondRaw(fetches.at(2), "not a picture", "image/png"));
        QCOMPARE(colourOf(g.rowText(0, AppGalleryRows::IconRole)), QColor(Qt::red));
        QVERIFY(g.rowText(2, AppGalleryRows::IconRole).isEmpty());

        // The refresh lists them the other way round.
        g.screen->refresh();
        QVERIFY(g.answerSearch(answer({app(3, u"Three"_s), app(2, u"Two"_s), app(1, u"One"_s)})));
        QCOMPARE(g.rowText(0, AppGalleryRows::NameRole), u"Three"_s);
        QVERIFY(g.rowText(0, AppGalleryRows::IconRole).isEmpty());
        QCOMPARE(colourOf(g.rowText(1, AppGalleryRows::IconRole)), QColor(Qt::blue));
        QCOMPARE(colourOf(g.rowText(2, AppGalleryRows::IconRole)), QColor(Qt::red));
        // Kept icons are not downloaded again; the failed one is.
        const QList<int> again = g.pendingFetches(u"/icons/"_s);
        QCOMPARE(again.size(), 1);
        QVERIFY(g.t.http.at(again.first()).url.toString().endsWith(u"/3.png"_s));
        QVERIFY(g.screen->rows()->index(0, 0).data(AppGalleryRows::IconLoadingRole).toBool());
    }

    void searchFailureKeepsTheList()
    {
        Gallery g;
        QVERIFY(g.answerSearch(answer({app(1, u"One"_s)})));
        g.screen->refresh();
        // refresh() has just sent its search, so that is the last request. The icon download of
        // the first answer may still be waiting before it.
        QVERIFY(g.t.http.fail(g.t.http.count() - 1, HttpError::Kind::Transport,
                              u"Connection refused"_s));
        QCOMPARE(g.screen->rowCount(), 1);
        QVERIFY(!g.screen->indicatorsOn());
        QCOMPARE(g.t.alerts.title(), u"Error"_s);
        // A failed search puts "Failed: " before the error text; a failed store page shows the
        // text alone.
        QCOMPARE(g.t.alerts.message(), u"Failed: Connection refused"_s);
        QCOMPARE(g.t.alerts.buttonTitles(), QStringList{u"Dismiss"_s});
    }

    void tapOpensTheStorePage_data()
    {
        QTest::addColumn<QJsonValue>("trackId");
        QTest::addColumn<QString>("page"); // empty: the "Error" alert, nothing opens
        QTest::newRow("number") << QJsonValue(910000101)
                                << u"https://store.example/app/id910000101"_s;
        QTest::newRow("digits as text")
            << QJsonValue(u"42"_s) << u"https://store.example/app/id42"_s;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QString();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QString();
        QTest::newRow("not a number") << QJsonValue(u"abc"_s) << QString();
        QTest::newRow("fraction") << QJsonValue(1.5) << QString();
    }
    void tapOpensTheStorePage()
    {
        QFETCH(QJsonValue, trackId);
        QFETCH(QString, page);
        Gallery g;
        QJsonObject result = app(1, u"One"_s);
        if (trackId.isUndefined())
            result.remove(u"trackId"_s);
        else
            result.insert(u"trackId"_s, trackId);
        QVERIFY(g.answerSearch(answer({result})));
        g.screen->tapRow(0);
        const QList<int> fetches = g.pendingFetches(u"/app/"_s);
        if (page.isEmpty()) {
            QVERIFY(fetches.isEmpty());
            QCOMPARE(g.t.alerts.title(), u"Error"_s);
            QVERIFY(!g.screen->storePage());
            QCOMPARE(g.screen->selectedRow(), -1);
            return;
        }
        QCOMPARE(fetches.size(), 1);
        QCOMPARE(g.t.http.at(fetches.first()).url.toString(), page);
        QCOMPARE(g.screen->selectedRow(), 0);
        QVERIFY(g.screen->indicatorsOn());
        g.screen->tapRow(0); // a second tap while it loads
        QCOMPARE(g.pendingFetches(u"/app/"_s).size(), 1);

        QVERIFY(g.t.http.respondRaw(fetches.first(), "<html></html>", "text/html"));
        QVERIFY(g.screen->storePage());
        QCOMPARE(g.screen->storePage()->pageUrl(), QUrl(page));
        QCOMPARE(g.screen->title(), u"One"_s);
        QCOMPARE(g.screen->selectedRow(), -1);
        QVERIFY(!g.screen->indicatorsOn());
        QVERIFY(!g.t.alerts.isShowing());

        // "Done" closes the page, then the gallery.
        g.screen->done();
        QVERIFY(!g.screen->storePage());
        QCOMPARE(g.t.navigator.presented(), g.screen);
        g.screen->done();
        QVERIFY(g.t.navigator.isDismissing() || !g.t.navigator.presented());
    }

    void storePageFailure()
    {
        Gallery g;
        QVERIFY(g.answerSearch(answer({app(1, u"One"_s)})));
        g.screen->tapRow(0);
        QVERIFY(g.t.http.fail(g.pendingFetches(u"/app/"_s).first(), HttpError::Kind::HttpStatus,
                              u"Not found"_s, 404));
        QCOMPARE(g.t.alerts.title(), u"Error"_s);
        QCOMPARE(g.t.alerts.message(), u"Not found"_s);
        QVERIFY(!g.screen->storePage());
        QCOMPARE(g.screen->selectedRow(), -1);
        QVERIFY(!g.screen->indicatorsOn());
        // The next tap tries again.
        g.t.alerts.press(0);
        g.screen->tapRow(0);
        QCOMPARE(g.pendingFetches(u"/app/"_s).size(), 1);
    }

    void lateAnswersAfterDoneDoNothing()
    {
        Gallery g;
        QVERIFY(g.answerSearch(answer({app(1, u"One"_s)})));
        g.screen->tapRow(0);
        g.screen->refresh();
        g.screen->done(); // no page open yet: the gallery closes
        // It slides away; its answers still arrive meanwhile.
        QCOMPARE(g.t.navigator.presented(), g.screen);
        QVERIFY(g.t.navigator.isDismissing());
        QVERIFY(g.t.http.respondRaw(g.pendingFetches(u"/app/"_s).first(), "<html></html>",
                                    "text/html"));
        QVERIFY(g.answerSearch(answer({})));
        QVERIFY(!g.screen->storePage());
        QCOMPARE(g.screen->rowCount(), 1);
        QVERIFY(!g.screen->indicatorsOn());
        QVERIFY(!g.t.alerts.isShowing());
    }
};

QTEST_MAIN(TestAppGallery)
#include "tst_appgallery.moc"
