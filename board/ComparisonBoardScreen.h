#pragma once

#include "BoardEntryModel.h"
#include "BoardHandOver.h"
#include "BoardLink.h"
#include "BoardPenetration.h"
#include "BoardShare.h"
#include "BoardSharing.h"
#include "BoardRowModel.h"
#include "ModuleTree.h"
#include "VehicleTable.h"
#include "ui/Screen.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <array>

struct HttpError;

// The comparison board: two to four entries side by side, each a vehicle with
// its own module setup (one vehicle may stand twice, in two setups). Rows are
// the profile's characteristics; the best value of each row is marked, each
// value that differs from the vehicle's stock setup shows the change, and a
// penetration table sets one entry's shell against another's hull. The board
// keeps its entries (identifiers and module choices only) across runs and
// shares itself as text, CSV, a picture and an ironvale://board link. A board
// opened from a link is a shared board beside the user's own: it keeps
// nothing until the user keeps it as their board.
class ComparisonBoardScreen : public Screen, public BoardEntrySink
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the ScreenFactory")
    // The entries, left to right, and the table's lines.
    Q_PROPERTY(BoardEntryModel *entries READ entries CONSTANT)
    Q_PROPERTY(BoardRowModel *rows READ rows CONSTANT)
    // The penetration table of one entry against another.
    Q_PROPERTY(BoardPenetration *penetration READ penetration CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY boardChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY boardChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY boardChanged)
    // The share forms and what the last one did.
    Q_PROPERTY(BoardSharing *share READ share CONSTANT)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY layoutChanged)
    Q_PROPERTY(int segment READ segment NOTIFY segmentChanged)
    Q_PROPERTY(bool shared READ isShared NOTIFY boardChanged)
public:
    // The settings key that keeps the board (its link text).
    static inline const QString DefaultsKey = QStringLiteral("comparisonBoard");
    static constexpr int MaxEntries = BoardLink::MaxEntries;

    explicit ComparisonBoardScreen(Services &services, QObject *parent = nullptr);
    ~ComparisonBoardScreen() override;

    void setUp() override;
    void aboutToShow() override;

    // BoardEntrySink: an entry from the profile or the catalogue.
    bool addBoardEntry(const BoardSetup &setup) override;
    // Shows the board of a link on this board, which becomes a shared board:
    // the kept board stays as it was stored. A link without entries keeps the
    // board as it is. False (and the user told) for a text that is not a board
    // link.
    bool openLink(const QString &link);
    // A board shown from a link, not (yet) kept as the user's board.
    bool isShared() const { return m_shared; }
    // Keeps a shared board as the user's board; asks first when that replaces
    // a kept board with entries.
    Q_INVOKABLE void keepAsMyBoard();

    // What the user does.
    Q_INVOKABLE void addVehicle();            // opens the catalogue to pick one
    Q_INVOKABLE void removeEntry(int entry);
    Q_INVOKABLE void moveEntry(int entry, int by); // -1 left, +1 right
    Q_INVOKABLE void tapModuleButton(int entry, int kind, const QRectF &anchor = {});
    void pickModule(int entry, ModuleKind kind, int row);
    Q_INVOKABLE void resetToStock(int entry);
    Q_INVOKABLE void tapShellButton(int entry, int k); // k 1…3
    Q_INVOKABLE void retry(int entry);
    // 0: the characteristics, 1: the penetration table.
    Q_INVOKABLE void setSegment(int segment);
    int segment() const { return m_segment; }
    BoardSharing *share() const { return m_share; }

    // State.
    int count() const { return int(m_entries.size()); }
    bool canAdd() const { return count() < MaxEntries; }
    QList<BoardEntryChoice> choices() const;
    QString link() const { return BoardLink::encode(choices()); }
    QString setupText(int entry) const;
    QString moduleTitle(int entry, ModuleKind kind) const;
    QStringList moduleNames(int entry, ModuleKind kind) const;
    BoardSnapshot snapshot() const;
    QString hint() const;
    bool isTablet() const;

    BoardEntryModel *entries() const { return m_entryModel; }
    BoardRowModel *rows() const { return m_rowModel; }
    BoardPenetration *penetration() const { return m_penetration; }

signals:
    void boardChanged();
    void segmentChanged();
    void layoutChanged();

private:
    struct Entry
    {
        int uid = 0;
        BoardEntryChoice choice;
        QJsonObject core; // the catalogue record; empty until known
        QJsonValue profile = QJsonValue(QJsonValue::Undefined); // of the setup
        quint64 latest = 0;
        bool loading = false;
        QString problem;
        std::array<QList<ModuleEntry>, ModuleKindCount> modules;
    };

    int indexOf(int uid) const;
    void load();
    void loadCores();
    bool coreFromCache(Entry &entry);
    void onCores(const QJsonValue &document, const QList<int> &uids);
    void coreKnown(Entry &entry);
    void requestSetup(Entry &entry);
    void requestStock();
    void onSetup(int uid, quint64 serial, const QJsonValue &document);
    void onFailure(int uid, quint64 serial, const HttpError &error);
    QJsonValue stockProfile(const Entry &entry) const;
    QString defaultId(const Entry &entry, ModuleKind kind) const;
    QString chosenId(const Entry &entry, ModuleKind kind) const;
    bool ready(const Entry &entry) const;
    void rebuild();
    void changed(); // save, rebuild, tell the view
    void save();
    void alert(const QString &title, const QString &message);
    void setEntries(const QList<BoardEntryChoice> &choices);
    void keep();
    QString entryName(int entry) const;
    QStringList sectionTitles() const;
    QVariantList shellButtons(const Entry &entry) const;
    QList<BoardEntryLine> entryLines() const;

    QList<Entry> m_entries;
    int m_nextUid = 1;
    QHash<QString, QJsonValue> m_stock; // vehicle id → stock profile
    QSet<QString> m_stockPending;
    quint64 m_serial = 0;
    // Computed by rebuild.
    QList<BoardRow> m_rows;
    QHash<int, VehicleTable::ColumnFill> m_fills; // by entry index
    BoardSharing *m_share = nullptr;
    BoardEntryModel *m_entryModel = nullptr;
    BoardRowModel *m_rowModel = nullptr;
    BoardPenetration *m_penetration = nullptr;
    int m_segment = 0;
    bool m_shared = false;
};
