#include "lists/RegionSearchScreen.h"

#include "lists/ListRules.h"
#include "services/Log.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"
#include "vocabulary/Vocabulary.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {
const QString FavouritesScreenName = u"FavouritesScreen"_s;
} // namespace

RegionSearchScreen::RegionSearchScreen(Services &services, const QString &className,
                                       const QString &qmlModule, MenuLabels labels,
                                       const QString &titleKey, QObject *parent)
    : RegionListScreen(services, className, qmlModule, labels, parent), m_titleKey(titleKey)
{
}

void RegionSearchScreen::setUp()
{
    setTitle(localizedText(m_titleKey));
    setRowEntrance(ListRules::FadeIn);
    setUpList();
    setUpSearchBar();
    regionSelect();
    // The favourites list, when the shell has it.
    if (services().factory.has(FavouritesScreenName)) {
        ButtonState favourites;
        favourites.title = u"\u2605"_s;
        setLeftBarButton(favourites, [this] {
            if (Screen *screen = services().factory.create(FavouritesScreenName, services())) {
                Navigator &navigator = services().navigator;
                const int tab = navigator.tabOf(this);
                navigator.pushOnTab(tab < 0 ? navigator.currentTab() : tab, screen);
            }
        });
    }
}

void RegionSearchScreen::refresh()
{
    const QString text = searchText();
    services().overlay.show(ListScreen::LoadingStatus);
    const QString client = this->client();
    const QString appId = AppID();
    sendLatest(
        searchRequest(text),
        [this, client, appId](const QJsonValue &document) {
            m_rootDataSource = document.toObject().value(u"data"_s);
            m_rowsClient = client;
            m_rowsAppId = appId;
            lowerOverlay();
            endRefreshing();
            reloadRows();
            playEntrance(entranceKindForReload());
        },
        [this](const HttpError &error) {
            qCInfo(lcCore).noquote() << u"Error: %1"_s.arg(error.message);
            endRefreshing();
            displayLoadFailure();
        });
}

void RegionSearchScreen::searchEdited(const QString &text)
{
    setSearchText(text);
    if (!text.isEmpty()) {
        refresh();
        setShowsCancelButton(true);
    } else {
        setShowsCancelButton(false);
    }
}

void RegionSearchScreen::searchCancelled()
{
    setSearchText(QString());
    setShowsCancelButton(false);
    supersedeRequests();
    services().overlay.dismiss();
    endRefreshing();
    clearRows();
}

void RegionSearchScreen::clearRows()
{
    m_rootDataSource = QJsonValue(QJsonValue::Undefined);
    reloadRows();
}

int RegionSearchScreen::rowCount() const
{
    return m_rootDataSource.isArray() ? int(m_rootDataSource.toArray().size()) : 0;
}

QJsonObject RegionSearchScreen::record(int row) const
{
    // An index out of range, or data that is not an array, gives an empty object.
    return m_rootDataSource.toArray().at(row).toObject();
}

void RegionSearchScreen::reloadRows()
{
    m_shimmerTextSearch.clear();
    ++m_rowsRevision;
    QList<ShowCell> cells;
    for (int row = 0; row < rowCount(); ++row)
        cells.append(cellAt(row));
    m_rows.setRows(cells);
    emit rowsChanged();
}

bool RegionSearchScreen::highlight(LabelState &label, const QString &name, int fontSize) const
{
    // Searching "abc" matches the name "ABC" but not "ABCD". Without a match the label is left
    // unchanged.
    if (!ListRules::isExactMatch(name, searchText()))
        return false;
    label.fontFamily = Vocabulary::BoldFontFamily;
    label.fontSize = fontSize;
    label.shimmer = true;
    m_shimmerTextSearch = name.toUpper();
    return true;
}
