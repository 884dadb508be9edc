// The feed reader's view, drawn offscreen: the rows a user sees, and a tap on
// one that opens the browser.
#include "FeedsFixture.h"
#include "UniversalWebView.h"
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
        auto *page = qobject_cast<UniversalWebView *>(f.t.navigator.top());
        QVERIFY(page);
        QCOMPARE(page->link(), u"https://x.example/news"_s);
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }
};

QTEST_MAIN(TestFeedsViews)
#include "tst_feeds_views.moc"
