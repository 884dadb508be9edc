#include "services/ProgressOverlay.h"

#include <algorithm>

namespace {
// How long a success mark stays before it fades by itself.
constexpr int SuccessDisplayMs = 1500;
} // namespace

ProgressOverlay::ProgressOverlay(QObject *parent) : QObject(parent)
{
    m_dismissTimer.setSingleShot(true);
    connect(&m_dismissTimer, &QTimer::timeout, this, &ProgressOverlay::dismiss);
    m_cancelTimer.setSingleShot(true);
    connect(&m_cancelTimer, &QTimer::timeout, this, [this] {
        if (!m_visible || m_success)
            return;
        m_cancelable = true;
        emit changed();
    });
}

void ProgressOverlay::startWaiting()
{
    // Repeated updates don't restart the wait: with a delay of 4000 ms, a show() at 0 and a
    // showProgress() at 3000 still offer Cancel at 4000.
    if (!m_cancelable && !m_cancelTimer.isActive())
        m_cancelTimer.start(m_cancelDelayMs);
}

void ProgressOverlay::cancel()
{
    if (!m_visible || m_success)
        return;
    const int shown = m_shown;
    m_givingUp = true;
    emit cancelRequested();
    m_givingUp = false;
    // A screen that put it up again on the failure (a new request) keeps it.
    if (m_shown == shown)
        dismiss();
}

void ProgressOverlay::show(const QString &status)
{
    // A dismissal still pending from an earlier success mark or dismissAfter() would otherwise
    // take down this new showing.
    m_dismissTimer.stop();
    m_visible = true;
    m_status = status;
    m_hasProgress = false;
    m_progress = 0;
    m_success = false;
    ++m_shown;
    startWaiting();
    emit changed();
}

void ProgressOverlay::showProgress(qreal fraction, const QString &status)
{
    m_dismissTimer.stop();
    m_visible = true;
    m_status = status;
    m_hasProgress = true;
    // NaN must be replaced first, as std::clamp would let it through; 1.4 becomes 1 and -0.2
    // becomes 0.
    m_progress = std::clamp<qreal>(qIsNaN(fraction) ? 0 : fraction, 0, 1);
    m_success = false;
    ++m_shown;
    startWaiting();
    emit changed();
}

void ProgressOverlay::showSuccess(const QString &status)
{
    m_visible = true;
    m_status = status;
    m_hasProgress = false;
    m_progress = 0;
    m_success = true;
    m_cancelTimer.stop();
    m_cancelable = false;
    emit changed();
    m_dismissTimer.start(SuccessDisplayMs);
}

void ProgressOverlay::dismiss()
{
    m_dismissTimer.stop();
    m_cancelTimer.stop();
    // Already at rest: no signal, so repeated calls cause no needless updates.
    if (!m_visible && !m_success && !m_hasProgress && m_status.isEmpty() && !m_cancelable)
        return;
    m_cancelable = false;
    m_visible = false;
    m_status.clear();
    m_hasProgress = false;
    m_progress = 0;
    m_success = false;
    emit changed();
}

void ProgressOverlay::dismissAfter(int milliseconds)
{
    // Zero or less dismisses at once; otherwise a new delay replaces one already running.
    if (milliseconds <= 0) {
        dismiss();
        return;
    }
    m_dismissTimer.start(milliseconds);
}

void ProgressOverlay::setBackgroundColor(const QColor &c)
{
    if (m_background == c)
        return;
    m_background = c;
    emit changed();
}

void ProgressOverlay::setForegroundColor(const QColor &c)
{
    if (m_foreground == c)
        return;
    m_foreground = c;
    emit changed();
}
