#include "VehicleProfileScreen.h"

#include "BoardHandOver.h"
#include "ProfileAlert.h"
#include "VehicleLog.h"
#include "VehiclePicker.h"
#include "VehicleTable.h"
#include "api/ContentServer.h"
#include "json/Json.h"
#include "services/Device.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "store/LocalStore.h"
#include "ui/StackRule.h"

using namespace Qt::StringLiterals;

VehicleProfileScreen::VehicleProfileScreen(Services &services, QObject *parent)
    : Screen(services, u"VehicleProfileScreen"_s, u"Ironvale/Vehicle"_s, parent)
    , m_columns{new ProfileColumn(1, this), new ProfileColumn(2, this)}
    , m_sections(new ProfileSectionsModel(this))
    , m_loader(new ProfileLoader(services, this))
    , m_modules(new ProfileModulePick(*this, m_columns[0], m_columns[1], this))
    , m_comparison(new ProfileComparison(*this, *m_sections, m_columns[0], m_columns[1], this))
    , m_photos(new ProfilePhotos(*this, m_columns[0], m_columns[1],
                                 [this](Screen *screen) { pushOnOwnTab(screen); }, this))
    , m_info(new ProfileInfo(*this, m_columns[0], m_columns[1], *m_photos, this))
{
    connect(m_loader, &ProfileLoader::profileArrived, this, &VehicleProfileScreen::applyProfile);
    // The star follows the favourites, also when the store reads them late.
    connect(&services.store, &LocalStore::favouritesChanged, this, &VehicleProfileScreen::favouriteChanged);
    connect(m_loader, &ProfileLoader::apiError, this, [](int, const QString &message) {
        qCInfo(lcVehicle).noquote() << u"JSON error message: %1"_s.arg(message);
    });
    connect(m_loader, &ProfileLoader::noProfile, this, [this](int column) {
        qCInfo(lcVehicle).noquote() << u"No profile of vehicle %1 in the answer; column %2 unchanged"_s
                                           .arg(Unit::tankId(col(column).unit()))
                                           .arg(column);
    });
    connect(m_loader, &ProfileLoader::profileFailed, this,
            [this](int, const QString &error) { showLoadFailure(error); });
    connect(m_loader, &ProfileLoader::notesArrived, this, &VehicleProfileScreen::applyNotes);
    connect(m_loader, &ProfileLoader::notesFailed, this, [this](int column, const QString &vehicleId) {
        m_loader->save(col(column).unit(), vehicleId);
    });
    connect(m_modules, &ProfileModulePick::setupPicked, this, &VehicleProfileScreen::requestProfile);
    connect(m_modules, &ProfileModulePick::shellPicked, this, &VehicleProfileScreen::proccessTank);
    connect(m_modules, &ProfileModulePick::changed, this, &VehicleProfileScreen::tableChanged);
    // A size change (rotation, a resized window) lays the sections out again.
    connect(&services.device, &Device::changed, this, [this] {
        if (isSetUp())
            setupScrollView();
    });
}

VehicleProfileScreen::~VehicleProfileScreen() = default;

void VehicleProfileScreen::setUnits(int unitNumber, const UnitRecord &unit1, const UnitRecord &unit2)
{
    m_unitNumber = unitNumber;
    m_columns[0]->setUnit(unit1);
    m_columns[1]->setUnit(unit2);
}

UnitRecord VehicleProfileScreen::unit(int column) const
{
    return validColumn(column) ? col(column).unit() : UnitRecord{};
}

std::optional<UnitRecord> VehicleProfileScreen::workingCopy(int column) const
{
    return validColumn(column) ? col(column).workingCopy() : std::nullopt;
}

QString VehicleProfileScreen::tankId(int column) const
{
    return validColumn(column) ? col(column).tankId() : QString();
}

bool VehicleProfileScreen::isTablet() const
{
    return services().device.isTablet();
}

// Start ----------------------------------------------------------------------

void VehicleProfileScreen::setUp()
{
    applyStackRule(services().navigator, this);
    m_iconPath = services().contentServer().baseAddress() + u"images/Icons/"_s;
    for (ProfileColumn *c : m_columns)
        c->modules().setRunDefaultModule(true);
    setupScrollView();
    if (BoardHandOver::isAvailable(services())) {
        ButtonState board;
        board.title = localizedText(u"Add to board"_s);
        setRightBarButton(board, [this] { addToBoard(); });
    }
    refresh();
}

void VehicleProfileScreen::addToBoard()
{
    QList<BoardSetup> setups;
    for (const ProfileColumn *c : m_columns) {
        if (c->isPresent())
            setups.append(BoardSetup{c->unit(), c->modules().allChosen(), c->modules().ammoIndex()});
    }
    if (!setups.isEmpty())
        BoardHandOver::handOver(services(), this, setups);
}

void VehicleProfileScreen::setupScrollView()
{
    const Device &device = services().device;
    const TankLayout::Heights heights = TankLayout::ownHeights(device.isTablet());
    if (device.isTablet())
        m_sections->setFrames(TankLayout::tablet(device.width(), !device.isLandscape(), heights));
    else
        m_sections->setFrames(TankLayout::phone(device.width(), device.height(), ButtonsHeight, heights));
    m_info->notes()->setLayout(device.isTablet(), device.width());
    emit layoutChanged();
}

qreal VehicleProfileScreen::sectionsBottom() const
{
    qreal bottom = 0;
    for (const QRectF &frame : m_sections->frames().sections)
        bottom = std::max(bottom, frame.bottom());
    return bottom;
}

void VehicleProfileScreen::setLocalizedTitles()
{
    // Every section's two headings: each column's short name.
    for (ProfileColumn *c : m_columns)
        c->setHeading(Unit::shortName(c->unit()));
    m_info->reset();

    nillTank(1);
    nillTank(2);

    m_sections->setTitles([this](const QString &key) { return localizedText(key); });
    emit favouriteChanged();
    emit tableChanged();
}

void VehicleProfileScreen::nillTank(int column)
{
    col(column).modules().hideShells();
    m_sections->clearColumn(column);
    emit col(column).changed();
}

void VehicleProfileScreen::pushOnOwnTab(Screen *screen)
{
    const int tab = services().navigator.tabOf(this);
    if (tab >= 0)
        services().navigator.pushOnTab(tab, screen);
    else
        services().navigator.push(screen);
}

void VehicleProfileScreen::embedCatalogue(int senderTag)
{
    if (senderTag != ReplaceFirst && senderTag != ReplaceSecond)
        return;
    Screen *screen = services().factory.create(u"CataloguePicker"_s, services());
    auto *picker = dynamic_cast<VehiclePicker *>(screen);
    if (!picker) {
        delete screen;
        return;
    }
    // The catalogue picks the vehicle of the column being replaced and keeps the other.
    if (senderTag == ReplaceFirst)
        picker->setPickContext(1, UnitRecord{}, m_columns[1]->unit());
    else
        picker->setPickContext(2, m_columns[0]->unit(), UnitRecord{});
    pushOnOwnTab(screen);
}

// Profile loading --------------------------------------------------------------

void VehicleProfileScreen::refresh()
{
    setLocalizedTitles();
    m_columns[0]->setTankId(Unit::tankId(m_columns[0]->unit()));
    loadColumn(1);
    if (hasSecondVehicle()) {
        m_columns[1]->setTankId(Unit::tankId(m_columns[1]->unit()));
        loadColumn(2);
    }
    updateTitle();
}

void VehicleProfileScreen::loadColumn(int column)
{
    if (!validColumn(column))
        return;
    col(column).startWorkingCopy();
    requestProfile(column);
}

// The profile of the column's chosen modules (absent ids are null texts).
void VehicleProfileScreen::requestProfile(int column)
{
    if (!validColumn(column))
        return;
    const ProfileColumn &c = col(column);
    ProfileLoader::ModuleIds ids;
    for (int kind = 0; kind < ModuleKindCount; ++kind)
        ids[size_t(kind)] = c.modules().chosen(ModuleKind(kind));
    m_loader->requestProfile(column, c.unit(), ids, c.notesId());
}

void VehicleProfileScreen::applyProfile(int column, const QJsonValue &profile)
{
    ProfileColumn &c = col(column);
    c.commit(Unit::VehicleProfile, profile);
    processTankModules(column);
    if (validColumn(column))
        m_loader->requestNotes(column, c.unit(), c.notesId());
}

void VehicleProfileScreen::applyNotes(int column, const QJsonValue &data, const QString &vehicleId)
{
    if (!validColumn(column))
        return;
    ProfileColumn &c = col(column);
    if (const QJsonArray list = ProfileLoader::notesOf(c.unit(), data); !list.isEmpty())
        c.commit(Unit::Wiki, list);
    m_loader->save(c.unit(), vehicleId);
}

void VehicleProfileScreen::showLoadFailure(const QString &error)
{
    qCInfo(lcVehicle).noquote() << u"Error: %1"_s.arg(error);
    presentProfileAlert(*this, u"Can not load data"_s, u"No internet"_s, localizedText(u"Ok"_s));
}

void VehicleProfileScreen::processTankModules(int column)
{
    static const ModuleKind order[] = {ModuleKind::Gun, ModuleKind::Turret, ModuleKind::Engine,
                                       ModuleKind::Chassis, ModuleKind::Radio};
    for (ModuleKind kind : order)
        m_modules->rebuild(column, kind);
    // The default modules of the column's first answer are applied; from now on
    // picks choose the configuration.
    col(column).modules().setRunDefaultModule(false);
    proccessTank(column);
    m_comparison->compare();
}

void VehicleProfileScreen::updateTitle()
{
    const QString name1 = Unit::shortName(m_columns[0]->unit());
    if (hasSecondVehicle())
        setTitle(name1 + localizedText(u" vs "_s) + Unit::shortName(m_columns[1]->unit()));
    else
        setTitle(name1);
}

// The table ----------------------------------------------------------------------

void VehicleProfileScreen::proccessTank(int column)
{
    if (!validColumn(column) || !col(column).isPresent())
        return;
    ProfileColumn &c = col(column);
    ModuleChoice &modules = c.modules();
    updateTitle();
    const auto tr = [this](const QString &key) { return localizedText(key); };
    c.fillHeader(m_iconPath, tr);
    const VehicleTable::ColumnFill fill =
        VehicleTable::fill(c.unit(), modules.allModules(), modules.ammoIndex(), tr);
    for (auto it = fill.texts.constBegin(); it != fill.texts.constEnd(); ++it)
        m_sections->setText(column, it.key(), it.value());
    c.setGoldPrice(fill.goldPrice);
    m_sections->setColor(column, u"Price"_s, m_comparison->priceColor(fill.goldPrice));

    modules.setHasTurret(fill.hasTurret);
    for (const auto &[position, type] : fill.unknownShells)
        qCInfo(lcVehicle).noquote() << u"!!! need to add !!! ammo %1 type: %2"_s.arg(position).arg(type);
    modules.showShells(fill.shellImages, fill.shownShell);
    emit c.changed();

    if (column == 1 && !hasSecondVehicle())
        m_columns[1]->copyFadedHeaderOf(c);
    emit tableChanged();
}

// Favourites ------------------------------------------------------------------------

bool VehicleProfileScreen::isFavourite() const
{
    return canStar()
        && services().store.isFavourite(LocalStore::Vehicle, {}, Unit::tankId(m_columns[0]->unit()));
}

void VehicleProfileScreen::toggleFavourite()
{
    if (!canStar())
        return;
    LocalStore &store = services().store;
    const UnitRecord &record = m_columns[0]->unit();
    if (isFavourite()) {
        store.removeFavourite(LocalStore::Vehicle, {}, Unit::tankId(record));
    } else {
        const QJsonObject core = Unit::core(record);
        const QString name = Json::text(core.value(u"name"_s));
        const QString detail = u"%1 · %2"_s.arg(Json::text(core.value(u"tier"_s)),
                                               Json::text(core.value(u"nation"_s)));
        store.addFavourite({LocalStore::Vehicle, {}, Unit::tankId(record),
                            name.isEmpty() ? Unit::shortName(record) : name, detail, {}});
    }
    emit favouriteChanged();
}
