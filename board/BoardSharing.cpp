// The board's share forms and what the last one did.
#include "BoardSharing.h"

#include "services/MenuPresenter.h"
#include "services/Services.h"
#include "services/SystemServices.h"
#include "ui/Screen.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

BoardSharing::BoardSharing(Services &services, Screen &screen, Snapshot snapshot, Link link)
    : QObject(&screen), m_services(services), m_screen(screen), m_snapshot(std::move(snapshot)),
      m_link(std::move(link))
{
    m_statusTimer = new QTimer(this);
    m_statusTimer->setSingleShot(true);
    m_statusTimer->setInterval(StatusTime);
    connect(m_statusTimer, &QTimer::timeout, this, [this] { setStatus({}); });
}

void BoardSharing::setStatus(const QString &text)
{
    m_status = text;
    // What a share did goes after a few seconds.
    if (text.isEmpty())
        m_statusTimer->stop();
    else
        m_statusTimer->start();
    emit statusChanged();
}

void BoardSharing::presentMenu(const QRectF &anchor)
{
    MenuPresenter::Request request;
    QPointer<BoardSharing> self(this);
    const auto item = [self](const QString &text, void (BoardSharing::*action)()) {
        return MenuItem{text, QString(), [self, action] {
                            if (self)
                                (self.data()->*action)();
                        }};
    };
    request.items = {item(m_screen.localizedText(u"Copy as text"_s), &BoardSharing::copyText),
                     item(m_screen.localizedText(u"Copy as CSV"_s), &BoardSharing::copyCsv),
                     item(m_screen.localizedText(u"Save as picture"_s), &BoardSharing::savePicture),
                     item(m_screen.localizedText(u"Copy link"_s), &BoardSharing::copyLink)};
    request.alignment = MenuPresenter::Right;
    request.anchor = anchor.isEmpty() ? MenuPresenter::NavigationBar : MenuPresenter::Button;
    request.anchorRect = anchor;
    request.owner = &m_screen;
    m_services.menus.present(std::move(request));
}

void BoardSharing::copyText()
{
    m_services.system.copyToClipboard(BoardShare::text(m_snapshot()));
    setStatus(m_screen.localizedText(u"The board is on the clipboard as text."_s));
}

void BoardSharing::copyCsv()
{
    m_services.system.copyToClipboard(BoardShare::csv(m_snapshot()), u"text/csv"_s);
    setStatus(m_screen.localizedText(u"The board is on the clipboard as CSV."_s));
}

void BoardSharing::savePicture()
{
    const QString path = m_services.system.savePicture(BoardShare::picture(m_snapshot()), u"ironvale-board"_s);
    if (path.isEmpty())
        setStatus(m_screen.localizedText(u"The picture could not be saved."_s));
    else
        setStatus(m_screen.localizedText(u"The picture is saved as %1"_s).arg(path));
}

void BoardSharing::copyLink()
{
    m_services.system.copyToClipboard(m_link());
    setStatus(m_screen.localizedText(u"The board's link is on the clipboard."_s));
}
