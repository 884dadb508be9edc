// The catalogue's paged download, its cache file and the reload rule.
#include "CatalogueFixture.h"

#include "CatalogueScreen.h"
#include "HullbookLoader.h"
#include "HullbookProgress.h"
#include "TestServices.h"

#include "cache/DataCache.h"
#include "services/ProgressOverlay.h"
#include "services/UserDefaults.h"

#include "LogCapture.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

#include <unistd.h>

using namespace Qt::StringLiterals;

class TestHullbookLoading : public QObject
{
    Q_OBJECT

    HullbookProgress progress; // the page counter the screens of one test share

private:
    // Answers the oldest pending vehicle-list request as a server of `total`
    // vehicles would; returns its page_no, or -1 when nothing was pending.
    static int answerPage(TestServices &t, int total)
    {
        // The count check goes to the same path, so a test has to answer it before calling this;
        // otherwise it would be taken for a page.
        const int index = t.http.pendingIndex(u"/vehicles/"_s);
        if (index < 0)
            return -1;
        // Returning the page asked for lets one comparison both advance the download and check the
        // order of requests. The screen handles the answer inside respond(), so the next page is
        // already pending when this returns and calls can follow each other without running the
        // event loop.
        const int pageNo = t.http.at(index).param(u"page_no"_s).toInt();
        t.http.respond(index, Fixture::page(pageNo, total));
        return pageNo;
    }
    static QStringList pagesAsked(const TestServices &t)
    {
        // Page numbers stay in the order of the requests, so a page that is skipped, repeated or
        // out of order shows up in the comparison.
        QStringList pages;
        // The count check carries no `fields` parameter; that is what tells it apart from a page
        // request on the same path.
        for (const auto &r : t.http.requests())
            if (r.path().endsWith(u"/vehicles/"_s) && r.hasParam(u"fields"_s))
                pages.append(r.param(u"page_no"_s));
        return pages;
    }

private slots:
    // Runs before each data row too. A row that ends in a failed download leaves the counter at
    // the failed page, for example 2, and the next row would otherwise begin with that state.
    void init() { progress = HullbookProgress(); } // each test its own page counter

    void storedCountOpensTheFileWithoutRequest()
    {
        TestServices t;
        Fixture::storeCatalogue(t, Fixture::vehicles());
        auto *screen = Fixture::openCatalogue(t, progress);
        QCOMPARE(t.http.count(), 0);
        // Shown in identifier order right away (the file lists "1", "10", "11", "2", ...).
        QCOMPARE(Fixture::shownIds(*screen), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QCOMPARE(screen->filter()->sortString(), u"numeric"_s);
        QCOMPARE(screen->filter()->filterOption(), u" AND "_s);
        QVERIFY(!t.overlay.isVisible());
    }

    void downloadAsksEveryPageAndStoresTheWhole_data()
    {
        QTest::addColumn<bool>("firstPageIsApiError");
        QTest::addColumn<bool>("lastPageIsApiError");
        QTest::newRow("last page empty") << false << false;
        QTest::newRow("last page an API error") << false << true;
        QTest::newRow("page 0 refused, last page an API error") << true << true;
    }
    void downloadAsksEveryPageAndStoresTheWhole()
    {
        QFETCH(bool, firstPageIsApiError);
        QFETCH(bool, lastPageIsApiError);
        TestServices t;
        // Caches of other screens that a completed download purges.
        for (const QString &name : {DataCache::Guides, DataCache::Achievements, DataCache::Forum,
                                    DataCache::News, DataCache::vehicleFile(u"7"_s)})
            t.cache.save(name, QJsonArray{1});
        t.cache.waitForWrites();

        auto *screen = Fixture::openCatalogue(t, progress);
        QAbstractItemModelTester tester(screen->grid(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(t.http.count(), 1);
        QCOMPARE(t.http.at(0).param(u"limit"_s), u"1"_s);
        QCOMPARE(t.http.at(0).param(u"page_no"_s), u"1"_s);
        QVERIFY(!t.http.at(0).hasParam(u"fields"_s));
        QCOMPARE(t.overlay.status(), u"Prepearing..."_s);
        t.http.respond(0, Fixture::page(1, 250));

        if (firstPageIsApiError) {
            t.http.respondApiError(t.http.pendingIndex(u"/vehicles/"_s)); // page 0
            QCOMPARE(progress.progress, 0.0);
        } else {
            QCOMPARE(answerPage(t, 250), 0);
        }
        for (int i = 1; i < 4; ++i)
            QCOMPARE(answerPage(t, 250), i);
        const int last = t.http.pendingIndex(u"/vehicles/"_s);
        QVERIFY(last >= 0);
        QCOMPARE(t.http.at(last).param(u"page_no"_s), u"4"_s);
        QCOMPARE(t.http.at(last).param(u"limit"_s), u"100"_s);
        QCOMPARE(t.http.at(last).param(u"fields"_s), u"-crew, -provisions, -default_profile"_s);
        if (lastPageIsApiError)
            t.http.respondApiError(last);
        else
            t.http.respond(last, QJsonObject{{u"meta"_s, QJsonObject{{u"total"_s, 250}}},
                                             {u"data"_s, QJsonObject()}});

        QCOMPARE(pagesAsked(t), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        QCOMPARE(t.http.pending().size(), 0);
        QCOMPARE(screen->grid()->count(), 250);
        QCOMPARE(screen->loading()->hullbookPagesData().size(), 0);
        QCOMPARE(progress.pageCounter, 0);
        QVERIFY(t.overlay.isSuccess());
        QCOMPARE(t.overlay.status(), u"Success"_s);

        t.cache.waitForWrites();
        QTRY_COMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 250);
        const auto stored = t.cache.load(DataCache::Hullbook);
        QVERIFY(stored.ok());
        QCOMPARE(stored.document.toObject().size(), 250);
        for (const QString &name : {DataCache::Guides, DataCache::Achievements, DataCache::Forum,
                                    DataCache::News, DataCache::vehicleFile(u"7"_s)})
            QVERIFY2(!t.cache.exists(name), qPrintable(name));
    }

    void statusShowsPagesDone()
    {
        TestServices t;
        Fixture::openCatalogue(t, progress);
        t.http.respond(0, Fixture::page(1, 300));
        // The total from the count check does not feed the status; the page count comes from the
        // answers to the page requests.
        QCOMPARE(t.overlay.status(), u"Prepearing..."_s); // no page count seen yet
        QCOMPARE(answerPage(t, 300), 0);
        // 300 vehicles make 3 pages. Page 0 is not counted as one of them, so after its answer the
        // status still reads 0 of 3.
        QCOMPARE(t.overlay.status(), u"Loading... 0/3"_s);
        QCOMPARE(answerPage(t, 300), 1);
        QCOMPARE(answerPage(t, 300), 2);
        // Before the request for page 3.
        QCOMPARE(t.http.at(t.http.pendingIndex(u"/vehicles/"_s)).param(u"page_no"_s), u"3"_s);
        // The status gives the last page answered, not the one now pending: page 2 of 3 is done
        // while page 3 is being asked for.
        QCOMPARE(t.overlay.status(), u"Loading... 2/3"_s);
        QVERIFY(t.overlay.hasProgress());
        QVERIFY(qFuzzyCompare(t.overlay.progress(), 2.0 / 3.0));
    }

    void serverTotalZeroDownloadsNothing()
    {
        TestServices t;
        auto *screen = Fixture::openCatalogue(t, progress);
        t.http.respond(0, Fixture::page(1, 0));
        QCOMPARE(t.http.count(), 1);
        QCOMPARE(screen->grid()->count(), 0);
        QVERIFY(!t.overlay.isVisible());
        QCOMPARE(t.alerts.history().size(), 0);
    }

    void pageTotalZeroKeepsTheFractionAtZero()
    {
        TestServices t;
        auto *screen = Fixture::openCatalogue(t, progress);
        t.http.respond(0, Fixture::page(1, 5));
        QCOMPARE(answerPage(t, 0), 0); // the server now reports no vehicles
        QVERIFY(!std::isnan(progress.progress));
        QCOMPARE(progress.progress, 0.0);
        QCOMPARE(t.overlay.status(), u"Prepearing..."_s);
        QCOMPARE(answerPage(t, 0), 1); // beyond the last page: complete
        QCOMPARE(screen->grid()->count(), 0);
        QCOMPARE(t.http.pending().size(), 0);
    }

    // Any answer but the whole list ends the download as a failure: nothing is
    // purged or stored, the count stays, the overlay goes.
    void failuresFallBackToTheCache_data()
    {
        QTest::addColumn<bool>("reload");
        QTest::addColumn<bool>("refusePage0");
        QTest::addColumn<int>("failAtPage");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QJsonValue>("total");
        const QJsonValue none;
        QTest::newRow("count check fails") << false << false << -1 << u"fail"_s << none;
        QTest::newRow("count check total negative") << false << false << -1 << u"total"_s << QJsonValue(-3);
        QTest::newRow("page 2 fails") << false << false << 2 << u"fail"_s << none;
        QTest::newRow("page 2 answers an API error") << false << false << 2 << u"apierror"_s << none;
        QTest::newRow("page 2 answers without data") << false << false << 2 << u"nodata"_s << none;
        QTest::newRow("page 0 refused, page 1 an API error")
            << false << true << 1 << u"apierror"_s << none;
        QTest::newRow("reload: page 0 refused, page 1 an API error")
            << true << true << 1 << u"apierror"_s << none;
        QTest::newRow("reload: page 1 without data") << true << true << 1 << u"nodata"_s << none;
        QTest::newRow("page 1 total negative") << false << false << 1 << u"total"_s << QJsonValue(-250);
        QTest::newRow("page 1 total not a number")
            << false << false << 1 << u"total"_s << QJsonValue(u"many"_s);
        QTest::newRow("page 1 total null") << false << true << 1 << u"total"_s << QJsonValue(QJsonValue::Null);
        QTest::newRow("page 1 total overflows the page count")
            << false << false << 1 << u"total"_s << QJsonValue(1e12);
        QTest::newRow("reload: page 2 total overflows the page count")
            << true << false << 2 << u"total"_s << QJsonValue(1e300);
    }
    void failuresFallBackToTheCache()
    {
        QFETCH(bool, reload);
        QFETCH(bool, refusePage0);
        QFETCH(int, failAtPage);
        QFETCH(QString, answer);
        QFETCH(QJsonValue, total);
        TestServices t;
        // A file left by an earlier build (stored as complete on a Reload): shown
        // when the download cannot finish; another screen's cache that a
        // completed download would purge.
        if (reload)
            Fixture::storeCatalogue(t, Fixture::vehicles());
        else
            t.cache.save(DataCache::Hullbook, Fixture::vehicles());
        t.cache.save(DataCache::Guides, QJsonArray{1});
        t.cache.waitForWrites();
        const qint64 storedCount = t.defaults.integerForKey(UserDefaults::HullbookCount);
        auto *screen = Fixture::openCatalogue(t, progress);
        if (reload)
            screen->loading()->Reload();
        else if (failAtPage >= 0)
            t.http.respond(0, Fixture::page(1, 300));
        if (failAtPage >= 0) {
            if (refusePage0)
                t.http.respondApiError(t.http.pendingIndex(u"/vehicles/"_s),
                                       {{u"code"_s, 402}, {u"message"_s, u"INVALID_PAGE_NO"_s}});
            for (int i = refusePage0 ? 1 : 0; i < failAtPage; ++i)
                QCOMPARE(answerPage(t, 300), i);
        }
        const int index = t.http.pendingIndex(u"/vehicles/"_s);
        QVERIFY(index >= 0);
        QJsonObject bad = Fixture::page(qMax(failAtPage, 1), 300);
        if (answer == u"fail"_s) {
            t.http.fail(index);
        } else if (answer == u"apierror"_s) {
            t.http.respondApiError(index, {{u"code"_s, 407}, {u"message"_s, u"REQUEST_LIMIT_EXCEEDED"_s}});
        } else if (answer == u"nodata"_s) {
            bad.remove(u"data"_s);
            t.http.respond(index, bad);
        } else {
            bad.insert(u"meta"_s, QJsonObject{{u"total"_s, total}});
            t.http.respond(index, bad);
        }
        QCOMPARE(t.http.pending().size(), 0);
        QCOMPARE(screen->grid()->count(), 11);
        QVERIFY(!t.overlay.isVisible());
        QCOMPARE(t.alerts.history().size(), 0);
        QCOMPARE(progress.pageCounter, qMax(failAtPage, 0));
        t.cache.waitForWrites();
        QCOMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), storedCount);
        QCOMPARE(t.cache.load(DataCache::Hullbook).document.toObject().size(), 11);
        QVERIFY(t.cache.exists(DataCache::Guides));
    }

    void interruptedDownloadResumesWithTheScreensOwnPages()
    {
        TestServices t;
        auto *first = Fixture::openCatalogue(t, progress);
        t.http.respond(0, Fixture::page(1, 250));
        answerPage(t, 250); // page 0
        answerPage(t, 250); // page 1
        t.http.fail(t.http.pendingIndex(u"/vehicles/"_s)); // page 2
        QCOMPARE(first->grid()->count(), 0);
        t.http.clear();

        // Another catalogue screen has none of the pages merged so far: it
        // starts again from page 1, so the whole list is stored.
        auto *second = new CatalogueScreen(t.services, progress);
        t.navigator.push(second);
        QCOMPARE(t.http.count(), 1);
        t.http.respond(0, Fixture::page(1, 250));
        for (int page = 1; page <= 4; ++page)
            QCOMPARE(answerPage(t, 250), page);
        QCOMPARE(second->grid()->count(), 250);
        QCOMPARE(Fixture::shownIds(*second).first(), 1);
        t.cache.waitForWrites();
        QTRY_COMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 250);
    }

    void sameScreenResumesAtThePageThatFailed()
    {
        TestServices t;
        auto *screen = Fixture::openCatalogue(t, progress);
        t.http.respond(0, Fixture::page(1, 250));
        answerPage(t, 250); // page 0
        answerPage(t, 250); // page 1
        t.http.respondApiError(t.http.pendingIndex(u"/vehicles/"_s)); // page 2
        QCOMPARE(progress.pageCounter, 2);
        t.http.clear();
        screen->loading()->checkAndLoad(); // the container's "Reset"
        t.http.respond(0, Fixture::page(1, 250));
        QCOMPARE(answerPage(t, 250), 2);
        QCOMPARE(answerPage(t, 250), 3);
        QCOMPARE(answerPage(t, 250), 4);
        QCOMPARE(screen->grid()->count(), 250);
    }

    void reloadKeepsWhatIsStoredUntilTheNewCatalogueArrives_data()
    {
        QTest::addColumn<bool>("completes");
        QTest::newRow("reload fails") << false;
        QTest::newRow("reload completes") << true;
    }
    void reloadKeepsWhatIsStoredUntilTheNewCatalogueArrives()
    {
        QFETCH(bool, completes);
        TestServices t;
        Fixture::storeCatalogue(t, Fixture::vehicles());
        t.cache.save(DataCache::Guides, QJsonArray{1});
        t.cache.waitForWrites();
        auto *screen = Fixture::openCatalogue(t, progress);
        progress.pageCounter = 3; // left by an interrupted download

        screen->loading()->Reload();
        QCOMPARE(t.http.count(), 1);
        QCOMPARE(t.http.at(0).param(u"page_no"_s), u"0"_s);
        QCOMPARE(t.overlay.status(), u"Prepearing..."_s);
        QVERIFY(t.cache.exists(DataCache::Hullbook));
        QVERIFY(t.cache.exists(DataCache::Guides));
        if (!completes) {
            t.http.fail(0);
            QCOMPARE(screen->grid()->count(), 11);
            QVERIFY(t.cache.exists(DataCache::Guides));
            QCOMPARE(t.cache.load(DataCache::Hullbook).document.toObject().size(), 11);
            QCOMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 11);
            return;
        }
        for (int i = 0; i < 4; ++i)
            answerPage(t, 120);
        QCOMPARE(screen->grid()->count(), 120);
        t.cache.waitForWrites();
        QTRY_COMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 120);
        QVERIFY(!t.cache.exists(DataCache::Guides));
    }

    void mergeKeepsWhatIsAccumulated_data()
    {
        QTest::addColumn<QJsonObject>("page");
        QTest::addColumn<QJsonObject>("accumulated");
        QTest::addColumn<QJsonObject>("merged");
        QTest::newRow("disjoint") << QJsonObject{{u"1"_s, 1}} << QJsonObject{{u"2"_s, 2}}
                                  << QJsonObject{{u"1"_s, 1}, {u"2"_s, 2}};
        QTest::newRow("same name: accumulated wins")
            << QJsonObject{{u"1"_s, u"new"_s}, {u"3"_s, 3}} << QJsonObject{{u"1"_s, u"old"_s}}
            << QJsonObject{{u"1"_s, u"old"_s}, {u"3"_s, 3}};
        QTest::newRow("empty page") << QJsonObject() << QJsonObject{{u"1"_s, QJsonValue::Null}}
                                    << QJsonObject{{u"1"_s, QJsonValue::Null}};
    }
    void mergeKeepsWhatIsAccumulated()
    {
        QFETCH(QJsonObject, page);
        QFETCH(QJsonObject, accumulated);
        QFETCH(QJsonObject, merged);
        QCOMPARE(HullbookLoader::mergeDictionaries(page, accumulated), merged);
    }

    // Whatever is in the place of the stored catalogue, the opening ends with
    // the whole list on screen: a readable file opens, anything else is no
    // catalogue (removed where it can be, the count forgotten) and downloaded.
    void damagedCatalogueIsDownloadedAgain_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("replaceable"); // a file can take its place
        QTest::newRow("bits flipped") << u"flip"_s << true;
        QTest::newRow("cut short") << u"cut"_s << true;
        QTest::newRow("empty") << u"empty"_s << true;
        QTest::newRow("random bytes") << u"random"_s << true;
        QTest::newRow("another cache's file (a list)") << u"list"_s << true;
        QTest::newRow("an object of no records") << u"norecords"_s << true;
        QTest::newRow("missing") << u"missing"_s << true;
        QTest::newRow("unreadable") << u"unreadable"_s << true;
        QTest::newRow("a folder in its place") << u"folder"_s << false;
    }
    void damagedCatalogueIsDownloadedAgain()
    {
        QFETCH(QString, damage);
        QFETCH(bool, replaceable);
        TestServices t;
        Fixture::storeCatalogue(t, Fixture::vehicles());
        const QString path = t.cache.path(DataCache::Hullbook);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        if (damage == u"flip"_s) {
            for (qsizetype i = 0; i < bytes.size(); i += 61)
                bytes[i] = char(bytes.at(i) ^ (1 << (i % 8)));
        } else if (damage == u"cut"_s) {
            bytes.truncate(bytes.size() / 2);
        } else if (damage == u"empty"_s) {
            bytes.clear();
        } else if (damage == u"random"_s) {
            QRandomGenerator random(7);
            for (char &c : bytes)
                c = char(random.bounded(256));
        } else if (damage == u"list"_s) {
            bytes = DataCache::encode(QJsonArray{QJsonObject{{u"title"_s, u"a guide"_s}}});
        } else if (damage == u"norecords"_s) {
            bytes = DataCache::encode(QJsonObject{{u"1"_s, QJsonValue::Null}, {u"2"_s, 5}});
        }
        QVERIFY(QFile::remove(path));
        if (damage == u"folder"_s) {
            QVERIFY(QDir().mkpath(path));
        } else if (damage != u"missing"_s) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
        }
        if (damage == u"unreadable"_s) {
            if (::geteuid() == 0)
                QSKIP("permissions do not stop root from reading");
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        }

        LogCapture log;
        auto *screen = Fixture::openCatalogue(t, progress);
        QCOMPARE(t.http.count(), 1); // the count check: downloading
        QCOMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 0);
        QCOMPARE(QFileInfo(path).isDir(), !replaceable);
        t.http.respond(0, Fixture::page(1, 11));
        for (int page = 0; page <= 2; ++page)
            QCOMPARE(answerPage(t, 11), page);
        QCOMPARE(screen->grid()->count(), 11);
        QVERIFY(screen->loading()->loadError().isEmpty());
        t.cache.waitForWrites();
        if (replaceable) {
            QTRY_COMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 11);
            QCOMPARE(t.cache.load(DataCache::Hullbook).document.toObject().size(), 11);
        } else {
            // Said once, and no count is stored for a catalogue that is not there.
            QTRY_COMPARE(log.all().count(u"the vehicle list cannot be stored"_s), 1);
            QCOMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 0);
            QVERIFY(QFileInfo(path).isDir());
        }
        QCOMPARE(t.alerts.history().size(), 0);
    }

    // The new file lands before anything else changes: until it is in place the
    // old file, its count and the other caches are all still there.
    void completionWritesTheFileBeforeThePurgeAndTheCount()
    {
        TestServices t;
        Fixture::storeCatalogue(t, Fixture::vehicles());
        t.cache.save(DataCache::Guides, QJsonArray{1});
        t.cache.waitForWrites();
        auto *screen = Fixture::openCatalogue(t, progress);
        screen->loading()->Reload();
        for (int i = 0; i < 4; ++i)
            answerPage(t, 120);
        QCOMPARE(screen->grid()->count(), 120);
        // Completed, the write not yet reported back.
        QVERIFY(t.cache.exists(DataCache::Guides));
        QCOMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 11);
        const auto during = t.cache.load(DataCache::Hullbook);
        QVERIFY(during.ok());
        QVERIFY(during.document.toObject().size() == 11 || during.document.toObject().size() == 120);
        t.cache.waitForWrites();
        QTRY_COMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), 120);
        QVERIFY(!t.cache.exists(DataCache::Guides));
        QCOMPARE(t.cache.load(DataCache::Hullbook).document.toObject().size(), 120);
    }

    // Pages that answer well but do not add up to the list they announce: the
    // download fails whole. Nothing is purged or stored, what was stored stays
    // shown, and with nothing stored the grid says the list could not be loaded.
    void incompleteListIsAFailure_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("pages");
        for (const bool stored : {false, true}) {
            for (const char *pages : {"empty data on every page", "empty data from page 2",
                                      "the same ids on every page", "pages shifting between requests",
                                      "a different total on every answer"})
                QTest::addRow("%s, %s", stored ? "reload" : "first opening", pages) << stored << QString::fromLatin1(pages);
        }
    }
    void incompleteListIsAFailure()
    {
        QFETCH(bool, stored);
        QFETCH(QString, pages);
        constexpr int Total = 300;
        // The answer to page `pageNo`, the `answer`th of the download.
        auto answerTo = [&](int pageNo, int answer) {
            if (pages == u"the same ids on every page")
                return Fixture::page(1, Total);
            if (pages == u"a different total on every answer")
                return Fixture::page(pageNo, Total - 10 * answer);
            QJsonObject page = Fixture::page(pageNo, Total);
            if (pages == u"pages shifting between requests" && pageNo > 1) {
                // Seven vehicles came in front between two requests: each page
                // starts seven records earlier than it did.
                const QJsonObject earlier = Fixture::page(pageNo - 1, Total).value(u"data"_s).toObject();
                QJsonObject data;
                const QStringList ids = page.value(u"data"_s).toObject().keys();
                for (int id = (pageNo - 1) * 100 - 6; id <= (pageNo - 1) * 100 + 93 && id <= Total; ++id) {
                    const QString key = QString::number(id);
                    data.insert(key, earlier.contains(key) ? earlier.value(key) : page[u"data"_s][key]);
                }
                page.insert(u"data"_s, data);
            } else if (pages == u"empty data on every page" || (pages == u"empty data from page 2" && pageNo >= 2)) {
                page.insert(u"data"_s, QJsonObject());
            }
            return page;
        };
        TestServices t;
        if (stored)
            Fixture::storeCatalogue(t, Fixture::vehicles());
        t.cache.save(DataCache::Guides, QJsonArray{1});
        t.cache.waitForWrites();
        const QByteArray storedFile = [&] {
            QFile file(t.cache.path(DataCache::Hullbook));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        auto *screen = Fixture::openCatalogue(t, progress);
        if (stored)
            screen->loading()->Reload();
        else
            t.http.respond(0, Fixture::page(1, Total)); // the count check
        for (int answer = 0; answer < 10; ++answer) {
            const int index = t.http.pendingIndex(u"/vehicles/"_s);
            if (index < 0)
                break;
            t.http.respond(index, answerTo(t.http.at(index).param(u"page_no"_s).toInt(), answer));
        }
        QCOMPARE(t.http.pending().size(), 0);
        QVERIFY(!t.overlay.isVisible());
        QCOMPARE(t.alerts.history().size(), 0);
        QCOMPARE(screen->grid()->count(), stored ? 11 : 0);
        QVERIFY(!screen->loading()->loadError().isEmpty()); // the grid says why, over what it kept
        // Nothing written, nothing purged; the next try starts at the first page.
        t.cache.waitForWrites();
        QCOMPARE(t.defaults.integerForKey(UserDefaults::HullbookCount), stored ? 11 : 0);
        QFile file(t.cache.path(DataCache::Hullbook));
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), storedFile);
        QVERIFY(t.cache.exists(DataCache::Guides));
        QCOMPARE(progress.pageCounter, 0);
        QCOMPARE(screen->loading()->hullbookPagesData().size(), 0);
    }

    // A total no catalogue reaches fails at once, whichever answer claims it.
    void insaneTotalFailsAtOnce_data()
    {
        QTest::addColumn<bool>("countCheck");
        QTest::newRow("the count check") << true;
        QTest::newRow("the first page") << false;
    }
    void insaneTotalFailsAtOnce()
    {
        QFETCH(bool, countCheck);
        TestServices t;
        auto *screen = Fixture::openCatalogue(t, progress);
        QJsonObject claim = Fixture::page(1, 300);
        claim.insert(u"meta"_s, QJsonObject{{u"count"_s, 100}, {u"total"_s, 1e9}});
        if (!countCheck) {
            t.http.respond(0, Fixture::page(1, 300));
            QCOMPARE(answerPage(t, 300), 0);
        }
        t.http.respond(t.http.pendingIndex(u"/vehicles/"_s), claim);
        QCOMPARE(t.http.pending().size(), 0);
        QCOMPARE(pagesAsked(t).size(), countCheck ? 0 : 2);
        QCOMPARE(screen->grid()->count(), 0);
        QCOMPARE(screen->loading()->loadError(), u"the server claims 1000000000 vehicles, more than 100000"_s);
        QVERIFY(!t.overlay.isVisible());
    }

    // The server refuses the count check: the grid gives its reason and a retry.
    void refusedCountCheckSaysWhy()
    {
        TestServices t;
        auto *screen = Fixture::openCatalogue(t, progress);
        t.http.respondApiError(0, {{u"code"_s, 504}, {u"message"_s, u"SOURCE_NOT_AVAILABLE"_s}});
        QCOMPARE(t.http.pending().size(), 0);
        QCOMPARE(screen->grid()->count(), 0);
        QCOMPARE(screen->loading()->loadError(), u"SOURCE_NOT_AVAILABLE"_s);
        QVERIFY(!t.overlay.isVisible());
        QCOMPARE(t.alerts.history().size(), 0);
    }

    // A first opening that fails shows no alert; the grid says why, and the
    // retry downloads the list.
    void failedFirstOpeningSaysWhyAndRetries_data()
    {
        QTest::addColumn<bool>("failCountCheck");
        QTest::newRow("count check fails") << true;
        QTest::newRow("a page fails") << false;
    }
    void failedFirstOpeningSaysWhyAndRetries()
    {
        QFETCH(bool, failCountCheck);
        TestServices t;
        auto *screen = Fixture::openCatalogue(t, progress);
        if (!failCountCheck) {
            t.http.respond(0, Fixture::page(1, 150));
            QCOMPARE(answerPage(t, 150), 0);
        }
        t.http.fail(t.http.pending().constFirst(), HttpError::Kind::Transport, u"Host unreachable"_s);
        QCOMPARE(screen->grid()->count(), 0);
        QCOMPARE(screen->loading()->loadError(), u"Host unreachable"_s);
        QVERIFY(!t.overlay.isVisible());
        QCOMPARE(t.alerts.history().size(), 0);

        const int before = t.http.count();
        screen->loading()->retry();
        QVERIFY(screen->loading()->loadError().isEmpty());
        QCOMPARE(t.http.count(), before + 1);
        t.http.respond(t.http.pendingIndex(u"/vehicles/"_s), Fixture::page(1, 150));
        while (answerPage(t, 150) >= 0) {
        }
        QCOMPARE(screen->grid()->count(), 150);
        QVERIFY(screen->loading()->loadError().isEmpty());
    }
};

// Creates the application object before the tests run; the QTRY_ checks need it to process events
// while they wait.
QTEST_MAIN(TestHullbookLoading)
#include "tst_hullbook_loading.moc"
