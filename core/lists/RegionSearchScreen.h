#pragma once

#include "lists/CellRows.h"
#include "lists/RegionListScreen.h"
#include "ui/ShowCell.h"

#include <QJsonObject>
#include <QJsonValue>

// A search by name on the chosen region (the player and clan searches): every
// change of a non-empty search text sends one request and the list shows the
// `data` array of the latest answer.
//
// Subclasses give the request (searchRequest), the rows (cellAt, from
// record(row)) and the tap (tapRow). Everything else is here:
//   - setUp: title localizedText(titleKey), entrance kind 2, list and
//     search bar set-up, then regionSelect(), which runs the first search with
//     the empty text;
//   - refresh(): overlay "Loading...", the request; on success `data` (absent
//     when the answer has none) becomes the rows, which keep the region pair of
//     that answer (rowsClient / rowsAppID); on failure "Error: …" is logged and
//     the common failure alert shows, the rows stay;
//   - searchEdited: non-empty text searches and shows Cancel; the
//     empty text hides Cancel and sends nothing;
//   - searchCancelled: empty text, requests in flight superseded,
//     rows cleared without a request (a subclass may search instead);
//   - the exact-match highlight (highlight); rows take ListRules::rowTint.
class RegionSearchScreen : public RegionListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(int rowsRevision READ rowsRevision NOTIFY rowsChanged)
    // The rows as a list model, built from cellAt after every change of the rows.
    Q_PROPERTY(CellRows *rows READ rows CONSTANT)
    Q_PROPERTY(qreal rowHeight READ rowHeight CONSTANT)
public:
    RegionSearchScreen(Services &services, const QString &className, const QString &qmlModule,
                       MenuLabels labels, const QString &titleKey, QObject *parent = nullptr);

    void setUp() override;
    void refresh() override;

    Q_INVOKABLE void searchEdited(const QString &text) override;
    Q_INVOKABLE void searchCancelled() override;

    // The rows: `data` of the latest successful answer, or absent.
    QJsonValue rootDataSource() const { return m_rootDataSource; }
    int rowCount() const;
    // Element `row` of the rows (an empty object when it is not an object).
    QJsonObject record(int row) const;
    QString rowsClient() const { return m_rowsClient; }
    QString rowsAppID() const { return m_rowsAppId; }
    int rowsRevision() const { return m_rowsRevision; }
    CellRows *rows() { return &m_rows; }
    virtual qreal rowHeight() const = 0;

    Q_INVOKABLE virtual ShowCell cellAt(int row) const = 0;
    Q_INVOKABLE virtual void tapRow(int row) = 0;

    // Turns the shimmer off and builds every row's cell again (from cellAt).
    void reloadRows();
    // Upper-cased name of the row highlighted last (empty when none).
    QString shimmerTextSearch() const { return m_shimmerTextSearch; }

signals:
    void rowsChanged();

protected:
    virtual HttpRequest searchRequest(const QString &text) const = 0;
    // The entrance kind of the rows after an answer: rowEntrance().
    virtual int entranceKindForReload() { return rowEntrance(); }
    // The exact-match highlight: when `name` equals the search text ignoring
    // case, the label shimmers in "GravenCondCBold" at `fontSize`.
    bool highlight(LabelState &label, const QString &name, int fontSize) const;
    // Clears the rows (Cancel) and redraws.
    void clearRows();

private:
    QJsonValue m_rootDataSource = QJsonValue(QJsonValue::Undefined);
    QString m_titleKey;
    QString m_rowsClient;
    QString m_rowsAppId;
    int m_rowsRevision = 0;
    CellRows m_rows;
    mutable QString m_shimmerTextSearch;
};
