#include "services/AlertPresenter.h"

AlertPresenter::AlertPresenter(QObject *parent) : QObject(parent) {}

void AlertPresenter::present(AlertRequest alert)
{
    if (m_quiet > 0)
        return;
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

void AlertPresenter::cancelCurrent()
{
    const int index = cancelButton();
    if (index < 0)
        dismissCurrent();
    else
        press(index);
}

int AlertPresenter::defaultButton() const
{
    if (m_queue.isEmpty() || m_queue.first().buttons.isEmpty())
        return -1;
    const QList<AlertButton> &buttons = m_queue.first().buttons;
    for (qsizetype i = buttons.size() - 1; i >= 0; --i) {
        if (buttons.at(i).style != AlertButton::Cancel)
            return int(i);
    }
    return 0;
}

int AlertPresenter::cancelButton() const
{
    if (m_queue.isEmpty() || m_queue.first().buttons.isEmpty())
        return -1;
    const QList<AlertButton> &buttons = m_queue.first().buttons;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i).style == AlertButton::Cancel)
            return int(i);
    }
    return int(buttons.size() - 1);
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
