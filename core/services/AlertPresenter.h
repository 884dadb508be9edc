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
    // The buttons the keyboard presses: Enter the default one, Esc the cancel
    // one (-1: the alert has no buttons, and Esc closes it).
    Q_PROPERTY(int defaultButton READ defaultButton NOTIFY changed)
    Q_PROPERTY(int cancelButton READ cancelButton NOTIFY changed)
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
    // Esc: presses the cancel button of the alert on screen, or closes an
    // alert without buttons.
    Q_INVOKABLE void cancelCurrent();
    // While the user gives up what the progress overlay waits for, the
    // failures that follow are no news to them: alerts presented in that time
    // are dropped (and kept out of the history).
    void beginQuiet() { ++m_quiet; }
    void endQuiet() { --m_quiet; }

    bool isShowing() const { return !m_queue.isEmpty(); }
    const AlertRequest *current() const { return m_queue.isEmpty() ? nullptr : &m_queue.first(); }
    QString title() const;
    QString message() const;
    QStringList buttonTitles() const;
    int style() const;
    QColor tint() const;
    int pending() const { return int(m_queue.size()); }
    // The last button that is not of the cancel style (with two side by side,
    // the bold one), else the first; -1 without buttons.
    int defaultButton() const;
    // The button of the cancel style, else the only or the last one; -1 without buttons.
    int cancelButton() const;
    // Every alert presented so far (tests read what was shown).
    const QList<AlertRequest> &history() const { return m_history; }
    void clearHistory() { m_history.clear(); }

signals:
    void changed();

private:
    QList<AlertRequest> m_queue;
    QList<AlertRequest> m_history;
    int m_quiet = 0;
};
