// The achievement views drawn offscreen and driven as a user drives them:
// typing in the search bar, tapping a row of the catalogue, an option, and
// reading what each screen then shows.
#include "AchievementsFixture.h"
#include "TestServices.h"
#include "ViewHarness.h"

#include "AchievementDetailScreen.h"
#include "AchievementsScreens.h"
#include "AchievementListScreen.h"

#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives three achievement screens through their drawn views: a tap makes a screen push the next
// one, the test takes that screen from the navigator and shows it in a window of its own. Items
// are found by what is drawn, so collect feeds texts, and texts feeds both the checks and the
// taps. Answers come from the test HTTP service, by hand. The harness gathers QML warnings over
// the whole run, and the last check wants none. The imports link in the static QML plugins,
// without which their modules would not load.
Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_AchievementsPlugin)

using namespace Qt::StringLiterals;

namespace {

// Parents come before children. A hidden item ends its branch, and a null root gives an empty
// list.
void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item || !item->isVisible())
        return;
    out.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, out);
}

// The visible text items inside the window's area.
QList<QQuickItem *> texts(QQuickView &view)
{
    QList<QQuickItem *> all, shown;
    collect(view.rootObject(), all);
    const QRectF window(0, 0, view.width(), view.height());
    for (QQuickItem *item : all) {
        // Matched by name because the class is private to Qt Quick. Text inputs are a different
        // class, so what is typed in the search bar never counts as shown text.
        if (!item->inherits("QQuickText"))
            continue;
        const QRectF box = item->mapRectToScene(item->boundingRect());
        // A partly visible text counts; a row scrolled wholly outside the window does not.
        if (window.intersects(box) && !item->property("text").toString().isEmpty())
            shown.append(item);
    }
    return shown;
}

QStringList shownTexts(QQuickView &view)
{
    QStringList out;
    for (QQuickItem *item : texts(view))
        out << item->property("text").toString();
    return out;
}

// Taps the first exact match in tree order and returns false if there is none, so a caller's
// QVERIFY also proves that the text was on screen.
bool tapText(QQuickView &view, const QString &text)
{
    for (QQuickItem *item : texts(view)) {
        if (item->property("text").toString() == text) {
            // The click needs window coordinates, and it goes to whatever item accepts the mouse
            // at that point, not to the text itself.
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
            return true;
        }
    }
    return false;
}

QQuickItem *findByClass(QQuickItem *root, const char *className)
{
    QList<QQuickItem *> all;
    collect(root, all);
    for (QQuickItem *item : all) {
        // A substring match, since a type defined in QML carries a generated suffix in its class
        // name.
        if (QByteArray(item->metaObject()->className()).contains(className))
            return item;
    }
    return nullptr;
}

} // namespace

class TstAchievementsViews : public QObject
{
    Q_OBJECT
    ViewHarness harness;

private slots:
    // Runs before each data row, so a warning on the phone does not fail the tablet.
    void init() { harness.warnings.clear(); }

    void searchAndTapThroughBothModes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 780);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void searchAndTapThroughBothModes()
    {
        QFETCH(QSize, size);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        TestServices ts;
        ts.device.setScreenSize(size.width(), size.height());
        registerAchievementsScreens(ts.factory);
        Screen *screen = ts.factory.create(u"AchievementListScreen"_s, ts.services);
        ts.navigator.setRoot(0, screen);
        QVERIFY(ts.http.respondLast(catalogueAnswer()));
        auto catalogue = harness.show(screen, size);
        ViewHarness::settle(*catalogue, u"catalogue-"_s + tag);
        QVERIFY2(shownTexts(*catalogue).contains(u"Top Gun"_s), qPrintable(shownTexts(*catalogue).join(u'|')));
        QVERIFY(shownTexts(*catalogue).contains(u"Battle"_s)); // a section header, by its title
        QVERIFY(shownTexts(*catalogue).contains(u"Destroy them all. Condition: 6 kills"_s));

        // Type in the search bar.
        QQuickItem *field = findByClass(catalogue->rootObject(), "TextField");
        QVERIFY(field);
        field->forceActiveFocus();
        for (const char key : {'k', 'a', 'y'})
            QTest::keyClick(catalogue.get(), key);
        QTRY_COMPARE(static_cast<AchievementListScreen *>(screen)->searchText(), u"kay"_s);
        ViewHarness::settle(*catalogue, u"search-"_s + tag);
        QVERIFY(shownTexts(*catalogue).contains(u"Kay's Medal"_s));
        QVERIFY(!shownTexts(*catalogue).contains(u"Top Gun"_s));

        // Tap the achievement: its option list.
        QVERIFY(tapText(*catalogue, u"Kay's Medal"_s));
        auto *options = qobject_cast<AchievementDetailScreen *>(ts.navigator.top(0));
        QVERIFY(options);
        QVERIFY(!options->showsRecord());
        auto optionView = harness.show(options, size);
        ViewHarness::settle(*optionView, u"options-"_s + tag);
        QVERIFY(shownTexts(*optionView).contains(u"First degree. Condition: Win"_s));
        QVERIFY(shownTexts(*optionView).contains(u"Medal Kay2"_s));

        // Tap an option: its field view, with the raw description.
        QVERIFY(tapText(*optionView, u"Kay's Medal class 1"_s));
        auto *fields = qobject_cast<AchievementDetailScreen *>(ts.navigator.top(0));
        QVERIFY(fields && fields != options && fields->showsRecord());
        auto fieldView = harness.show(fields, size);
        ViewHarness::settle(*fieldView, u"fields-"_s + tag);
        QVERIFY(shownTexts(*fieldView).contains(u"Kay's Medal class 1"_s));
        QVERIFY(shownTexts(*fieldView).contains(u"First<BR/>degree"_s));
        // Field rows do not react to a tap.
        QVERIFY(tapText(*fieldView, u"Win"_s));
        QCOMPARE(ts.navigator.top(0), fields);
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }
};

QTEST_MAIN(TstAchievementsViews)
#include "tst_achievements_views.moc"
