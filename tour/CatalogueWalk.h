#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QQuickItem;
class QQuickWindow;
class Services;

// The walk bench_memory measures (IRONVALE_MEMORY_WALK set): the catalogue tab
// opened, its grid scrolled from end to end with every picture on screen
// loaded, then ten vehicle profiles opened one after another. It prints on
// standard output "walk pictures BYTES" (the most bytes of decoded pictures on
// screen at once), then "walk done" (or "walk failed: why"), and waits there so
// that the bench can read the process's peak memory.
class CatalogueWalk : public QObject
{
    Q_OBJECT
public:
    static bool isAsked();

    CatalogueWalk(Services &services, QQuickWindow *window, QObject *parent = nullptr);
    void start();

private:
    enum class Phase { OpenTab, Scroll, OpenProfile, CloseProfile, Done };
    void tick();
    void finish(const char *failure = nullptr);
    // The visible pictures inside the window under `root`: how many still load,
    // and the bytes of those decoded.
    void countPictures(QQuickItem *root, int *loading, qint64 *bytes) const;
    QQuickItem *grid() const;

    Services &m_services;
    QPointer<QQuickWindow> m_window;
    QTimer m_timer;
    Phase m_phase = Phase::OpenTab;
    int m_tab = -1;
    int m_waited = 0;   // ticks spent on the current step
    int m_profile = 0;  // profiles opened so far
    qint64 m_mostPictureBytes = 0;
};
