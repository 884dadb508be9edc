#include "lists/GroupedListScreen.h"

#include "json/Json.h"
#include "lists/ListRules.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcLists, "ironvale.lists")

GroupedListScreen::GroupedListScreen(Services &services, const QString &className,
                                     const QString &qmlModule, Member member, QObject *parent,
                                     const QString &viewName)
    : ListScreen(services, className, qmlModule, parent, viewName), m_member(std::move(member)),
      m_model(new GroupedListModel(this))
{
}

void GroupedListScreen::setUp()
{
    setTitle(localizedText(m_member.titleKey));
    services().overlay.dismiss();
    setUpList();
    ButtonState refreshButton;
    refreshButton.title = u"\u21BB"_s; // the refresh symbol
    setRightBarButton(refreshButton, [this] { refresh(); });
    checkAndLoad();
}

// --- Loading -------------------------------------------------------------------

void GroupedListScreen::checkAndLoad()
{
    // An existing file is shown without asking the server; newer data then comes through the
    // refresh button or another call to refresh.
    if (services().cache.exists(m_member.cacheFile)) {
        qCInfo(lcLists).noquote() << u" load local "_s;
        if (loadLocalData() == DataCache::ReadStatus::Invalid)
            refresh(); // the unreadable file is gone: ask the server instead
        return;
    }
    qCInfo(lcLists).noquote() << u" reload"_s;
    refresh();
}

void GroupedListScreen::refresh()
{
    Load();
}

void GroupedListScreen::Load()
{
    // The overlay stays up until endLoading, so both callbacks below must reach it.
    services().overlay.show(localizedText(u"Loading..."_s));
    sendLatest(
        request(), [this](const QJsonValue &document) { onAnswer(document); },
        [this](const HttpError &error) { onFailure(error.message); });
}

void GroupedListScreen::onAnswer(const QJsonValue &document)
{
    const QJsonValue data = Json::at(document, u"data"_s);
    // An empty array still counts as an answer: it empties the list and is saved. Missing, null or
    // wrongly typed data leaves records unset.
    const std::optional<QList<QJsonObject>> records =
        Json::isPresent(data) ? recordsOf(data) : std::nullopt;
    if (!records) {
        // An API error envelope, or `data` of the wrong kind: nothing is written.
        QString message = Json::text(Json::at(document, u"error"_s, u"message"_s));
        if (message.isEmpty())
            message = u"the answer holds no usable data"_s;
        logFailure(message);
        // Tests the full record list rather than the visible rows, so a search without hits
        // doesn't trigger a reload from the file.
        if (m_rootDataSource.isEmpty())
            loadLocalData();
        endLoading();
        return;
    }
    processData(data);
    // Stores just the data member, not the whole answer, so loadLocalData can hand the stored
    // document straight to recordsOf.
    saveData(data);
    didReceiveAnswer(document.toObject());
    endLoading();
}

void GroupedListScreen::onFailure(const QString &message)
{
    logFailure(message);
    // Rows already on screen stay; an empty list falls back to the file.
    if (m_rootDataSource.isEmpty())
        loadLocalData();
    endLoading();
}

void GroupedListScreen::endLoading()
{
    if (requestsInFlight() > 0)
        return; // a newer load still runs: its overlay stays
    services().overlay.dismiss();
    endRefreshing();
}

void GroupedListScreen::logFailure(const QString &message) const
{
    qCInfo(lcLists).noquote() << u"Error: "_s + message;
}

// --- Data and cache ------------------------------------------------------------------

std::optional<QList<QJsonObject>> GroupedListScreen::recordsOf(const QJsonValue &data) const
{
    if (!data.isArray())
        return std::nullopt;
    QList<QJsonObject> records;
    for (const QJsonValue v : data.toArray()) {
        if (v.isObject())
            records.append(v.toObject());
    }
    return records;
}

void GroupedListScreen::processData(const QJsonValue &data)
{
    if (!Json::isPresent(data))
        return;
    const std::optional<QList<QJsonObject>> records = recordsOf(data);
    if (!records)
        return;
    m_rootDataSource = *records;
    // The whole list, whatever the search bar holds; the next keystroke filters again.
    setCategorized(groupIntoSections(m_rootDataSource));
    didProcessData();
}

void GroupedListScreen::didProcessData()
{
    reloadData();
    playEntrance();
}

void GroupedListScreen::saveData(const QJsonValue &data)
{
    services().cache.save(m_member.cacheFile, data);
}

DataCache::ReadStatus GroupedListScreen::loadLocalData()
{
    // The status returned tells the caller what to do next. checkAndLoad asks the server on
    // Invalid, while the failure paths ignore it, so a bad file can't start a loop of requests.
    const DataCache::ReadResult stored = services().cache.load(m_member.cacheFile);
    DataCache::ReadStatus status = stored.status;
    if (stored.ok()) {
        if (recordsOf(stored.document))
            processData(stored.document);
        else
            status = DataCache::ReadStatus::Invalid; // not a list this screen can show
    }
    // Deleting the unreadable file makes the next checkAndLoad go to the server instead of finding
    // it again.
    if (status == DataCache::ReadStatus::Invalid)
        removeOldDatFiles();
    endLoading();
    return status;
}

void GroupedListScreen::removeOldDatFiles()
{
    services().cache.remove(m_member.cacheFile);
}

QString GroupedListScreen::getLocalFile() const
{
    return services().cache.path(m_member.cacheFile);
}

// --- Grouping and search ------------------------------------------------------------

GroupedListScreen::Sections
GroupedListScreen::groupIntoSections(const QList<QJsonObject> &records) const
{
    Sections sections;
    for (const QJsonObject &record : records)
        sections[Json::text(record.value(u"section"_s))].append(record);
    return sections;
}

bool GroupedListScreen::matches(const QJsonObject &record, const QString &text, int kind) const
{
    // Folded once here rather than for each field. Only string fields can match; a number is
    // passed over even if its digits equal the text.
    const QString needle = TextFold::fold(text);
    for (const QString &field : searchFields(kind)) {
        const QJsonValue v = record.value(field);
        if (v.isString() && TextFold::fold(v.toString()).contains(needle))
            return true;
    }
    return false;
}

void GroupedListScreen::filterWithString(const QString &text, int kind)
{
    if (text.isEmpty()) {
        setCategorized(groupIntoSections(m_rootDataSource));
        reloadData();
        return;
    }
    QList<QJsonObject> found;
    for (const QJsonObject &record : std::as_const(m_rootDataSource)) {
        if (matches(record, text, kind))
            found.append(record);
    }
    setCategorized(groupIntoSections(found));
    reloadData();
    playEntrance();
}

void GroupedListScreen::updateSearchResultsForSearchController(const QString &text)
{
    setSearchText(text);
    filterWithString(text, m_member.searchKind);
}

void GroupedListScreen::searchEdited(const QString &text)
{
    updateSearchResultsForSearchController(text);
}

void GroupedListScreen::searchCancelled()
{
    updateSearchResultsForSearchController(QString());
}

// --- Table ---------------------------------------------------------------------------

QString GroupedListScreen::sectionTitle(const QString &key) const
{
    QString title = localizedText(key);
    if (!title.isEmpty())
        title[0] = title.at(0).toUpper();
    return title;
}

void GroupedListScreen::setCategorized(const Sections &sections)
{
    m_categorized = sections;
}

void GroupedListScreen::reloadData()
{
    const qreal height = m_member.rowHeight;
    // The builder runs during this call. Height and tint are set after cellForRecord, so they
    // replace whatever it chose; the tint goes by the index within the section and so starts over
    // in each one.
    m_model->setSections(m_categorized, [this, height](const QJsonObject &record, int rowInSection) {
        ShowCell cell = cellForRecord(record);
        cell.height = height;
        cell.backgroundColor = ListRules::rowTint(rowInSection);
        return cell;
    });
    // Emitted after the model reset has ended, so listeners can already query the new rows.
    emit rowsChanged();
}

void GroupedListScreen::playEntrance()
{
    QMetaObject::invokeMethod(
        this, [this] { emit rowAnimationRequested(rowEntrance()); },
        Qt::QueuedConnection);
}

void GroupedListScreen::tapRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    didSelectRecord(m_model->row(row).record);
}

QJsonObject GroupedListScreen::record(int section, int row) const
{
    // The flat row is -1 for a pair out of range, which gives an empty object; cell does the same
    // with a default cell.
    const int flat = m_model->flatRow(section, row);
    return flat < 0 ? QJsonObject() : m_model->row(flat).record;
}

ShowCell GroupedListScreen::cell(int section, int row) const
{
    const int flat = m_model->flatRow(section, row);
    return flat < 0 ? ShowCell() : m_model->row(flat).cell;
}

QString GroupedListScreen::pullTitle() const
{
    return localizedText(u"Loading\u2026"_s);
}
