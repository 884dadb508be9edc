#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The progress overlay (ProgressHud.qml draws it): status text, an optional
// progress fraction, a success mark, dismissal now or after a delay. It blocks
// the whole window, so it has a way out: Esc at any time, or the Cancel button
// it offers once it has been waiting a few seconds. Either asks for the
// requests in flight to be abandoned (they fail as past their time limit) and
// takes the overlay down.
class ProgressOverlay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(bool hasProgress READ hasProgress NOTIFY changed)
    Q_PROPERTY(bool success READ isSuccess NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY changed)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor NOTIFY changed)
    Q_PROPERTY(bool cancelable READ isCancelable NOTIFY changed)
public:
    // How long the overlay waits before it offers Cancel.
    static constexpr int CancelDelayMs = 4000;

    explicit ProgressOverlay(QObject *parent = nullptr);

    void show(const QString &status = {});
    void showProgress(qreal fraction, const QString &status);
    void showSuccess(const QString &status = {});
    Q_INVOKABLE void dismiss();
    void dismissAfter(int milliseconds);
    // Esc or Cancel: while waiting (not on a success mark), emits
    // cancelRequested and then dismisses, whether or not anything answered it.
    Q_INVOKABLE void cancel();
    void setCancelDelay(int milliseconds) { m_cancelDelayMs = milliseconds; }
    void setBackgroundColor(const QColor &c);
    void setForegroundColor(const QColor &c);

    bool isVisible() const { return m_visible; }
    QString status() const { return m_status; }
    qreal progress() const { return m_progress; }
    bool hasProgress() const { return m_hasProgress; }
    bool isSuccess() const { return m_success; }
    QColor backgroundColor() const { return m_background; }
    QColor foregroundColor() const { return m_foreground; }
    bool isDismissPending() const { return m_dismissTimer.isActive(); }
    bool isCancelable() const { return m_cancelable; }
    // How many times it was put up (show, showProgress): tells whoever put it
    // up whether someone else has since.
    int raiseCount() const { return m_shown; }
    // True while cancelRequested runs: what fails now, fails because the user
    // gave it up, and tells them nothing new.
    bool isGivingUp() const { return m_givingUp; }

signals:
    void changed();
    void cancelRequested();

private:
    bool m_visible = false;
    QString m_status;
    qreal m_progress = 0;
    bool m_hasProgress = false;
    bool m_success = false;
    QColor m_background = QColor(0, 0, 0, 200);
    QColor m_foreground = QColor(Qt::white);
    bool m_cancelable = false;
    bool m_givingUp = false;
    int m_shown = 0; // counts show() and showProgress()
    int m_cancelDelayMs = CancelDelayMs;
    QTimer m_dismissTimer;
    QTimer m_cancelTimer;
    // Starts the wait for Cancel unless it is already running or over.
    void startWaiting();
};
