#include "CatalogueWalk.h"

#include "CatalogueTour.h"
#include "CatalogueScreen.h"

#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
constexpr int TickMs = 50;
// 60000 / 50 gives 1200 ticks.
constexpr int StepLimitTicks = 60000 / TickMs; // no step waits longer than a minute
constexpr int Profiles = 10;

// A picture item's load state (QQuickImageBase::Status).
constexpr int PictureReady = 1;
constexpr int PictureLoading = 2;

QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// A hidden item ends the search below it, so a grid on a tab that is not showing is never
// returned. inherits() also accepts subclasses of the named class.
QQuickItem *findVisible(QQuickItem *item, const char *className)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->inherits(className))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findVisible(child, className))
            return found;
    }
    return nullptr;
}
} // namespace

bool CatalogueWalk::isAsked()
{
    // The variable counts as set even when its value is empty.
    return qEnvironmentVariableIsSet("IRONVALE_MEMORY_WALK");
}

CatalogueWalk::CatalogueWalk(Services &services, QQuickWindow *window, QObject *parent)
    : QObject(parent), m_services(services), m_window(window)
{
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &CatalogueWalk::tick);
}

void CatalogueWalk::start()
{
    m_timer.start();
}

QQuickItem *CatalogueWalk::grid() const
{
    if (!m_window)
        return nullptr;
    // With the catalogue on tab 2 the host is the item named "host2". If it is missing,
    // findVisible passes the null on.
    QQuickItem *host = findNamed(m_window->contentItem(), u"host"_s + QString::number(m_tab));
    return findVisible(host, "QQuickGridView");
}

// Adds to both counters without clearing them, so the caller must start them at zero.
void CatalogueWalk::countPictures(QQuickItem *root, int *loading, qint64 *bytes) const
{
    if (!root || !root->isVisible() || root->opacity() <= 0)
        return;
    if (root->inherits("QQuickImageBase")) {
        const QRectF shown = root->mapRectToScene(root->boundingRect())
                                 .intersected(QRectF(QPointF(0, 0), m_window->size()));
        // A picture partly inside the window counts with its full size, since all of it is
        // decoded.
        if (!shown.isEmpty()) {
            const int status = root->property("status").toInt();
            if (status == PictureLoading)
                ++*loading;
            else if (status == PictureReady)
                *bytes += qint64(root->implicitWidth()) * qint64(root->implicitHeight()) * 4;
        }
    }
    for (QQuickItem *child : root->childItems())
        countPictures(child, loading, bytes);
}

void CatalogueWalk::tick()
{
    if (!m_window)
        return finish("the window is gone");
    if (++m_waited > StepLimitTicks)
        return finish("a step did not settle within a minute");
    m_tab = tourCatalogueTab(m_services);
    if (m_tab < 0)
        return finish("no catalogue on any tab");
    if (m_waited == 1 && m_phase == Phase::OpenTab) {
        m_services.navigator.setCurrentTab(m_tab);
        m_services.navigator.popToRoot(m_tab);
    }
    CatalogueScreen *catalogue = tourCatalogue(m_services);
    if (!catalogue)
        return; // its container makes it once shown
    const bool busy = m_services.overlay.isVisible() && !m_services.overlay.isSuccess();
    int loading = 0;
    qint64 bytes = 0;
    countPictures(m_window->contentItem(), &loading, &bytes);
    m_mostPictureBytes = qMax(m_mostPictureBytes, bytes);
    const bool settled = !busy && loading == 0 && m_waited > 2;

    switch (m_phase) {
    case Phase::OpenTab:
        if (settled && catalogue->grid()->count() > 0 && grid()) {
            m_phase = Phase::Scroll;
            m_waited = 0;
        }
        return;
    case Phase::Scroll: {
        QQuickItem *view = grid();
        if (!view)
            return finish("the catalogue's grid is not shown");
        if (!settled)
            return;
        const qreal origin = view->property("originY").toReal();
        const qreal end = origin + view->property("contentHeight").toReal() - view->height();
        const qreal at = view->property("contentY").toReal();
        if (at >= end - 0.5) {
            m_phase = Phase::OpenProfile;
            m_waited = 0;
            return;
        }
        view->setProperty("contentY", qMin(end, at + view->height() * 0.8));
        m_waited = 0;
        return;
    }
    case Phase::OpenProfile:
        if (m_profile == Profiles) {
            m_phase = Phase::Done;
            return finish();
        }
        if (m_waited == 1) {
            catalogue->pick()->didSelectItem(m_profile * catalogue->grid()->count() / Profiles);
            ++m_profile;
        } else if (settled && m_waited > 10) {
            m_phase = Phase::CloseProfile;
            m_waited = 0;
        }
        return;
    case Phase::CloseProfile:
        if (m_waited == 1)
            m_services.navigator.popToRoot(m_tab);
        else if (settled) {
            m_phase = Phase::OpenProfile;
            m_waited = 0;
        }
        return;
    case Phase::Done:
        return;
    }
}

void CatalogueWalk::finish(const char *failure)
{
    m_timer.stop();
    std::printf("walk pictures %lld\n", static_cast<long long>(m_mostPictureBytes));
    if (failure)
        std::printf("walk failed: %s\n", failure);
    else
        std::printf("walk done\n");
    // The process keeps running after this, so the lines must be flushed for a reader on a pipe to
    // see them.
    std::fflush(stdout);
}
