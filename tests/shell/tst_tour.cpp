/*
 * Runs short tours on a real QQuickWindow and checks the order of steps, the pictures written, the
 * exit code and which log messages count as QML problems. A test fills a Tour with named steps and
 * passes it to runTour(), where a TourRunner works through them until it emits finished. The steps
 * write to the test's local variables by reference, so those have to outlive the run. Where a
 * logged warning is to fail the tour, TourLog must be installed before the run.
 */
#include "Tour.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcQmlLike, "qml")
Q_LOGGING_CATEGORY(lcOther, "ironvale.catalogue")
} // namespace

class TestTour : public QObject
{
    Q_OBJECT

private:
    // Runs the tour to its end; returns the exit code.
    static int runTour(Tour &tour, const QString &directory, QStringList *files = nullptr)
    {
        QQuickWindow window;
        window.resize(120, 80);
        window.setColor(Qt::darkGray);
        window.show();
        TourRunner runner(tour, &window, directory);
        // The spy is attached before start(), so no emission is missed. A tour that does not
        // finish within 30 seconds gives -1, which differs from both the 0 and the 1 that the
        // tests expect.
        QSignalSpy finished(&runner, &TourRunner::finished);
        runner.start();
        if (!finished.wait(30000))
            return -1;
        if (files)
            *files = runner.writtenFiles();
        return finished.first().first().toInt();
    }

private slots:
    void qmlProblemsAreRecognised_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("problem");
        QTest::newRow("qml warning") << int(QtWarningMsg) << u"qml"_s << u"x"_s << true;
        QTest::newRow("js error") << int(QtCriticalMsg) << u"js"_s << u"x"_s << true;
        QTest::newRow("engine warning")
            << int(QtWarningMsg) << u"qt.qml.binding"_s << u"x"_s << true;
        // The category "default" says nothing about QML here; the address of a .qml file in the
        // text is what marks the problem.
        QTest::newRow("component error by address")
            << int(QtWarningMsg) << u"default"_s << u"qrc:/qt/qml/X/Y.qml:3: Type Z unavailable"_s
            << true;
        // QtInfoMsg has a higher number than QtWarningMsg (4 against 1), so comparing the types by
        // size would wrongly count this row.
        QTest::newRow("qml info") << int(QtInfoMsg) << u"qml"_s << u"x"_s << false;
        QTest::newRow("qml debug") << int(QtDebugMsg) << u"qml"_s << u"x"_s << false;
        QTest::newRow("other area's warning")
            << int(QtWarningMsg) << u"ironvale.http"_s << u"Request failed"_s << false;
    }
    void qmlProblemsAreRecognised()
    {
        QFETCH(int, type);
        QFETCH(QString, category);
        QFETCH(QString, message);
        QFETCH(bool, problem);
        const QByteArray name = category.toUtf8();
        QCOMPARE(TourLog::isQmlProblem(type, name.constData(), message), problem);
    }

    void stepsRunInOrderAndEachLeavesAPicture()
    {
        QTemporaryDir dir;
        Tour tour;
        QStringList ran;
        tour.addStep(
            u"main menu"_s, [&ran] { ran << u"a"_s; }, 0);
        tour.addStep(
            u"drop-down"_s, [&ran] { ran << u"b"_s; }, 0);
        QStringList files;
        // The folder "pictures" does not exist yet within the temporary directory; the run has to
        // create it.
        QCOMPARE(runTour(tour, dir.filePath(u"pictures"_s), &files), 0);
        QCOMPARE(ran, (QStringList{u"a"_s, u"b"_s}));
        const QDir pictures(dir.filePath(u"pictures"_s));
        // A picture's name is the two-digit step number and the step's name with spaces turned
        // into hyphens. entryList() sorts by name, so the numbers also keep the list in step
        // order.
        QCOMPARE(pictures.entryList({u"*.png"_s}, QDir::Files),
                 (QStringList{u"01-main-menu.png"_s, u"02-drop-down.png"_s}));
        QCOMPARE(files.size(), 2);
        QVERIFY(!QImage(pictures.filePath(u"01-main-menu.png"_s)).isNull());
    }

    void aFailingStepFailsTheTour_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("reported") << 0;
        QTest::newRow("thrown") << 1;
        QTest::newRow("qml warning") << 2;
    }
    void aFailingStepFailsTheTour()
    {
        QFETCH(int, how);
        QTemporaryDir dir;
        // TourLog is used through static functions, not through the Tour, so what an earlier row
        // logged is cleared before this run.
        TourLog::clear();
        TourLog::install();
        Tour tour;
        Tour *t = &tour;
        bool laterStepRan = false;
        tour.addStep(
            u"broken"_s,
            [t, how] {
                // Three ways to fail: the step reports it, an exception leaves the step, or the
                // step ends normally and only the log shows the problem.
                if (how == 0)
                    t->fail(u"nothing to see"_s);
                else if (how == 1)
                    throw std::runtime_error("boom");
                else
                    qCWarning(lcQmlLike) << "qrc:/qt/qml/Ironvale/Shell/X.qml:1: ReferenceError";
            },
            0);
        tour.addStep(
            u"after"_s,
            [&laterStepRan] {
                qCWarning(lcOther) << "not a QML problem";
                laterStepRan = true;
            },
            0);
        const int code = runTour(tour, dir.path());
        // Uninstalled before the checks, because a failing QCOMPARE returns from the function at
        // once and would leave the log installed for later tests.
        TourLog::uninstall();
        QCOMPARE(code, 1);
        QVERIFY(laterStepRan); // the tour goes on, to show as much as it can
        TourLog::clear();
    }
};

QTEST_MAIN(TestTour)
#include "tst_tour.moc"
