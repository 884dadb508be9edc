#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class HullbookLoader;
class HullbookModel;
class Services;
struct HullbookProgress;

// The catalogue's loading state as QML sees it: the list opened from its cache
// or downloaded (HullbookLoader does the work) and put into the grid, why the
// last download failed, the "Try again", and pull to refresh.
class HullbookLoading : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue screen")
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY refreshingChanged)
    // Why the last download failed (the grid keeps what it showed); empty once a new one starts.
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged)
public:
    // `progress`: the program-wide page counter, shared by every catalogue screen.
    HullbookLoading(Services &services, HullbookProgress &progress, HullbookModel &grid,
                    QObject *parent = nullptr);

    // Cache or download: a stored count opens the file without asking the server.
    Q_INVOKABLE void checkAndLoad();
    // Requests the page numbered by the program-wide page counter, until complete.
    Q_INVOKABLE void Load();
    // A complete new download from the first page. The stored catalogue and the
    // other caches stay until the new catalogue has arrived (the completion purges).
    Q_INVOKABLE void Reload();
    // "Try again" after a failure: an empty grid opens once more (cache, or
    // download); a grid that kept its catalogue downloads it afresh.
    Q_INVOKABLE void retry();
    // Pull to refresh: ends the animation, dismisses the overlay, stops the
    // shimmer and redraws; it fetches nothing.
    Q_INVOKABLE void reloadCollectionView();
    // Opens the stored catalogue if there is a readable one.
    void loadLocalData();
    // The document's member values become the whole list; no document keeps it.
    void processData(const QJsonValue &document);
    // The pages of the current download merged so far.
    QJsonObject hullbookPagesData() const;

    QString loadError() const { return m_loadError; }
    bool isRefreshing() const { return m_refreshing; }
    void setRefreshing(bool on);

signals:
    void refreshingChanged();
    void loadErrorChanged();
    // A page is about to be requested, or the stored catalogue was shown: the
    // search state is to be cleared.
    void listRestarted();

private:
    void setLoadError(const QString &error);

    Services &m_services;
    HullbookModel &m_grid;
    HullbookLoader *m_loader = nullptr;
    bool m_refreshing = false;
    QString m_loadError;
};
