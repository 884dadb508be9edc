#pragma once

#include "AppGalleryRows.h"
#include "BrowserScreen.h"
#include "lists/LatestRequest.h"
#include "ui/Screen.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

class Services;

// "More Apps": the maker's other programs as the store's search service
// lists them for its seller name (icon, name, seller, five stars), presented
// modally from the main menu and closed with "Done". Choosing a program opens
// its store page (the "store.product" address + its `trackId`) inside the
// gallery, in the in-app browser's web view; "Done" then closes the page.
//
// Rows come from the result objects actually present, each read from its own
// object. Icons are downloaded once per address and kept for the gallery's
// life, so a refresh that reorders the results keeps every icon on its program.
class AppGalleryScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screen factory")
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(QString pullTitle READ pullTitle CONSTANT)
    // The pull-to-refresh control spins and the network activity shows.
    Q_PROPERTY(bool indicatorsOn READ indicatorsOn NOTIFY indicatorsChanged)
    // The row shown selected (its store page is loading), or -1.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)
    // The open store page, or null.
    Q_PROPERTY(BrowserScreen *storePage READ storePage NOTIFY storePageChanged)
public:
    // Icons larger than this are not downloaded (bytes).
    static constexpr qint64 IconLimit = qint64(4) * 1024 * 1024;
    // The store page's first answer larger than this fails (bytes).
    static constexpr qint64 PageLimit = qint64(8) * 1024 * 1024;

    explicit AppGalleryScreen(Services &services, QObject *parent = nullptr);
    ~AppGalleryScreen() override;

    void setUp() override;

    // Sends the search (the pull-to-refresh action too); only the latest
    // search's answer is applied.
    Q_INVOKABLE void refresh();
    // "Done": closes the store page when one is open, else the gallery.
    Q_INVOKABLE void done();
    // Dismisses the gallery; answers still on their way change nothing.
    void close();
    // Starts or stops the list's refresh spinner (`indicatorsOn`).
    void update_indicators(bool on);
    // An alert on the gallery with "Dismiss".
    void display_alert(const QString &title, const QString &message);
    // Opens the store page of row `row`; ignored while a page loads or is open.
    Q_INVOKABLE void tapRow(int row);
    // Closes the store page.
    Q_INVOKABLE void storePageDone();

    // The store page address of a result: "store.product" + `trackId` in
    // decimal; empty when `trackId` is missing or not a whole number.
    QString productAddress(const QJsonObject &result) const;

    QAbstractItemModel *rows() { return &m_rows; }
    const AppGalleryRows &rowModel() const { return m_rows; }
    int rowCount() const { return m_rows.rowCount(); }
    qreal rowHeight() const { return 116; }
    QString pullTitle() const;
    bool indicatorsOn() const { return m_indicators; }
    int selectedRow() const { return m_selectedRow; }
    BrowserScreen *storePage() const { return m_storePage; }
    bool isLoadingPage() const { return m_pageLoading; }

    const QJsonObject &response_data() const { return m_response; }
    // The number of rows: the result objects present.
    qint64 result_count() const { return m_results.size(); }
    const QList<QJsonObject> &results() const { return m_results; }
    // The icon shown for an address (a data: URL), or "".
    QString cachedImage(const QString &address) const { return m_cachedImages.value(address); }
    int cachedImageCount() const { return int(m_cachedImages.size()); }

signals:
    void rowsChanged();
    void indicatorsChanged();
    void selectedRowChanged();
    void storePageChanged();

private:
    void onSearchAnswer(LatestRequest::Ticket ticket, const QJsonValue &document);
    void onSearchFailure(LatestRequest::Ticket ticket, const QString &message);
    void loadIcons();
    void loadIcon(const QString &address);
    void onIcon(const QString &address, const QByteArray &bytes);
    void setSelectedRow(int row);
    void endPageLoad();

    AppGalleryRows m_rows;
    QJsonObject m_response;
    QList<QJsonObject> m_results;
    QHash<QString, QString> m_cachedImages; // icon address → data: URL
    QSet<QString> m_iconsLoading;
    LatestRequest m_search;
    LatestRequest m_page;
    int m_searchesInFlight = 0;
    bool m_indicators = false;
    bool m_pageLoading = false;
    bool m_closed = false;
    int m_selectedRow = -1;
    QPointer<BrowserScreen> m_storePage;
};
