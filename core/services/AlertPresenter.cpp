/*
 * Keeps alerts in a first-in, first-out queue whose head is the one on screen, and answers the
 * display getters from that head, with empty or default values when the queue is empty. Presenting
 * appends at the end; press and dismissCurrent remove the head, which brings the next alert up,
 * and each change of the queue emits changed().
 */
#include "services/AlertPresenter.h"

AlertPresenter::AlertPresenter(QObject *parent) : QObject(parent) {}

void AlertPresenter::present(AlertRequest alert)
{
    // Copied before the move below empties `alert`; the history keeps its entry after the alert
    // closes.
    m_history.append(alert);
    m_queue.append(std::move(alert));
    emit changed();
}

void AlertPresenter::presentMessage(const QString &title, const QString &message,
                                    const QString &button, QObject *presenter,
                                    std::function<void()> handler)
{
    AlertRequest alert;
    alert.title = title;
    alert.message = message;
    alert.buttons.append(AlertButton{button, AlertButton::Default, std::move(handler)});
    alert.presenter = presenter;
    present(std::move(alert));
}

void AlertPresenter::press(int index)
{
    if (m_queue.isEmpty())
        return;
    const AlertRequest &shown = m_queue.first();
    if (index < 0 || index >= shown.buttons.size())
        return;
    // Close first: the handler may present the next alert itself.
    const std::function<void()> handler = shown.buttons.at(index).handler;
    // `shown` refers into the queue and dangles from here on, hence the copy of the handler taken
    // above.
    m_queue.removeFirst();
    emit changed();
    if (handler)
        handler();
}

void AlertPresenter::dismissCurrent()
{
    if (m_queue.isEmpty())
        return;
    m_queue.removeFirst();
    emit changed();
}

QString AlertPresenter::title() const
{
    return m_queue.isEmpty() ? QString() : m_queue.first().title;
}

QString AlertPresenter::message() const
{
    return m_queue.isEmpty() ? QString() : m_queue.first().message;
}

QStringList AlertPresenter::buttonTitles() const
{
    QStringList titles;
    if (!m_queue.isEmpty()) {
        for (const AlertButton &button : m_queue.first().buttons)
            titles.append(button.title);
    }
    return titles;
}

int AlertPresenter::style() const
{
    return m_queue.isEmpty() ? int(AlertRequest::Alert) : int(m_queue.first().style);
}

QColor AlertPresenter::tint() const
{
    return m_queue.isEmpty() ? QColor() : m_queue.first().tint;
}
