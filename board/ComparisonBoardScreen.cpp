// The board's entries: hand-over, loading, pickers, order and persistence.
#include "ComparisonBoardScreen.h"

#include "BoardLog.h"
#include "UnitRecord.h"
#include "VehicleComparison.h"
#include "api/GameApi.h"
#include "cache/DataCache.h"
#include "json/Json.h"
#include "services/AlertPresenter.h"
#include "services/Device.h"
#include "services/HttpClient.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Localizer.h"
#include "services/Services.h"
#include "services/SystemServices.h"
#include "services/UserDefaults.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ComparisonBoardScreen::ComparisonBoardScreen(Services &services, QObject *parent)
    : Screen(services, u"ComparisonBoardScreen"_s, u"Ironvale/Board"_s, parent)
{
    // The board of the last run.
    setEntries(BoardLink::decode(services.defaults.stringForKey(DefaultsKey)).entries);
    connect(&services.device, &Device::changed, this, &ComparisonBoardScreen::layoutChanged);
    m_shareStatusTimer = new QTimer(this);
    m_shareStatusTimer->setSingleShot(true);
    m_shareStatusTimer->setInterval(ShareStatusTime);
    connect(m_shareStatusTimer, &QTimer::timeout, this, [this] { setShareStatus({}); });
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
    setRightBarButton(share, [this] { presentShareMenu(); });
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
    m_attacker = 0;
    m_target = 1;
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

// Loading ------------------------------------------------------------------------

void ComparisonBoardScreen::load()
{
    for (Entry &entry : m_entries) {
        if (entry.core.isEmpty())
            coreFromCache(entry);
    }
    loadCores();
    for (Entry &entry : m_entries) {
        if (!entry.core.isEmpty())
            requestSetup(entry);
    }
    requestStock();
    rebuild();
    emit boardChanged();
}

bool ComparisonBoardScreen::coreFromCache(Entry &entry)
{
    // The vehicle's own record, else its line of the stored catalogue.
    const DataCache::ReadResult own = services().cache.load(DataCache::vehicleFile(entry.choice.tankId, services().localizer.language()));
    if (own.ok() && Unit::isPresent(own.document.toObject())) {
        entry.core = Unit::core(own.document.toObject());
        coreKnown(entry);
        return true;
    }
    const DataCache::ReadResult hullbook = services().cache.load(DataCache::Hullbook);
    const QJsonObject all = hullbook.document.toObject();
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        const QJsonObject record = it.value().toObject();
        if (Json::text(record.value(u"tank_id"_s)) == entry.choice.tankId) {
            entry.core = record;
            coreKnown(entry);
            return true;
        }
    }
    return false;
}

void ComparisonBoardScreen::loadCores()
{
    QStringList ids;
    QList<int> uids;
    for (Entry &entry : m_entries) {
        if (!entry.core.isEmpty())
            continue;
        entry.loading = true;
        entry.problem.clear();
        uids.append(entry.uid);
        if (!ids.contains(entry.choice.tankId))
            ids.append(entry.choice.tankId);
    }
    if (ids.isEmpty())
        return;
    const GameApi api = services().gameApi();
    const HttpRequest request = api.request(api.encyclopediaHost(), api.encyclopediaKey(), GameApi::VehiclesPath,
                                            {{u"language"_s, api.language()},
                                             {u"tank_id"_s, ids.join(u',')},
                                             {u"fields"_s, GameApi::VehicleListFields}});
    services().http.send(
        request, this, [this, uids](const QJsonValue &document) { onCores(document, uids); },
        [this, uids](const HttpError &error) {
            qCInfo(lcBoard).noquote() << u"Error: %1"_s.arg(error.message);
            for (int uid : uids) {
                const int i = indexOf(uid);
                if (i >= 0 && m_entries[i].core.isEmpty()) {
                    m_entries[i].loading = false;
                    m_entries[i].problem = localizedText(u"Can not load data"_s);
                }
            }
            services().overlay.dismiss();
            rebuild();
            emit boardChanged();
        });
}

void ComparisonBoardScreen::onCores(const QJsonValue &document, const QList<int> &uids)
{
    const QJsonValue data = Json::at(document, u"data"_s);
    if (!data.isObject())
        qCInfo(lcBoard).noquote()
            << u"JSON error message: %1"_s.arg(Json::text(Json::at(document, u"error"_s, u"message"_s)));
    for (int uid : uids) {
        const int i = indexOf(uid);
        if (i < 0 || !m_entries[i].core.isEmpty())
            continue;
        Entry &entry = m_entries[i];
        entry.loading = false;
        const QJsonValue record = Json::at(data, entry.choice.tankId);
        if (!record.isObject()) {
            entry.problem = localizedText(data.isObject() ? u"This vehicle is not in the Hullbook."_s
                                                          : u"Can not load data"_s);
            continue;
        }
        entry.core = record.toObject();
        coreKnown(entry);
        requestSetup(entry);
    }
    requestStock();
    services().overlay.dismiss();
    save();
    rebuild();
    emit boardChanged();
}

void ComparisonBoardScreen::coreKnown(Entry &entry)
{
    const QJsonObject tree = entry.core.value(u"modules_tree"_s).toObject();
    for (const ModuleKindInfo &k : ModuleTree::kinds())
        entry.modules[size_t(k.kind)] = ModuleTree::findModules(tree, k.treeType);
    // Ids of other vehicles (an edited link) fall back to stock; the stock
    // module itself is kept as "stock".
    for (const ModuleKindInfo &k : ModuleTree::kinds()) {
        QString &id = entry.choice.modules[size_t(k.kind)];
        if (id.isNull())
            continue;
        bool known = false;
        for (const ModuleEntry &module : entry.modules[size_t(k.kind)])
            known = known || Json::text(module.value(u"module_id"_s)) == id;
        if (!known) {
            qCInfo(lcBoard).noquote()
                << u"Module %1 is not a %2 of vehicle %3; the stock one is shown"_s.arg(id, k.treeType, entry.choice.tankId);
            id = QString();
        } else if (id == defaultId(entry, k.kind)) {
            id = QString();
        }
    }
}

void ComparisonBoardScreen::requestSetup(Entry &entry)
{
    const auto sent = [&entry](ModuleKind kind) {
        const QString &id = entry.choice.modules[size_t(kind)];
        return id.isNull() ? u""_s : id;
    };
    const HttpRequest request = services().gameApi().vehicleProfileModules(
        entry.choice.tankId, sent(ModuleKind::Radio), sent(ModuleKind::Engine), sent(ModuleKind::Gun),
        sent(ModuleKind::Turret), sent(ModuleKind::Chassis));
    const quint64 serial = ++m_serial;
    const int uid = entry.uid;
    entry.latest = serial;
    entry.loading = true;
    entry.problem.clear();
    services().http.send(
        request, this, [this, uid, serial](const QJsonValue &document) { onSetup(uid, serial, document); },
        [this, uid, serial](const HttpError &error) { onFailure(uid, serial, error); });
}

void ComparisonBoardScreen::requestStock()
{
    QStringList ids;
    for (const Entry &entry : std::as_const(m_entries)) {
        const QString &id = entry.choice.tankId;
        if (!entry.core.isEmpty() && !m_stock.contains(id) && !m_stockPending.contains(id) && !ids.contains(id))
            ids.append(id);
    }
    if (ids.isEmpty())
        return;
    for (const QString &id : std::as_const(ids))
        m_stockPending.insert(id);
    // The profile without modules is the stock setup; one request serves every vehicle.
    services().http.send(
        services().gameApi().vehicleProfile(ids.join(u',')), this,
        [this, ids](const QJsonValue &document) {
            for (const QString &id : ids) {
                m_stockPending.remove(id);
                const QJsonValue profile = Unit::profileOfAnswer(document, id);
                if (profile.isObject())
                    m_stock.insert(id, profile);
            }
            services().overlay.dismiss();
            rebuild();
            emit boardChanged();
        },
        [this, ids](const HttpError &error) {
            qCInfo(lcBoard).noquote() << u"Error: %1"_s.arg(error.message);
            for (const QString &id : ids)
                m_stockPending.remove(id);
            services().overlay.dismiss();
        });
}

void ComparisonBoardScreen::onSetup(int uid, quint64 serial, const QJsonValue &document)
{
    const int i = indexOf(uid);
    // Only the answer to the entry's latest request is shown.
    if (i < 0 || m_entries[i].latest != serial) {
        services().overlay.dismiss();
        return;
    }
    Entry &entry = m_entries[i];
    entry.loading = false;
    const QJsonValue profile = Unit::profileOfAnswer(document, entry.choice.tankId);
    if (profile.isObject()) {
        entry.profile = profile;
        entry.problem.clear();
        if (entry.choice.isStock() && !m_stock.contains(entry.choice.tankId))
            m_stock.insert(entry.choice.tankId, profile);
    } else {
        qCInfo(lcBoard).noquote()
            << u"JSON error message: %1"_s.arg(Json::text(Json::at(document, u"error"_s, u"message"_s)));
        entry.problem = localizedText(u"Can not load data"_s);
    }
    services().overlay.dismiss();
    rebuild();
    emit boardChanged();
}

void ComparisonBoardScreen::onFailure(int uid, quint64 serial, const HttpError &error)
{
    services().overlay.dismiss();
    const int i = indexOf(uid);
    if (i < 0 || m_entries[i].latest != serial)
        return;
    qCInfo(lcBoard).noquote() << u"Error: %1"_s.arg(error.message);
    m_entries[i].loading = false;
    m_entries[i].problem = localizedText(u"Can not load data"_s);
    rebuild();
    emit boardChanged();
}

void ComparisonBoardScreen::retry(int entry)
{
    if (entry < 0 || entry >= count())
        return;
    if (m_entries[entry].core.isEmpty() && !coreFromCache(m_entries[entry])) {
        loadCores();
    } else {
        requestSetup(m_entries[entry]);
        requestStock();
    }
    emit boardChanged();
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
    if (m_attacker >= count() || m_attacker == entry)
        m_attacker = 0;
    else if (m_attacker > entry)
        --m_attacker;
    if (m_target >= count() || m_target == entry)
        m_target = m_attacker == 0 ? 1 : 0;
    else if (m_target > entry)
        --m_target;
    changed();
}

void ComparisonBoardScreen::moveEntry(int entry, int by)
{
    const int to = entry + by;
    if (entry < 0 || entry >= count() || to < 0 || to >= count() || by == 0)
        return;
    m_entries.move(entry, to);
    // The penetration pair follows its entries.
    const auto follow = [entry, to](int i) {
        if (i == entry)
            return to;
        if (entry < to && i > entry && i <= to)
            return i - 1;
        if (entry > to && i >= to && i < entry)
            return i + 1;
        return i;
    };
    m_attacker = follow(m_attacker);
    m_target = follow(m_target);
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

void ComparisonBoardScreen::setPenetrationAttacker(int entry)
{
    if (entry < 0 || entry >= count() || entry == m_attacker)
        return;
    if (entry == m_target)
        m_target = m_attacker;
    m_attacker = entry;
    rebuild();
    emit boardChanged();
}

void ComparisonBoardScreen::setPenetrationTarget(int entry)
{
    if (entry < 0 || entry >= count() || entry == m_target)
        return;
    if (entry == m_attacker)
        m_attacker = m_target;
    m_target = entry;
    rebuild();
    emit boardChanged();
}

void ComparisonBoardScreen::setSegment(int segment)
{
    if (segment != 0 && segment != 1)
        return;
    m_segment = segment;
    emit segmentChanged();
}

void ComparisonBoardScreen::fixPenetrationPair()
{
    if (m_attacker < 0 || m_attacker >= count())
        m_attacker = 0;
    if (m_target < 0 || m_target >= count() || m_target == m_attacker)
        m_target = m_attacker == 0 ? 1 : 0;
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

// Share ----------------------------------------------------------------------------

void ComparisonBoardScreen::setShareStatus(const QString &text)
{
    m_shareStatus = text;
    // What a share did goes after a few seconds.
    if (text.isEmpty())
        m_shareStatusTimer->stop();
    else
        m_shareStatusTimer->start();
    emit shareStatusChanged();
}

void ComparisonBoardScreen::presentShareMenu(const QRectF &anchor)
{
    MenuPresenter::Request request;
    QPointer<ComparisonBoardScreen> self(this);
    const auto item = [self](const QString &text, void (ComparisonBoardScreen::*action)()) {
        return MenuItem{text, QString(), [self, action] {
                            if (self)
                                (self.data()->*action)();
                        }};
    };
    request.items = {item(localizedText(u"Copy as text"_s), &ComparisonBoardScreen::copyText),
                     item(localizedText(u"Copy as CSV"_s), &ComparisonBoardScreen::copyCsv),
                     item(localizedText(u"Save as picture"_s), &ComparisonBoardScreen::savePicture),
                     item(localizedText(u"Copy link"_s), &ComparisonBoardScreen::copyLink)};
    request.alignment = MenuPresenter::Right;
    request.anchor = anchor.isEmpty() ? MenuPresenter::NavigationBar : MenuPresenter::Button;
    request.anchorRect = anchor;
    request.owner = this;
    services().menus.present(std::move(request));
}

void ComparisonBoardScreen::copyText()
{
    services().system.copyToClipboard(BoardShare::text(snapshot()));
    setShareStatus(localizedText(u"The board is on the clipboard as text."_s));
}

void ComparisonBoardScreen::copyCsv()
{
    services().system.copyToClipboard(BoardShare::csv(snapshot()), u"text/csv"_s);
    setShareStatus(localizedText(u"The board is on the clipboard as CSV."_s));
}

void ComparisonBoardScreen::savePicture()
{
    const QString path = services().system.savePicture(BoardShare::picture(snapshot()), u"ironvale-board"_s);
    if (path.isEmpty())
        setShareStatus(localizedText(u"The picture could not be saved."_s));
    else
        setShareStatus(localizedText(u"The picture is saved as %1"_s).arg(path));
}

void ComparisonBoardScreen::copyLink()
{
    services().system.copyToClipboard(link());
    setShareStatus(localizedText(u"The board's link is on the clipboard."_s));
}
