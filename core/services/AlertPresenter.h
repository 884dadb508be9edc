#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

struct AlertButton
{
    enum Style { Default = 0, Cancel = 1, Destructive = 2 };
    QString title;
    Style style = Default;
    std::function<void()> handler; // runs after the alert closes; may be empty
};

struct AlertRequest
{
    enum Style { Alert = 0, ActionSheet = 1 };
    QString title;
    QString message;
    QList<AlertButton> buttons;
    Style style = Alert;
    QColor tint;                 // invalid: the host's default
    QPointer<QObject> presenter; // the screen it is presented on
};

// Queue of alerts; AlertHost.qml shows the first. Tests press buttons by index.
class AlertPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(bool showing READ isShowing NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QStringList buttonTitles READ buttonTitles NOTIFY changed)
    Q_PROPERTY(int style READ style NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(int pending READ pending NOTIFY changed)
public:
    explicit AlertPresenter(QObject *parent = nullptr);

    void present(AlertRequest alert);
    // The plain message alert: `title`, `message` and one button `button`
    // (its `handler` runs after it closes), on the screen `presenter`.
    void presentMessage(const QString &title, const QString &message, const QString &button,
                        QObject *presenter, std::function<void()> handler = {});
    // Presses button `index` of the alert on screen: closes it, runs the handler,
    // shows the next queued alert. Out-of-range indexes are ignored.
    Q_INVOKABLE void press(int index);
    // Closes the alert on screen without a handler (an alert without buttons).
    Q_INVOKABLE void dismissCurrent();

    bool isShowing() const { return !m_queue.isEmpty(); }
    const AlertRequest *current() const { return m_queue.isEmpty() ? nullptr : &m_queue.first(); }
    QString title() const;
    QString message() const;
    QStringList buttonTitles() const;
    int style() const;
    QColor tint() const;
    int pending() const { return int(m_queue.size()); }
    // Every alert presented so far (tests read what was shown).
    const QList<AlertRequest> &history() const { return m_history; }
    void clearHistory() { m_history.clear(); }

signals:
    void changed();

private:
    QList<AlertRequest> m_queue;
    QList<AlertRequest> m_history;
};
