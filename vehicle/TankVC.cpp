#include "TankVC.h"

#include "BoardHandOver.h"
#include "VehicleLog.h"
#include "VehiclePicker.h"
#include "api/ContentServer.h"
#include "api/GameApi.h"
#include "json/Json.h"
#include "services/AlertPresenter.h"
#include "services/Device.h"
#include "services/HttpClient.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "store/LocalStore.h"
#include "ui/StackRule.h"

using namespace Qt::StringLiterals;

TankVC::TankVC(Services &services, QObject *parent)
    : Screen(services, u"TankVC"_s, u"Ironvale/Vehicle"_s, parent)
{
    for (Column &c : m_col) {
        for (ButtonState &b : c.ammoButtons)
            b.visible = false;
    }
    // A size change (rotation, a resized window) lays the sections out again.
    connect(&services.device, &Device::changed, this, [this] {
        if (isViewLoaded())
            setupScrollView();
    });
}

TankVC::~TankVC() = default;

TankVC::Column &TankVC::col(int column)
{
    return m_col[column == 2 ? 1 : 0];
}

const TankVC::Column &TankVC::col(int column) const
{
    return m_col[column == 2 ? 1 : 0];
}

void TankVC::setUnits(int unitNumber, const UnitRecord &unit1, const UnitRecord &unit2)
{
    m_unitNumber = unitNumber;
    m_col[0].unit = unit1;
    m_col[1].unit = unit2;
}

UnitRecord TankVC::unit(int column) const
{
    return validColumn(column) ? col(column).unit : UnitRecord{};
}

std::optional<UnitRecord> TankVC::workingCopy(int column) const
{
    return validColumn(column) ? col(column).zqTANK : std::nullopt;
}

QString TankVC::tankId(int column) const
{
    return validColumn(column) ? col(column).tankId : QString();
}

bool TankVC::isTablet() const
{
    return services().device.isTablet();
}

// Start ----------------------------------------------------------------------

void TankVC::viewDidLoad()
{
    removeStacks();
    m_iconPath = services().contentServer().baseAddress() + u"images/Icons/"_s;
    m_goldColor = QColor(Qt::yellow);
    m_winColor = QColor(Qt::green);
    m_color = QColor(Qt::white);
    m_col[0].runDefaultModule = true;
    m_col[1].runDefaultModule = true;
    setupScrollView();
    m_segment = 0;
    emit modeChanged();
    if (BoardHandOver::isAvailable(services())) {
        ButtonState board;
        board.title = localizedText(u"Add to board"_s);
        setRightBarButton(board, [this] { addToBoard(); });
    }
    LoadAll();
}

void TankVC::addToBoard()
{
    QList<BoardSetup> setups;
    for (const Column &c : m_col) {
        if (Unit::isPresent(c.unit))
            setups.append(BoardSetup{c.unit, c.chosen, c.ammoIndex});
    }
    if (!setups.isEmpty())
        BoardHandOver::handOver(services(), this, setups);
}

void TankVC::setupScrollView()
{
    const Device &device = services().device;
    const TankLayout::Heights heights = TankLayout::ownHeights(device.isTablet());
    if (device.isTablet())
        m_frames = TankLayout::tablet(device.width(), !device.isLandscape(), heights);
    else
        m_frames = TankLayout::phone(device.width(), device.height(), ButtonsHeight, heights);
    emit layoutChanged();
    emit tableChanged();
}

void TankVC::setLocalizedTitles()
{
    const QString name1 = Unit::shortName(m_col[0].unit);
    const QString name2 = Unit::shortName(m_col[1].unit);
    SetTheNamesForTags();

    m_segmentTitles = {localizedText(u"MODULS"_s), localizedText(u"INFO"_s)};
    m_segment = 0;
    m_segment2Visible = false;
    m_segment2Titles = {name1, name2};

    nillTank(1);
    nillTank(2);

    m_rowTitles.clear();
    for (const VehicleTable::Row &row : VehicleTable::rows())
        m_rowTitles.insert(row.name, localizedText(row.title));
    emit modeChanged();
    emit tableChanged();
}

void TankVC::SetTheNamesForTags()
{
    // The section headings (tags 1000 and 2000): each column's short name.
    m_col[0].heading.text = Unit::shortName(m_col[0].unit);
    m_col[1].heading.text = Unit::shortName(m_col[1].unit);
    emit tableChanged();
}

void TankVC::nillTank(int column)
{
    Column &c = col(column);
    for (ButtonState &b : c.ammoButtons)
        b.visible = false;
    c.values.clear();
    for (const VehicleTable::Row &row : VehicleTable::rows())
        c.values.insert(row.name, LabelState());
    c.values.insert(u"Tier"_s, LabelState());
}

void TankVC::removeStacks()
{
    applyStackRule(services().navigator, this);
}

void TankVC::prepareForSegue(int senderTag)
{
    if (senderTag != 200 && senderTag != 201)
        return;
    Screen *screen = services().factory.create(u"CollectionVC"_s, services());
    auto *picker = dynamic_cast<VehiclePicker *>(screen);
    if (!picker) {
        delete screen;
        return;
    }
    if (senderTag == 200)
        picker->setPickContext(1, UnitRecord{}, m_col[1].unit);
    else
        picker->setPickContext(2, m_col[0].unit, UnitRecord{});
    const int tab = services().navigator.tabOf(this);
    if (tab >= 0)
        services().navigator.pushOnTab(tab, screen);
    else
        services().navigator.push(screen);
}

// Profile loading --------------------------------------------------------------

void TankVC::LoadAll()
{
    setLocalizedTitles();
    m_col[0].tankId = Unit::tankId(m_col[0].unit);
    LoadTank(m_col[0].tankId, 1);
    if (hasSecondVehicle()) {
        m_col[1].tankId = Unit::tankId(m_col[1].unit);
        LoadTank(m_col[1].tankId, 2);
    }
    updateTitle();
}

void TankVC::LoadTank(const QString &, int column)
{
    if (!validColumn(column))
        return;
    Column &c = col(column);
    c.zqTANK = c.unit;
    const auto &ids = c.chosen;
    getVehicleProfile(column, ids[size_t(ModuleKind::Radio)], ids[size_t(ModuleKind::Engine)],
                      ids[size_t(ModuleKind::Gun)], ids[size_t(ModuleKind::Turret)],
                      ids[size_t(ModuleKind::Chassis)]);
}

void TankVC::getVehicleProfile(int column, const QString &radioId, const QString &engineId,
                               const QString &gunId, const QString &turretId, const QString &chassisId)
{
    if (!validColumn(column))
        return;
    Column &c = col(column);
    const QString vehicleId = Unit::tankId(c.unit);
    const auto sent = [](const QString &id) { return id.isNull() ? QString(u""_s) : id; };
    const HttpRequest request = services().gameApi().vehicleProfileModules(
        vehicleId, sent(radioId), sent(engineId), sent(gunId), sent(turretId), sent(chassisId));
    const quint64 serial = ++m_requestSerial;
    c.latestRequest = serial;
    // No context: an answer that arrives after the screen has closed still
    // carries the per-vehicle file write (with the notes it goes on to fetch).
    QPointer<TankVC> self(this);
    Services *s = &services();
    const UnitRecord record = c.unit;
    const QString notesId = c.tankId.isEmpty() ? vehicleId : c.tankId;
    s->http.send(
        request, nullptr,
        [self, s, column, serial, record, vehicleId, notesId](const QJsonValue &document) {
            if (self) {
                self->onProfileAnswer(column, serial, document);
                return;
            }
            const QJsonValue profile = Unit::profileOfAnswer(document, vehicleId);
            if (!profile.isObject() || Json::isPresent(Json::at(document, u"error"_s)))
                return;
            UnitRecord updated = record;
            updated.insert(Unit::VehicleProfile, profile);
            requestNotes(*s, updated, notesId, nullptr, column);
        },
        [self, column, serial](const HttpError &error) {
            if (self)
                self->onProfileFailure(column, serial, error);
        });
}

void TankVC::onProfileAnswer(int column, quint64 serial, const QJsonValue &document)
{
    Column &c = col(column);
    // Only the answer to the column's latest request is shown.
    if (serial != c.latestRequest) {
        qCInfo(lcVehicle).noquote() << u"Dropped an outdated profile answer for column %1"_s.arg(column);
        return;
    }
    if (document.isObject() && document.toObject().contains(u"error"_s)) {
        qCInfo(lcVehicle).noquote()
            << u"JSON error message: %1"_s.arg(Json::text(Json::at(document, u"error"_s, u"message"_s)));
    } else {
        const QString vehicleId = Unit::tankId(c.unit);
        const QJsonValue profile = Unit::profileOfAnswer(document, vehicleId);
        if (profile.isObject()) {
            if (!c.zqTANK)
                c.zqTANK = c.unit;
            c.zqTANK->insert(Unit::VehicleProfile, profile);
            c.unit = *c.zqTANK;
            processTankModules(column);
            loadFromMySQL(column, c.tankId.isEmpty() ? vehicleId : c.tankId);
        } else {
            qCInfo(lcVehicle).noquote()
                << u"No profile of vehicle %1 in the answer; column %2 unchanged"_s.arg(vehicleId).arg(column);
        }
    }
    services().overlay.dismiss();
}

void TankVC::onProfileFailure(int column, quint64 serial, const HttpError &error)
{
    if (serial != col(column).latestRequest)
        return;
    qCInfo(lcVehicle).noquote() << u"Error: %1"_s.arg(error.message);
    alertMessage(u"Can not load data"_s, u"No internet"_s, localizedText(u"Ok"_s));
}

void TankVC::processTankModules(int column)
{
    static const ModuleKind order[] = {ModuleKind::Gun, ModuleKind::Turret, ModuleKind::Engine,
                                       ModuleKind::Chassis, ModuleKind::Radio};
    for (ModuleKind kind : order)
        processModules(column, kind);
    // The default modules of the column's first answer are applied; from now on
    // picks choose the configuration.
    col(column).runDefaultModule = false;
    proccessTank(column);
    compare();
}

QList<ModuleEntry> TankVC::findModules(const QJsonObject &tree, const QString &kind)
{
    return ModuleTree::findModules(tree, kind);
}

QString TankVC::isModuleFitsMessage(const QJsonObject &tree, const QString &pickedId, int column)
{
    const Column &c = col(column);
    const auto chosenOfType = [&c](const QString &type) {
        ModuleKind kind;
        return ModuleTree::kindOfType(type, &kind) ? c.chosen[size_t(kind)] : QString();
    };
    QString message;
    const QList<ModuleEntry> unmet = ModuleTree::unmetPrerequisites(tree, pickedId, chosenOfType);
    for (const ModuleEntry &entry : unmet) {
        message = ModuleTree::pleaseSelectFirst(entry, [this](const QString &key) { return localizedText(key); });
        // Several warnings of one pick are queued one after another.
        alertMessage(u"Incompatible module"_s, message, localizedText(u"Ok"_s));
        qCInfo(lcVehicle).noquote() << u"message: %1 "_s.arg(message);
    }
    return message;
}

void TankVC::alertMessage(const QString &title, const QString &message, const QString &buttonTitle)
{
    // The progress overlay is taken down before the alert is presented. Title and message are
    // translated here, but buttonTitle is used as given, so callers translate it themselves.
    services().overlay.dismiss();
    AlertRequest alert;
    alert.title = localizedText(title);
    alert.message = localizedText(message);
    alert.buttons = {AlertButton{buttonTitle, AlertButton::Default, {}}};
    alert.style = AlertRequest::Alert;
    alert.presenter = this;
    services().alerts.present(alert);
}

void TankVC::updateTitle()
{
    const QString name1 = Unit::shortName(m_col[0].unit);
    if (hasSecondVehicle())
        setTitle(name1 + localizedText(u" vs "_s) + Unit::shortName(m_col[1].unit));
    else
        setTitle(name1);
}

// ---- Favourites ----------------------------------------------------------------

bool TankVC::isFavourite() const
{
    return canStar() && services().store.isFavourite(LocalStore::Vehicle, {}, Unit::tankId(m_col[0].unit));
}

void TankVC::toggleFavourite()
{
    if (!canStar())
        return;
    LocalStore &store = services().store;
    if (isFavourite()) {
        store.removeFavourite(LocalStore::Vehicle, {}, Unit::tankId(m_col[0].unit));
    } else {
        const QJsonObject core = Unit::core(m_col[0].unit);
        const QString name = Json::text(core.value(u"name"_s));
        const QString detail = u"%1 · %2"_s.arg(Json::text(core.value(u"tier"_s)),
                                               Json::text(core.value(u"nation"_s)));
        store.addFavourite({LocalStore::Vehicle, {}, Unit::tankId(m_col[0].unit),
                            name.isEmpty() ? Unit::shortName(m_col[0].unit) : name, detail, {}});
    }
    emit favouriteChanged();
}
