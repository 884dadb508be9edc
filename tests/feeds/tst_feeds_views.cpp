// The feed reader's view, drawn offscreen: the rows a user sees, and a tap on
// one that opens the browser.
#include "FeedsFixture.h"
#include "BrowserScreen.h"
#include "ViewHarness.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The visible items called `name` below `root`, in the order they are drawn
// (list delegates hang from the list's content item, not from a QObject parent).
QList<QQuickItem *> visibleItems(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> children = root->childItems();
    std::sort(children.begin(), children.end(),
              [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    for (QQuickItem *item : children) {
        if (!item->isVisible())
            continue;
        if (item->objectName() == name)
            found.append(item);
        found.append(visibleItems(item, name));
    }
    return found;
}
} // namespace

class TestFeedsViews : public QObject
{
    Q_OBJECT
private slots:
    void rowsAndTap_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 700);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void rowsAndTap()
    {
        QFETCH(QSize, size);
        ReaderFixture f;
        f.t.device.setScreenSize(size.width(), size.height());
        ViewHarness harness(u"Connection refused"_s); // the picture has no server here
        auto view = harness.show(f.screen, size);
        QVERIFY(f.answer(rssOf({{u"Пост &amp; шутка"_s, u"Wed, 17 Dec 2025 09:00:00 +0000"_s, u"https://x.example/post"_s,
                                 u"<b>&lt;b&gt;caption&lt;/b&gt;</b><img src=\"http://127.0.0.1:9/p.png\" height=\"120\" alt=\"\">"_s},
                                {u"Plain &lt;i&gt;news&lt;/i&gt;"_s, u"Mon, 15 Dec 2025 09:00:00 +0000"_s, u"https://x.example/news"_s,
                                 u"<p>Some text &amp; more</p>"_s}})));
        ViewHarness::settle(*view, u"feeds-reader-"_s + QString::number(size.width()));
        QQuickItem *root = view->rootObject();
        QVERIFY2(root, qPrintable(harness.warnings.join(u'\n')));

        QStringList headers;
        for (QQuickItem *h : visibleItems(root, u"sectionHeader"_s))
            headers.append(h->property("text").toString());
        // Decoded entities stay text: the caption shows its tags literally.
        QCOMPARE(headers, (QStringList{u"<b>caption</b>"_s, u"Plain <i>news</i>"_s}));
        QCOMPARE(visibleItems(root, u"feedPicture"_s).size(), 1);
        const QList<QQuickItem *> rows = visibleItems(root, u"feedRow"_s);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->height(), 140.0);

        const QPointF centre = rows.at(1)->mapToScene(QPointF(rows.at(1)->width() / 2, rows.at(1)->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
        auto *page = qobject_cast<BrowserScreen *>(f.t.navigator.top());
        QVERIFY(page);
        QCOMPARE(page->link(), u"https://x.example/news"_s);
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }

    // Text rows are as high as their laid-out summary, six lines at most,
    // with the item's own picture beside the text; a resize lays them out again.
    void rowsFollowTheirText()
    {
        ReaderFixture f(u"SourceFeedScreen"_s);
        const QSize size(390, 700);
        f.t.device.setScreenSize(size.width(), size.height());
        ViewHarness harness(u"Connection refused"_s);
        auto view = harness.show(f.screen, size);
        const QString longText = QString(u"word "_s).repeated(300);
        QByteArray feed = rssOf({{u"long"_s, u"Wed, 17 Dec 2025 09:00:00 +0000"_s, u"https://x.example/1"_s, longText},
                                 {u"short"_s, u"Tue, 16 Dec 2025 09:00:00 +0000"_s, u"https://x.example/2"_s, u"gypsy"_s}});
        feed.replace("<item><title>short</title>",
                     "<item><title>short</title><enclosure url=\"http://127.0.0.1:9/t.jpg\" type=\"image/jpeg\"/>");
        QVERIFY(f.answer(feed));
        ViewHarness::settle(*view, u"feeds-rows-390"_s);
        QQuickItem *root = view->rootObject();
        QVERIFY(root);
        const QList<QQuickItem *> rows = visibleItems(root, u"feedRow"_s);
        const QList<QQuickItem *> texts = visibleItems(root, u"feedSummary"_s);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(0)->property("lineCount").toInt(), 6);
        QVERIFY(texts.at(0)->property("truncated").toBool());
        QCOMPARE(texts.at(1)->property("lineCount").toInt(), 1);
        for (int i = 0; i < 2; ++i) // nothing cut at the bottom, descenders included
            QVERIFY(rows.at(i)->height() >= texts.at(i)->y() + texts.at(i)->height());
        QVERIFY(rows.at(0)->height() > 5 * texts.at(1)->height());
        QCOMPARE(visibleItems(root, u"feedThumbnail"_s).size(), 1);

        const qreal before = rows.at(0)->height();
        view->resize(1024, 700);
        QTRY_VERIFY(texts.at(0)->width() > 900);
        QCOMPARE(texts.at(0)->property("lineCount").toInt(), 6);
        QCOMPARE(rows.at(0)->height(), before); // six lines either way
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }
};

QTEST_MAIN(TestFeedsViews)
#include "tst_feeds_views.moc"
