#pragma once

#include "cache/DataCache.h"
#include "lists/GroupedListModel.h"
#include "lists/ListScreen.h"
#include "services/HttpClient.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QLoggingCategory>
#include <QStringList>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcLists)

// The skeleton of the cached, sectioned, searchable list screens (achievement
// catalogue, news, forums, guides). A member screen supplies its title, cache
// file, request, how the answer's `data` becomes records, the searched fields
// of each search kind, the row height and cell, and the tap; everything else
// (cache first, refresh, grouping by `section`, search, row tint, entrance
// animation, the progress overlay) lives here, on the list machinery of
// ListScreen (background, search text, pull to refresh, latest request only).
//
// The stored file is only ever replaced whole by a newer answer: a refresh
// that fails, or an answer without usable `data`, leaves both the rows on
// screen and the file as they were. A file that cannot be decoded counts as
// no file: it is removed and the list is requested.
class GroupedListScreen : public ListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    // The table's rows, in section order (roles: GroupedListModel::Role).
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(int sectionCount READ sectionCount NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(qreal headerHeight READ headerHeight CONSTANT)
    Q_PROPERTY(QColor headerColor READ headerColor CONSTANT)
    Q_PROPERTY(QColor headerTextColor READ headerTextColor CONSTANT)
    Q_PROPERTY(QString pullTitle READ pullTitle CONSTANT)
public:
    using Sections = GroupedListModel::Sections;

    // What a member screen fixes at construction.
    struct Member
    {
        QString titleKey;  // localized for the title
        QString cacheFile; // e.g. DataCache::Achievements
        qreal rowHeight = 44;
        int searchKind = 0; // the search bar's condition kind
    };

    // `viewName`: as for Screen (several members can share one view).
    GroupedListScreen(Services &services, const QString &className, const QString &qmlModule,
                      Member member, QObject *parent = nullptr, const QString &viewName = {});

    void setUp() override;

    // Cache file present: loadLocalData (a corrupt one is removed and the list
    // requested); absent: refresh.
    Q_INVOKABLE void checkAndLoad();
    // A new request; what is shown and stored stays until its answer is in.
    // From the pull-to-refresh control (pullToRefresh) it spins until the load ends.
    Q_INVOKABLE void refresh() override;
    // Shows "Loading..." and sends the member's request; only the latest
    // load's answer is applied.
    void Load();
    // The `data` value becomes the whole list (whatever the search bar holds);
    // an absent or unusable value changes nothing.
    void processData(const QJsonValue &data);
    void saveData(const QJsonValue &data);
    // Reads the file into processData. NoFile and Invalid change nothing on
    // screen; an Invalid file is removed.
    DataCache::ReadStatus loadLocalData();
    void removeOldDatFiles();
    QString getLocalFile() const;

    // The plain grouping: records by the text form of `section`, list order kept.
    virtual Sections groupIntoSections(const QList<QJsonObject> &records) const;
    // Empty text: the whole list, no animation. Otherwise the records whose
    // searched field of `kind` contains the text, ignoring case and diacritics.
    void filterWithString(const QString &text, int kind);
    // The search bar's text changed.
    Q_INVOKABLE void updateSearchResultsForSearchController(const QString &text);
    Q_INVOKABLE void searchCancelled() override;
    void searchEdited(const QString &text) override;
    // A tap on the flat row `row` of `rows`.
    Q_INVOKABLE void tapRow(int row);
    // Asks the view to animate its visible rows in (on the next turn of the loop).
    void playEntrance();

    // Whether `record` satisfies search `kind` for `text`: the text (taken
    // literally) is contained in at least one searched field that is text.
    bool matches(const QJsonObject &record, const QString &text, int kind) const;

    // --- State ----------------------------------------------------------------
    const QList<QJsonObject> &rootDataSource() const { return m_rootDataSource; }
    const Sections &categorizedSourceData() const { return m_categorized; }
    QAbstractItemModel *rows() const { return m_model; }
    const GroupedListModel &model() const { return *m_model; }
    int sectionCount() const { return m_model->sectionCount(); }
    int rowCount() const { return m_model->rowCount(); }
    QStringList sectionTitles() const { return m_model->sectionTitles(); }
    // The header of a section: its key as the answer gives it ("guide",
    // "patch", "EU") in the table's words, with a capital first letter.
    Q_INVOKABLE QString sectionTitle(const QString &key) const;
    // The record and cell at (section, row); empty when out of range.
    QJsonObject record(int section, int row) const;
    ShowCell cell(int section, int row) const;
    qreal headerHeight() const { return 36; }
    QColor headerColor() const { return QColor(Qt::black); }
    QColor headerTextColor() const { return QColor(Qt::cyan); }
    qreal rowHeight() const { return m_member.rowHeight; }
    QString pullTitle() const;
    bool isLoading() const { return requestsInFlight() > 0; }

signals:
    void rowsChanged();
    // The view animates its visible rows in with this kind.
    void rowAnimationRequested(int kind);

protected:
    // --- What each member screen supplies ----------------------------------------
    virtual HttpRequest request() const = 0;
    // The records of the answer's `data`; nullopt when it is not the kind the
    // list takes (which makes the answer a failure). The default takes an
    // array, skipping elements that are not objects.
    virtual std::optional<QList<QJsonObject>> recordsOf(const QJsonValue &data) const;
    // Field names searched by condition `kind`.
    virtual QStringList searchFields(int kind) const = 0;
    // The row's contents (the tint is laid over it afterwards).
    virtual ShowCell cellForRecord(const QJsonObject &record) const = 0;
    virtual void didSelectRecord(const QJsonObject &record) = 0;
    // After fresh or stored data was processed: reload and animate. The
    // achievement catalogue applies its received filter here instead.
    virtual void didProcessData();
    // A whole successful answer, for the member's log lines.
    virtual void didReceiveAnswer(const QJsonObject &answer) { Q_UNUSED(answer) }
    // The member's request-failure line.
    virtual void logFailure(const QString &message) const;

    // Redraws the table from categorizedSourceData.
    void reloadData();
    void setCategorized(const Sections &sections);

private:
    void onAnswer(const QJsonValue &document);
    void onFailure(const QString &message);
    void endLoading();

    Member m_member;
    GroupedListModel *m_model = nullptr;
    QList<QJsonObject> m_rootDataSource;
    Sections m_categorized;
};
