// The board's entries: hand-over, pickers, order and persistence.
#include "ComparisonBoardScreen.h"

#include "BoardLog.h"
#include "UnitRecord.h"
#include "VehicleComparison.h"
#include "json/Json.h"
#include "services/AlertPresenter.h"
#include "services/Device.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "services/UserDefaults.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ComparisonBoardScreen::ComparisonBoardScreen(Services &services, QObject *parent)
    : Screen(services, u"ComparisonBoardScreen"_s, u"Ironvale/Board"_s, parent)
{
    connect(&services.device, &Device::changed, this, &ComparisonBoardScreen::layoutChanged);
    m_share = new BoardSharing(services, *this, [this] { return snapshot(); }, [this] { return link(); });
    m_entryModel = new BoardEntryModel(this);
    m_rowModel = new BoardRowModel(this);
    m_penetration = new BoardPenetration(*this);
    // The view's lists follow every change of the board.
    connect(this, &ComparisonBoardScreen::boardChanged, this, [this] {
        m_rowModel->setRows(m_rows, sectionTitles());
        m_entryModel->setEntries(entryLines());
    });
    // The board of the last run.
    setEntries(BoardLink::decode(services.defaults.stringForKey(DefaultsKey)).entries);
}

ComparisonBoardScreen::~ComparisonBoardScreen() = default;

bool ComparisonBoardScreen::isTablet() const
{
    return services().device.isTablet();
}

void ComparisonBoardScreen::setUp()
{
    setTitle(localizedText(m_shared ? u"Shared board"_s : u"Comparison board"_s));
    ButtonState share;
    share.title = localizedText(u"Share"_s);
    setRightBarButton(share, [this] { m_share->presentMenu(); });
    load();
}

int ComparisonBoardScreen::indexOf(int uid) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).uid == uid)
            return i;
    }
    return -1;
}

void ComparisonBoardScreen::aboutToShow()
{
    // Another board may have been kept as the user's board meanwhile.
    if (m_shared)
        return;
    const QString kept = services().defaults.stringForKey(DefaultsKey);
    if (kept.isEmpty() || kept == link())
        return;
    setEntries(BoardLink::decode(kept).entries);
    if (isSetUp())
        load();
    changed();
}

void ComparisonBoardScreen::setEntries(const QList<BoardEntryChoice> &choices)
{
    m_entries.clear();
    for (const BoardEntryChoice &choice : choices) {
        Entry entry;
        entry.uid = m_nextUid++;
        entry.choice = choice;
        m_entries.append(entry);
    }
    m_penetration->resetPair();
}

QList<BoardEntryChoice> ComparisonBoardScreen::choices() const
{
    QList<BoardEntryChoice> list;
    for (const Entry &entry : m_entries)
        list.append(entry.choice);
    return list;
}

// Hand-over and links ------------------------------------------------------------

bool ComparisonBoardScreen::addBoardEntry(const BoardSetup &setup)
{
    const QString tankId = Unit::tankId(setup.record);
    if (tankId.isEmpty())
        return false;
    if (!canAdd()) {
        alert(u"The board is full"_s, u"The board holds at most four entries. Remove one first."_s);
        return false;
    }
    Entry entry;
    entry.uid = m_nextUid++;
    entry.choice.tankId = tankId;
    entry.choice.modules = setup.modules;
    entry.choice.shell = qBound(0, setup.shell, 2);
    entry.core = Unit::core(setup.record);
    coreKnown(entry);
    m_entries.append(entry);
    if (isSetUp()) {
        requestSetup(m_entries.last());
        requestStock();
    }
    changed();
    return true;
}

bool ComparisonBoardScreen::openLink(const QString &link)
{
    const BoardLink::Decoded decoded = BoardLink::decode(link);
    if (!decoded.isBoardLink) {
        alert(u"Not a board link"_s, u"This link does not describe a comparison board."_s);
        return false;
    }
    if (!decoded.entries.isEmpty()) {
        setEntries(decoded.entries);
        // The link's board is shown beside the kept one, which stays stored.
        m_shared = true;
        if (isSetUp())
            setTitle(localizedText(u"Shared board"_s));
    }
    if (!decoded.problems.isEmpty()) {
        QStringList texts;
        for (const QString &problem : decoded.problems)
            texts.append(localizedText(problem));
        alert(u"Board link"_s, texts.join(u'\n'));
    }
    if (isSetUp() && !decoded.entries.isEmpty())
        load();
    changed();
    return true;
}

// Entries --------------------------------------------------------------------------

void ComparisonBoardScreen::addVehicle()
{
    if (!canAdd()) {
        alert(u"The board is full"_s, u"The board holds at most four entries. Remove one first."_s);
        return;
    }
    Services &s = services();
    Screen *screen = s.factory.create(u"CataloguePicker"_s, s);
    auto *picker = dynamic_cast<BoardPicker *>(screen);
    if (!picker) {
        delete screen;
        qCWarning(lcBoard).noquote() << u"no catalogue to pick a vehicle from"_s;
        return;
    }
    picker->setPickForBoard(true);
    const int tab = s.navigator.tabOf(this);
    if (tab >= 0)
        s.navigator.pushOnTab(tab, screen);
    else
        s.navigator.push(screen);
}

void ComparisonBoardScreen::removeEntry(int entry)
{
    if (entry < 0 || entry >= count())
        return;
    m_entries.removeAt(entry);
    m_penetration->entryRemoved(entry, count());
    changed();
}

void ComparisonBoardScreen::moveEntry(int entry, int by)
{
    const int to = entry + by;
    if (entry < 0 || entry >= count() || to < 0 || to >= count() || by == 0)
        return;
    m_entries.move(entry, to);
    // The penetration pair follows its entries.
    m_penetration->entryMoved(entry, to);
    changed();
}

QString ComparisonBoardScreen::defaultId(const Entry &entry, ModuleKind kind) const
{
    return Json::text(ModuleTree::defaultEntry(entry.modules[size_t(kind)]).value(u"module_id"_s));
}

QString ComparisonBoardScreen::chosenId(const Entry &entry, ModuleKind kind) const
{
    const QString &id = entry.choice.modules[size_t(kind)];
    return id.isNull() ? defaultId(entry, kind) : id;
}

void ComparisonBoardScreen::tapModuleButton(int entry, int kind, const QRectF &anchor)
{
    if (entry < 0 || entry >= count() || kind < 0 || kind >= ModuleKindCount)
        return;
    const Entry &e = m_entries.at(entry);
    const QList<ModuleEntry> &list = e.modules[size_t(kind)];
    if (list.isEmpty())
        return;
    MenuPresenter::Request request;
    const QString image = ModuleTree::info(ModuleKind(kind)).itemImage;
    const int uid = e.uid;
    for (int row = 0; row < list.size(); ++row) {
        QPointer<ComparisonBoardScreen> self(this);
        request.items.append(MenuItem{Json::text(list.at(row).value(u"name"_s)), image, [self, uid, kind, row] {
                                          if (!self)
                                              return;
                                          const int i = self->indexOf(uid);
                                          if (i >= 0)
                                              self->pickModule(i, ModuleKind(kind), row);
                                      }});
    }
    request.anchor = MenuPresenter::Button;
    request.anchorRect = anchor;
    request.alignment = MenuPresenter::Left;
    request.rowHeight = isTablet() ? 60 : 40;
    request.owner = this;
    services().menus.present(request);
}

void ComparisonBoardScreen::pickModule(int entry, ModuleKind kind, int row)
{
    if (entry < 0 || entry >= count())
        return;
    Entry &e = m_entries[entry];
    const QList<ModuleEntry> &list = e.modules[size_t(kind)];
    if (row < 0 || row >= list.size())
        return;
    const QString picked = Json::text(list.at(row).value(u"module_id"_s));
    if (picked == chosenId(e, kind))
        return;
    // The profile's warning about modules that lead to the picked one; the pick goes ahead.
    const auto chosenOfType = [this, &e](const QString &type) {
        ModuleKind k;
        return ModuleTree::kindOfType(type, &k) ? chosenId(e, k) : QString();
    };
    const QJsonObject tree = e.core.value(u"modules_tree"_s).toObject();
    const auto tr = [this](const QString &key) { return localizedText(key); };
    for (const ModuleEntry &prerequisite : ModuleTree::unmetPrerequisites(tree, picked, chosenOfType))
        alert(u"Incompatible module"_s, ModuleTree::pleaseSelectFirst(prerequisite, tr));
    e.choice.modules[size_t(kind)] = picked == defaultId(e, kind) ? QString() : picked;
    requestSetup(e);
    changed();
}

void ComparisonBoardScreen::resetToStock(int entry)
{
    if (entry < 0 || entry >= count() || m_entries[entry].choice.isStock())
        return;
    Entry &e = m_entries[entry];
    e.choice.modules = {};
    if (m_stock.contains(e.choice.tankId)) {
        e.profile = m_stock.value(e.choice.tankId);
        ++m_serial;
        e.latest = m_serial; // an answer still in flight is outdated
        e.loading = false;
    } else if (!e.core.isEmpty()) {
        requestSetup(e);
    }
    changed();
}

void ComparisonBoardScreen::tapShellButton(int entry, int k)
{
    if (entry < 0 || entry >= count() || k < 1 || k > 3)
        return;
    m_entries[entry].choice.shell = k - 1;
    changed();
}

void ComparisonBoardScreen::setSegment(int segment)
{
    if (segment != 0 && segment != 1)
        return;
    m_segment = segment;
    emit segmentChanged();
}

void ComparisonBoardScreen::changed()
{
    save();
    rebuild();
    emit boardChanged();
}

void ComparisonBoardScreen::save()
{
    if (!m_shared)
        services().defaults.setObject(DefaultsKey, link());
}

void ComparisonBoardScreen::keepAsMyBoard()
{
    if (!m_shared)
        return;
    const BoardLink::Decoded kept = BoardLink::decode(services().defaults.stringForKey(DefaultsKey));
    if (kept.entries.isEmpty() || kept.entries == choices()) {
        keep();
        return;
    }
    AlertRequest request;
    request.title = localizedText(u"Replace your board?"_s);
    request.message = localizedText(u"Your own board is replaced by this one."_s);
    QPointer<ComparisonBoardScreen> self(this);
    request.buttons = {{localizedText(u"Cancel"_s), AlertButton::Cancel, {}},
                       {localizedText(u"Replace"_s), AlertButton::Destructive, [self] {
                            if (self)
                                self->keep();
                        }}};
    request.presenter = this;
    services().alerts.present(std::move(request));
}

void ComparisonBoardScreen::keep()
{
    m_shared = false;
    setTitle(localizedText(u"Comparison board"_s));
    changed();
}

void ComparisonBoardScreen::alert(const QString &title, const QString &message)
{
    services().alerts.presentMessage(localizedText(title), localizedText(message),
                                     localizedText(u"Ok"_s), this);
}
