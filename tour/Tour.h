#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QQuickWindow;
class Services;

// A scripted walk through the screens: each step changes the state, the
// runner waits for it to settle, then saves a picture of the window.
// Areas add their steps through `void add<Area>TourSteps(Tour &, Services &)`.
class Tour
{
public:
    struct Step
    {
        QString name;
        std::function<void()> run;
        int settleMs = 600;
    };

    void addStep(const QString &name, std::function<void()> run, int settleMs = 600);
    const QList<Step> &steps() const { return m_steps; }

    // A step reports what went wrong; the tour then fails.
    void fail(const QString &why);
    // Resizes the application's window (a step switching phone and tablet layouts).
    static void resizeWindow(int width, int height);
    // Dismisses every alert and closes the open menu (a step starting afresh).
    static void closeOverlays(Services &services);
    const QStringList &failures() const { return m_failures; }

private:
    QList<Step> m_steps;
    QStringList m_failures;
};

// Records the QML and JavaScript warnings and errors logged while it is
// installed (the tour fails on any), passing every message on.
class TourLog
{
public:
    static void install();
    static void uninstall();
    static QStringList problems();
    static void clear();
    // Whether a message is a QML warning or error.
    static bool isQmlProblem(int type, const char *category, const QString &message);
};

// Runs a tour's steps in order, saving DIR/NN-name.png after each.
class TourRunner : public QObject
{
    Q_OBJECT
public:
    TourRunner(Tour &tour, QQuickWindow *window, const QString &directory,
               QObject *parent = nullptr);

    void start();
    // 0 when every step ran, every picture was written and nothing in QML
    // complained; 1 otherwise.
    int exitCode() const;
    QStringList writtenFiles() const { return m_written; }
    QStringList errors() const;

signals:
    void finished(int exitCode);

private:
    void runNext();
    void capture();

    Tour &m_tour;
    QPointer<QQuickWindow> m_window;
    QString m_directory;
    int m_index = -1;
    QStringList m_written;
    QStringList m_errors;
};
