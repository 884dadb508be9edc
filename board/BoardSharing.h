#pragma once

#include "BoardShare.h"

#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QTimer;
class Screen;
class Services;

// How the board leaves the program: as text or CSV on the clipboard, as a
// saved picture or as its link, offered by one menu. What the last share did
// stays on screen for a few seconds.
class BoardSharing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the comparison board")
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
public:
    // How long what the last share did stays on screen, in milliseconds.
    static constexpr int StatusTime = 4000;

    // The board as the share forms write it out, and its link.
    using Snapshot = std::function<BoardSnapshot()>;
    using Link = std::function<QString()>;

    BoardSharing(Services &services, Screen &screen, Snapshot snapshot, Link link);

    QString status() const { return m_status; }
    // The menu of the four forms, beside anchor or else under the bar's button.
    Q_INVOKABLE void presentMenu(const QRectF &anchor = {});
    Q_INVOKABLE void copyText();
    Q_INVOKABLE void copyCsv();
    Q_INVOKABLE void savePicture();
    Q_INVOKABLE void copyLink();

signals:
    void statusChanged();

private:
    void setStatus(const QString &text);

    Services &m_services;
    Screen &m_screen;
    Snapshot m_snapshot;
    Link m_link;
    QString m_status;
    QTimer *m_statusTimer = nullptr;
};
