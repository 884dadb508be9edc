#include "lists/ListScreen.h"

#include "services/AlertPresenter.h"
#include "services/Log.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

ListScreen::ListScreen(Services &services, const QString &className, const QString &qmlModule,
                       QObject *parent, const QString &viewName)
    : Screen(services, className, qmlModule, parent, viewName)
{
}

ListScreen::~ListScreen()
{
    // Answers to a closed screen are dropped by the client: nothing else would
    // take the window-blocking overlay down.
    if (m_inFlight > 0 && services().overlay.raiseCount() == m_overlayRaise)
        services().overlay.dismiss();
}

void ListScreen::setUpList()
{
    m_listSetUp = true;
    ProgressOverlay &overlay = services().overlay;
    if (overlay.isVisible())
        overlay.dismiss();
    overlay.setBackgroundColor(QColor(Qt::transparent));
    overlay.setForegroundColor(QColor(Qt::white));
    emit listSetupChanged();
    emit backgroundChanged();
}

void ListScreen::setUpSearchBar()
{
    m_hasSearchBar = true;
    m_searchText.clear();
    m_showsCancel = false;
    emit listSetupChanged();
    emit searchTextChanged();
}

void ListScreen::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void ListScreen::setShowsCancelButton(bool shows)
{
    if (m_showsCancel == shows)
        return;
    m_showsCancel = shows;
    emit searchTextChanged();
}

void ListScreen::pullToRefresh()
{
    // Raised before refresh() so that a load ending at once still finds the flag to clear. Pulling
    // again while it is set sends another request without a second signal.
    if (!m_refreshing) {
        m_refreshing = true;
        emit refreshingChanged();
    }
    refresh();
}

void ListScreen::endRefreshing()
{
    if (!m_refreshing)
        return;
    m_refreshing = false;
    emit refreshingChanged();
}

void ListScreen::playEntrance(int kind)
{
    m_entranceKind = kind;
    ++m_entranceRevision;
    emit entranceRequested();
}

QString ListScreen::background() const
{
    return m_listSetUp ? Screen::background() : QString();
}

void ListScreen::showFailureAlert(const QString &title, const QString &message)
{
    services().overlay.dismiss();
    services().alerts.presentMessage(title, message, localizedText(u"Dismiss"_s), this, [] {
        qCInfo(lcCore).noquote() << u"User chose to cancel"_s;
    });
}

void ListScreen::displayLoadFailure()
{
    showFailureAlert(localizedText(u"Error"_s), localizedText(u"Can not load data"_s));
}

void ListScreen::sendLatest(const HttpRequest &request, HttpClient::Success onSuccess,
                            HttpClient::Failure onFailure, int channel)
{
    const LatestRequest::Ticket ticket = m_latest[channel].next();
    ++m_inFlight;
    m_awaited.insert(channel);
    if (services().overlay.isVisible())
        m_overlayRaise = services().overlay.raiseCount();
    // Whether the answer still applies; a dropped one takes the overlay down
    // when it was the last one out.
    auto settle = [this, ticket, channel] {
        --m_inFlight;
        if (m_latest[channel].isCurrent(ticket)) {
            m_awaited.remove(channel);
            return true;
        }
        lowerOverlay();
        if (m_inFlight == 0)
            endRefreshing();
        return false;
    };
    services().http.send(
        request, this,
        [settle, onSuccess = std::move(onSuccess)](const QJsonValue &document) {
            if (settle())
                onSuccess(document);
        },
        [settle, onFailure = std::move(onFailure)](const HttpError &error) {
            if (settle())
                onFailure(error);
        });
}

void ListScreen::lowerOverlay()
{
    if (m_awaited.isEmpty() && services().overlay.raiseCount() == m_overlayRaise)
        services().overlay.dismiss();
}

void ListScreen::supersedeRequests()
{
    for (LatestRequest &latest : m_latest)
        latest.supersede();
    m_awaited.clear();
}
