// The source lists drawn offscreen and tapped as a user taps them: the forum
// list with its pinned rows and arrows, a search typed into its bar, a feed
// row opening the reader, a web row the browser, a row with no link nothing.
#include "FeedsScreens.h"
#include "ForumSourcesScreen.h"
#include "ShellScreens.h"
#include "TestServices.h"
#include "BrowserScreen.h"
#include "ViewHarness.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// What is shown of a type, top to bottom.
QList<QQuickItem *> shown(QQuickView &view, const char *type)
{
    QList<QQuickItem *> out = ViewHarness::shown(view, type);
    // y() is relative to an item's parent, and these items sit in different rows, so their top
    // left corners are compared in scene coordinates. Items at the same height come in no fixed
    // order.
    std::sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return out;
}

// Empty texts are included, so a caller that compares positions removes them first.
QStringList shownTexts(QQuickView &view)
{
    QStringList texts;
    for (QQuickItem *item : shown(view, "QQuickText"))
        texts << item->property("text").toString();
    return texts;
}

// Clicks the middle of the topmost text that equals `text` exactly. The click goes to the window
// and not to the row, so it takes the same way as a user's tap. False means that no such text is
// shown.
bool tapText(QQuickView &view, const QString &text)
{
    for (QQuickItem *item : shown(view, "QQuickText")) {
        if (item->property("text").toString() == text) {
            QTest::mouseClick(
                &view, Qt::LeftButton, {},
                item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            return true;
        }
    }
    return false;
}

// The arrows from top to bottom, which is the order of their rows. Other images are passed over,
// and the address is cut to its last part: one ending in "/images/RedArrow.png" gives
// "RedArrow.png".
QStringList arrowsShown(QQuickView &view)
{
    QStringList arrows;
    for (QQuickItem *image : shown(view, "QQuickImage")) {
        const QString source = image->property("source").toString();
        if (source.endsWith(u"Arrow.png"_s))
            arrows << source.section(u'/', -1);
    }
    return arrows;
}

// A forum record whose empty `img` makes its row show an arrow. `rss` is a JSON value because the
// server may send it as a number or as a string.
QJsonObject forum(const QString &title, const QJsonValue &type, const QJsonValue &rss,
                  const QString &link)
{
    return {{u"section"_s, u"EU"_s}, {u"title"_s, title}, {u"type"_s, type}, {u"cat"_s, u"forum"_s},
            {u"img"_s, QString()},   {u"rss"_s, rss},     {u"link"_s, link}};
}
} // namespace

class TestSourceListsViews : public QObject
{
    Q_OBJECT
private slots:
    void forumListTaps_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 700);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void forumListTaps()
    {
        QFETCH(QSize, size);
        TestServices t;
        t.device.setScreenSize(size.width(), size.height());
        registerShellScreens(t.factory);
        registerFeedsScreens(t.factory);
        Screen *screen = t.factory.create(u"ForumSourcesScreen"_s, t.services);
        t.navigator.setRoot(0, screen);
        QVERIFY(t.http.respondLast(QJsonObject{
            {u"data"_s,
             QJsonArray{
                 forum(u"Tankers' Lounge"_s, u"Forum"_s, 0, u"https://lounge.example/"_s),
                 forum(u"Replays"_s, u"Site"_s, u"1"_s, u"https://replays.example/feed.rss"_s),
                 forum(u"Closed Beta"_s, u"Forum"_s, 0, QString()),
                 forum(u"OFFICIAL EUROPEAN FORUM"_s, u"Forum"_s, 0, u"https://forum.example/"_s),
                 forum(u"Europe news"_s, u"News"_s, 1, u"https://news.example/eu.rss"_s)}}}));
        ViewHarness harness;
        auto view = harness.show(screen, size);
        ViewHarness::settle(*view, u"forums-"_s + QString::number(size.width()));

        QStringList titles = shownTexts(*view);
        titles.removeAll(QString());
        QVERIFY2(titles.indexOf(u"OFFICIAL EUROPEAN FORUM"_s) < titles.indexOf(u"Europe news"_s) &&
                     titles.indexOf(u"Europe news"_s) < titles.indexOf(u"Tankers' Lounge"_s),
                 qPrintable(titles.join(u'|')));
        QCOMPARE(arrowsShown(*view),
                 (QStringList{u"RedArrow.png"_s, u"GreenArrow.png"_s, u"RedArrow.png"_s,
                              u"BlueArrow.png"_s, u"RedArrow.png"_s}));

        // A row without link: nothing opens.
        QVERIFY(tapText(*view, u"Closed Beta"_s));
        QCOMPARE(t.navigator.top(0), screen);
        // A web page: the browser.
        QVERIFY(tapText(*view, u"Tankers' Lounge"_s));
        auto *page = qobject_cast<BrowserScreen *>(t.navigator.top(0));
        QVERIFY(page);
        QCOMPARE(page->link(), u"https://lounge.example/"_s);
        t.navigator.pop(0);

        // Type "news" into the search bar, then tap the feed that is left.
        QQuickItem *field = nullptr;
        for (QQuickItem *item : shown(*view, "QQuickTextInput"))
            field = item;
        QVERIFY(field);
        field->forceActiveFocus();
        for (const char key : {'n', 'e', 'w', 's'})
            QTest::keyClick(view.get(), key);
        QTRY_COMPARE(static_cast<GroupedListScreen *>(screen)->rowCount(), 1);
        QTRY_VERIFY(!shownTexts(*view).contains(u"Tankers' Lounge"_s));
        QVERIFY(tapText(*view, u"Europe news"_s));
        Screen *reader = t.navigator.top(0);
        QCOMPARE(reader->className(), u"SourceFeedScreen"_s);
        QCOMPARE(reader->property("feedAddress").toString(), u"https://news.example/eu.rss"_s);
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }
};

QTEST_MAIN(TestSourceListsViews)
#include "tst_sourcelists_views.moc"
