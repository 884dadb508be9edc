#pragma once

#include "lists/LatestRequest.h"
#include "services/HttpClient.h"
#include "ui/Screen.h"

#include <QHash>
#include <QSet>
#include <QString>

// Base of the list screens (searches, profiles, details, catalogues of rows).
// It holds the state their views draw besides the rows themselves:
//   - the list set-up (`setUpList`): a black list until then, the
//     screen's `background` picture from then on;
//   - the search bar (`setUpSearchBar`): its text and Cancel button;
//   - pull to refresh: `refreshing`, the "Loading…" title, `pullToRefresh()`
//     from the view runs the screen's `refresh()`;
//   - the row entrance animation: `playEntrance(kind)` bumps
//     `entranceRevision` and the view animates the visible rows with `entranceKind`;
//   - requests whose answer applies only while it is the latest (`sendLatest`):
//     a superseded answer changes nothing, raises no alert, and dismisses the
//     progress overlay once nothing else of this screen is in flight; a screen
//     closed with a request in flight dismisses it too; neither dismisses an
//     overlay another screen has put up since (lowerOverlay);
//   - the common failure alert `showFailureAlert(title, message)`.
class ListScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool showsCancelButton READ showsCancelButton NOTIFY searchTextChanged)
    Q_PROPERTY(bool hasSearchBar READ hasSearchBar NOTIFY listSetupChanged)
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString refreshTitle READ refreshTitle CONSTANT)
    Q_PROPERTY(int entranceKind READ entranceKind NOTIFY entranceRequested)
    Q_PROPERTY(int entranceRevision READ entranceRevision NOTIFY entranceRequested)
    Q_PROPERTY(int rowEntrance READ rowEntrance CONSTANT)
public:
    // `viewName`: as for Screen (several screens can share one view).
    ListScreen(Services &services, const QString &className, const QString &qmlModule,
               QObject *parent = nullptr, const QString &viewName = {});
    ~ListScreen() override;

    static inline const QString LoadingStatus = QStringLiteral("Loading...");
    static inline const QString RefreshTitle = QStringLiteral("Loading\u2026");

    // List background, overlay dismissed and drawn clear with a white foreground.
    void setUpList();
    // The search bar becomes the list's header (empty text, no Cancel button).
    void setUpSearchBar();

    // Search bar state. The views forward edits and Cancel to the screen's own
    // operations; these only keep what the bar shows.
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool showsCancelButton() const { return m_showsCancel; }
    void setShowsCancelButton(bool shows);
    bool hasSearchBar() const { return m_hasSearchBar; }
    // What the search bar (ListSearchBar) forwards: every edit and Cancel. A
    // screen with a search bar gives them their meaning.
    Q_INVOKABLE virtual void searchEdited(const QString &text) {}
    Q_INVOKABLE virtual void searchCancelled() {}

    // Pull to refresh: the view calls pullToRefresh(); the screen's request
    // ends it with endRefreshing().
    Q_INVOKABLE void pullToRefresh();
    virtual void refresh() {}
    bool isRefreshing() const { return m_refreshing; }
    void endRefreshing();
    QString refreshTitle() const { return RefreshTitle; }

    // Row entrance animation of the visible rows, by kind (ListRules::EntranceKind).
    void playEntrance(int kind);
    int entranceKind() const { return m_entranceKind; }
    int entranceRevision() const { return m_entranceRevision; }
    // The kind a screen declares for its list (2, fade in, unless set).
    int rowEntrance() const { return m_rowEntrance; }
    void setRowEntrance(int kind) { m_rowEntrance = kind; }

    // Empty until the list is set up.
    QString background() const override;

    // The common failure alert: dismisses the overlay, then "Dismiss" only.
    void showFailureAlert(const QString &title, const QString &message);
    // showFailureAlert(localizedText("Error"), localizedText("Can not load data")).
    void displayLoadFailure();

    // Sends `request`; `onSuccess` / `onFailure` run only if no later request
    // on the same `channel` of this screen was sent and supersedeRequests() was
    // not called since. Requests that must not supersede each other (a loading
    // chain and a names request beside it) go on different channels.
    void sendLatest(const HttpRequest &request, HttpClient::Success onSuccess,
                    HttpClient::Failure onFailure, int channel = 0);
    // Cancel, region change: every answer in flight (on every channel) is
    // dropped when it comes.
    void supersedeRequests();
    int requestsInFlight() const { return m_inFlight; }
    // Takes the progress overlay down once no latest request of this screen
    // (on any channel) is in flight, unless another screen has put it up
    // since this one sent.
    void lowerOverlay();

signals:
    void listSetupChanged();
    void searchTextChanged();
    void refreshingChanged();
    void entranceRequested();

private:
    QString m_searchText;
    bool m_showsCancel = false;
    bool m_hasSearchBar = false;
    bool m_refreshing = false;
    bool m_listSetUp = false;
    int m_entranceKind = 2;
    int m_entranceRevision = 0;
    int m_rowEntrance = 2;
    int m_inFlight = 0;
    int m_overlayRaise = -1; // the overlay's raiseCount() up while this screen last sent
    QSet<int> m_awaited;     // channels whose latest request has not ended
    QHash<int, LatestRequest> m_latest;
};
