/*
 * Checks that WindowState stores a window's geometry, maximised state and current tab, and that it
 * fits them to the present window, screens and tabs when it puts them back. The tests fill the
 * navigator through fillTabs() and take fresh windows from window(). save() reads the window and
 * the navigator, and restore() changes both, so a round trip has to move the navigator to another
 * tab in between. The data-driven test writes the stored keys itself, which lets it hand restore()
 * values that do not fit.
 */
#include "WindowState.h"

#include "TestScreens.h"
#include "TestServices.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// The window's place, size and tab across runs: what one run stores, the next
// puts back, through the settings file.
class TestWindowState : public QObject
{
    Q_OBJECT

private slots:
    void keptAcrossRuns();
    void storedStateIsCheckedAgainstToday_data();
    void storedStateIsCheckedAgainstToday();
    void filledScreenKeepsItsNormalSize();
};

namespace {

// Tabs 0, 1 and 3 hold a screen; 2 and 4 are not part of this build.
void fillTabs(TestServices &t)
{
    for (int tab : {0, 1, 3})
        t.navigator.setRoot(tab, new AddressScreen(t.services, u"Tab"_s + QString::number(tab)));
}

// A window as Main.qml makes it.
std::unique_ptr<QWindow> window()
{
    auto w = std::make_unique<QWindow>();
    w->setMinimumSize(QSize(320, 480));
    // This size differs from every size the tests expect after a restore, so a restore that did
    // nothing would be noticed. The windows are never shown by the tests, so their geometry is
    // simply what was set.
    w->resize(390, 844);
    return w;
}

} // namespace

void TestWindowState::keptAcrossRuns()
{
    TestServices t;
    fillTabs(t);
    const QString file = t.defaults.filePath();
    {
        const auto w = window();
        w->setGeometry(QRect(40, 30, 700, 500));
        t.navigator.setCurrentTab(3);
        WindowState(t.defaults, t.navigator).save(*w);
    }
    // The next run: a new settings object on the same file, a new window.
    UserDefaults next(file);
    // Moved off tab 3, so that only restore() can bring it back.
    t.navigator.setCurrentTab(0);
    const auto w = window();
    WindowState(next, t.navigator).restore(*w);
    QCOMPARE(w->size(), QSize(700, 500));
    QCOMPARE(w->position(), QPoint(40, 30));
    QCOMPARE(t.navigator.currentTab(), 3);
    QCOMPARE(w->windowStates(), Qt::WindowNoState);
}

void TestWindowState::storedStateIsCheckedAgainstToday_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<int>("storedTab");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("placed"); // the stored place is taken
    QTest::addColumn<int>("tab");

    // Size and place are judged apart: 100 by 100 grows to the minimum of 320 by 480, while the
    // place (10, 10) is kept.
    QTest::newRow("below the minimum size") << QRect(10, 10, 100, 100) << 1 << QSize(320, 480)
                                            << true << 1;
    // Only the place is dropped here; the stored size of 600 by 700 still applies.
    QTest::newRow("on no screen of today") << QRect(90000, 90000, 600, 700) << 1
                                           << QSize(600, 700) << false << 1;
    QTest::newRow("tab past the last") << QRect(10, 10, 600, 700) << 7 << QSize(600, 700) << true
                                       << 0;
    // Tab 2 is within the range but was left empty by fillTabs(), so a range check alone would not
    // catch it. Like 7 and -1, it ends at tab 0.
    QTest::newRow("tab without a screen") << QRect(10, 10, 600, 700) << 2 << QSize(600, 700)
                                          << true << 0;
    QTest::newRow("negative tab") << QRect(10, 10, 600, 700) << -1 << QSize(600, 700) << true
                                  << 0;
}

void TestWindowState::storedStateIsCheckedAgainstToday()
{
    QFETCH(QRect, stored);
    QFETCH(int, storedTab);
    QFETCH(QSize, size);
    QFETCH(bool, placed);
    QFETCH(int, tab);

    TestServices t;
    fillTabs(t);
    t.defaults.setObject(WindowState::GeometryKey, stored);
    t.defaults.setObject(WindowState::TabKey, storedTab);
    const auto w = window();
    WindowState(t.defaults, t.navigator).restore(*w);
    QCOMPARE(w->size(), size);
    // For a refused place this asks only that the window is not at the stored point, not where it
    // went instead.
    QCOMPARE(w->position() == stored.topLeft(), placed);
    QCOMPARE(t.navigator.currentTab(), tab);
}

void TestWindowState::filledScreenKeepsItsNormalSize()
{
    TestServices t;
    fillTabs(t);
    t.defaults.setObject(WindowState::GeometryKey, QRect(20, 20, 500, 600));
    const auto w = window();
    w->setGeometry(QRect(0, 0, 800, 600));
    w->setWindowStates(Qt::WindowMaximized);
    WindowState(t.defaults, t.navigator).save(*w);
    // The maximised window measures 800 by 600, yet the stored 500 by 600 must survive the save.
    // Otherwise the next run would have no normal size to go back to when the user leaves the
    // maximised state.
    QCOMPARE(t.defaults.objectForKey(WindowState::GeometryKey).toRect(), QRect(20, 20, 500, 600));
    QVERIFY(t.defaults.boolForKey(WindowState::MaximizedKey));

    const auto again = window();
    WindowState(t.defaults, t.navigator).restore(*again);
    QCOMPARE(again->size(), QSize(500, 600));
    // The window states are flags that can be combined, hence the test of one bit rather than
    // equality.
    QVERIFY(again->windowStates() & Qt::WindowMaximized);
}

QTEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
