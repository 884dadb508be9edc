#include "VehicleProfileScreen.h"

#include "BoardHandOver.h"
#include "VehicleComparison.h"
#include "VehicleLog.h"
#include "VehiclePicker.h"
#include "api/ContentServer.h"
#include "json/Json.h"
#include "services/AlertPresenter.h"
#include "services/Device.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/ProgressOverlay.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"
#include "store/LocalStore.h"
#include "ui/StackRule.h"
#include "vocabulary/Helper.h"
#include "vocabulary/Vocabulary.h"

#include <QPointer>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

VehicleProfileScreen::VehicleProfileScreen(Services &services, QObject *parent)
    : Screen(services, u"VehicleProfileScreen"_s, u"Ironvale/Vehicle"_s, parent)
    , m_columns{new ProfileColumn(1, this), new ProfileColumn(2, this)}
    , m_sections(new ProfileSectionsModel(this))
    , m_notes(new VehicleNotesModel(this))
    , m_loader(new ProfileLoader(services, this))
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
    connect(m_loader, &ProfileLoader::notesArrived, this,
            [this](int column, const QJsonValue &data, const QString &vehicleId) {
                processData(data, column, vehicleId);
            });
    connect(m_loader, &ProfileLoader::notesFailed, this, [this](int column, const QString &vehicleId) {
        saveData(col(column).unit(), vehicleId);
    });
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
    removeStacks();
    m_iconPath = services().contentServer().baseAddress() + u"images/Icons/"_s;
    m_goldColor = QColor(Qt::yellow);
    m_winColor = QColor(Qt::green);
    m_color = QColor(Qt::white);
    for (ProfileColumn *c : m_columns)
        c->modules().setRunDefaultModule(true);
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
    m_notes->setLayout(device.isTablet(), device.width());
    emit layoutChanged();
}

qreal VehicleProfileScreen::sectionsBottom() const
{
    qreal bottom = 0;
    for (const QRectF &frame : frames().sections)
        bottom = std::max(bottom, frame.bottom());
    return bottom;
}

void VehicleProfileScreen::setLocalizedTitles()
{
    SetTheNamesForTags();

    m_segmentTitles = {localizedText(u"MODULS"_s), localizedText(u"INFO"_s)};
    m_segment = 0;
    m_segment2Visible = false;
    m_segment2Titles = {Unit::shortName(m_columns[0]->unit()), Unit::shortName(m_columns[1]->unit())};

    nillTank(1);
    nillTank(2);

    m_sections->setTitles([this](const QString &key) { return localizedText(key); });
    emit modeChanged();
    emit tableChanged();
}

void VehicleProfileScreen::SetTheNamesForTags()
{
    for (ProfileColumn *c : m_columns)
        c->setHeading(Unit::shortName(c->unit()));
}

void VehicleProfileScreen::nillTank(int column)
{
    if (!validColumn(column))
        return;
    col(column).modules().hideShells();
    m_sections->clearColumn(column);
    emit col(column).changed();
}

void VehicleProfileScreen::removeStacks()
{
    applyStackRule(services().navigator, this);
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

void VehicleProfileScreen::LoadAll()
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

void VehicleProfileScreen::LoadTank(const QString &, int column)
{
    loadColumn(column);
}

void VehicleProfileScreen::loadColumn(int column)
{
    if (!validColumn(column))
        return;
    ProfileColumn &c = col(column);
    c.startWorkingCopy();
    const ModuleChoice &m = c.modules();
    getVehicleProfile(column, m.chosen(ModuleKind::Radio), m.chosen(ModuleKind::Engine),
                      m.chosen(ModuleKind::Gun), m.chosen(ModuleKind::Turret), m.chosen(ModuleKind::Chassis));
}

void VehicleProfileScreen::getVehicleProfile(int column, const QString &radioId, const QString &engineId,
                               const QString &gunId, const QString &turretId, const QString &chassisId)
{
    if (!validColumn(column))
        return;
    ProfileLoader::ModuleIds ids;
    ids[size_t(ModuleKind::Radio)] = radioId;
    ids[size_t(ModuleKind::Engine)] = engineId;
    ids[size_t(ModuleKind::Gun)] = gunId;
    ids[size_t(ModuleKind::Turret)] = turretId;
    ids[size_t(ModuleKind::Chassis)] = chassisId;
    const ProfileColumn &c = col(column);
    m_loader->requestProfile(column, c.unit(), ids, c.notesId());
}

void VehicleProfileScreen::applyProfile(int column, const QJsonValue &profile)
{
    ProfileColumn &c = col(column);
    c.commit(Unit::VehicleProfile, profile);
    processTankModules(column);
    loadNotes(column, c.notesId());
}

void VehicleProfileScreen::showLoadFailure(const QString &error)
{
    qCInfo(lcVehicle).noquote() << u"Error: %1"_s.arg(error);
    alertMessage(u"Can not load data"_s, u"No internet"_s, localizedText(u"Ok"_s));
}

void VehicleProfileScreen::processTankModules(int column)
{
    static const ModuleKind order[] = {ModuleKind::Gun, ModuleKind::Turret, ModuleKind::Engine,
                                       ModuleKind::Chassis, ModuleKind::Radio};
    for (ModuleKind kind : order)
        processModules(column, kind);
    // The default modules of the column's first answer are applied; from now on
    // picks choose the configuration.
    col(column).modules().setRunDefaultModule(false);
    proccessTank(column);
    compare();
}

QList<ModuleEntry> VehicleProfileScreen::findModules(const QJsonObject &tree, const QString &kind)
{
    return ModuleTree::findModules(tree, kind);
}

QString VehicleProfileScreen::isModuleFitsMessage(const QJsonObject &tree, const QString &pickedId, int column)
{
    const ModuleChoice &choice = col(column).modules();
    const auto chosenOfType = [&choice](const QString &type) { return choice.chosenOfType(type); };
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

void VehicleProfileScreen::alertMessage(const QString &title, const QString &message, const QString &buttonTitle)
{
    services().overlay.dismiss();
    AlertRequest alert;
    alert.title = localizedText(title);
    alert.message = localizedText(message);
    alert.buttons = {AlertButton{buttonTitle, AlertButton::Default, {}}};
    alert.style = AlertRequest::Alert;
    alert.presenter = this;
    services().alerts.present(alert);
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
    m_sections->setColor(column, u"Price"_s, fill.goldPrice ? m_goldColor : m_color);

    modules.setHasTurret(fill.hasTurret);
    for (const auto &[position, type] : fill.unknownShells)
        qCInfo(lcVehicle).noquote() << u"!!! need to add !!! ammo %1 type: %2"_s.arg(position).arg(type);
    modules.showShells(fill.shellImages, fill.shownShell);
    emit c.changed();

    if (column == 1 && !hasSecondVehicle())
        m_columns[1]->copyFadedHeaderOf(c);
    emit tableChanged();
}

void VehicleProfileScreen::setGlobalColor()
{
    m_sections->setAllColors(m_color);
    // The cost keeps the colour its fill gave it (yellow for a gold price),
    // not a win colour of an earlier comparison.
    for (int column = 1; column <= 2; ++column)
        m_sections->setColor(column, u"Price"_s, col(column).goldPrice() ? m_goldColor : m_color);
}

void VehicleProfileScreen::compare()
{
    setGlobalColor();
    if (!m_columns[0]->workingCopy() || !m_columns[1]->workingCopy())
        return;
    VehicleComparison::Input in[2];
    for (int i = 0; i < 2; ++i) {
        in[i].texts = m_sections->texts(i + 1);
        in[i].premium = Json::text(Unit::core(m_columns[i]->unit()).value(u"is_premium"_s));
    }
    const QHash<QString, int> winners = VehicleComparison::winners(in[0], in[1]);
    for (auto it = winners.constBegin(); it != winners.constEnd(); ++it)
        m_sections->setColor(it.value(), it.key(), m_winColor);
}

QString VehicleProfileScreen::findStringBeforeIndexSymbol(const QString &text, const QString &separator, int index)
{
    return VehicleComparison::findStringBeforeIndexSymbol(text, separator, index);
}

// Module lists and shells ------------------------------------------------------

void VehicleProfileScreen::processModules(int column, ModuleKind kind)
{
    if (!validColumn(column))
        return;
    ProfileColumn &c = col(column);
    const int defaults = c.modules().rebuild(kind, c.unit());
    if (kind == ModuleKind::Turret) {
        for (int i = 0; i < defaults; ++i)
            qCInfo(lcVehicle).noquote() << u"running _isDefault%1.... prock"_s.arg(column);
    }
    emit c.changed();
    emit tableChanged();
}

qreal VehicleProfileScreen::listRowHeight() const
{
    return isTablet() ? 60 : 40;
}

void VehicleProfileScreen::tapModuleButton(int column, int kind, const QRectF &anchor)
{
    if (!validColumn(column) || kind < 0 || kind >= ModuleKindCount)
        return;
    const ProfileColumn &c = col(column);
    const auto k = ModuleKind(kind);
    if (k == ModuleKind::Turret && Json::at(Unit::profile(c.unit()), u"armor"_s, u"turret"_s).isNull()) {
        qCInfo(lcVehicle).noquote() << u"same module"_s;
        return;
    }
    // A hidden or disabled button opens nothing, whatever sent its action.
    const ButtonState button = c.modules().moduleButton(k);
    if (!c.modules().hasList(k) || !button.visible || !button.enabled)
        return;
    MenuPresenter::Request request;
    const QString image = ModuleTree::info(k).itemImage;
    const QStringList items = c.modules().listItems(k);
    for (int row = 0; row < items.size(); ++row) {
        const QString &name = items.at(row);
        // The menu may outlive the screen: the pick only reaches a living one.
        QPointer<VehicleProfileScreen> self(this);
        request.items.append(MenuItem{name, image, [self, column, k, row, name] {
                                          if (!self)
                                              return;
                                          self->pickModule(column, k, row);
                                          // The list titles its button with the picked item.
                                          ProfileColumn &picked = self->col(column);
                                          picked.modules().setButtonTitle(k, name);
                                          emit picked.changed();
                                          emit self->tableChanged();
                                      }});
    }
    request.anchor = MenuPresenter::Button;
    request.anchorRect = anchor;
    request.alignment = MenuPresenter::Left;
    request.rowHeight = listRowHeight();
    request.owner = this;
    services().menus.present(request);
}

void VehicleProfileScreen::pickModule(int column, ModuleKind kind, int row)
{
    if (!validColumn(column))
        return;
    ProfileColumn &c = col(column);
    ModuleChoice &modules = c.modules();
    if (modules.runDefaultModule())
        return;
    const QString picked = modules.moduleIdAt(kind, row);
    // The turret list's vehicle-named item (no turret entries) stands for no module.
    if (picked.isNull())
        return;
    if (modules.chosen(kind) == picked) {
        qCInfo(lcVehicle).noquote() << u"same module"_s;
        return;
    }
    isModuleFitsMessage(Unit::modulesTree(c.unit()), picked, column);
    modules.choose(kind, picked);
    getVehicleProfile(column, modules.chosen(ModuleKind::Radio), modules.chosen(ModuleKind::Engine),
                      modules.chosen(ModuleKind::Gun), modules.chosen(ModuleKind::Turret),
                      modules.chosen(ModuleKind::Chassis));
}

void VehicleProfileScreen::tapShellButton(int column, int k)
{
    if (!validColumn(column) || k < 1 || k > 3)
        return;
    col(column).modules().pressShell(k);
    proccessTank(column);
}

// Notes, the per-vehicle file and the gallery ---------------------------------

void VehicleProfileScreen::loadNotes(int column, const QString &vehicleId)
{
    if (validColumn(column))
        m_loader->requestNotes(column, col(column).unit(), vehicleId);
}

void VehicleProfileScreen::processData(const QJsonValue &data, int column, const QString &vehicleId)
{
    if (!validColumn(column))
        return;
    ProfileColumn &c = col(column);
    if (const QJsonArray list = ProfileLoader::notesOf(c.unit(), data); !list.isEmpty())
        c.commit(Unit::Wiki, list);
    saveData(c.unit(), vehicleId);
}

void VehicleProfileScreen::saveData(const UnitRecord &record, const QString &vehicleId)
{
    m_loader->save(record, vehicleId);
}

QString VehicleProfileScreen::getLocalFile3(const QString &vehicleId) const
{
    return m_loader->filePath(vehicleId);
}

void VehicleProfileScreen::segmentedControlChanged(int index)
{
    m_segment = index == 1 ? 1 : 0;
    m_segment2Visible = m_segment == 1;
    emit modeChanged();
    if (m_segment == 1)
        segmentedControlChanged2(m_segment2);
}

QString VehicleProfileScreen::notesPlaceholder() const
{
    return m_notes->rowCount() == 0 ? localizedText(u"No notes"_s) : QString();
}

void VehicleProfileScreen::segmentedControlChanged2(int index)
{
    if (index == 1 && !segment2SecondEnabled())
        index = 0;
    m_segment2 = index == 1 ? 1 : 0;
    m_notes->setNotes(Unit::wiki(m_columns[m_segment2]->unit()));
    m_animationKind = 4 + int(QRandomGenerator::global()->bounded(4));
    qCInfo(lcVehicle).noquote() << u" anim index = %1"_s.arg(m_animationKind);
    emit modeChanged();
    emit notesChanged();
}

void VehicleProfileScreen::handlePinch(int row, double scale, bool changing)
{
    if (!changing || row < 0 || row >= m_notes->rowCount())
        return;
    const float s = float(scale);
    if (const auto size = VehicleNotes::pinchFontSize(s)) {
        qCInfo(lcVehicle).noquote() << u"scale =  %1"_s.arg(double(s), 0, 'f', 6);
        m_notes->setTextSize(row, *size);
    }
}

void VehicleProfileScreen::selectNote(int row)
{
    const QJsonObject item = m_notes->item(row);
    const QString img = Json::text(item.value(u"img"_s));
    if (img.isEmpty())
        return;
    qCInfo(lcVehicle).noquote() << u"img =  %1"_s.arg(img);
    initPhotos(item);
}

void VehicleProfileScreen::PhotoButton(int column)
{
    if (validColumn(column))
        initPhotos(col(column).unit());
}

void VehicleProfileScreen::initPhotos(const QJsonObject &itemOrRecord)
{
    const auto tr = [this](const QString &key) { return localizedText(key); };
    m_photos = VehicleNotes::galleryPhotos(itemOrRecord, tr, &Helper::checkImageExists);
    auto *browser = new PhotoBrowser(services(), this);
    browser->configureFor(int(m_photos.size()));
    browser->setCurrentPhotoIndex(0);
    pushOnOwnTab(browser);
}

std::optional<VehicleNotes::Photo> VehicleProfileScreen::photoAt(int index) const
{
    qCInfo(lcVehicle).noquote() << u"loading the index : %1 with %2"_s.arg(index).arg(m_photos.size());
    if (index < 0 || index >= m_photos.size())
        return std::nullopt;
    return m_photos.at(index);
}

std::optional<VehicleNotes::Photo> VehicleProfileScreen::thumbnailAt(int index) const
{
    if (index < 0 || index >= m_photos.size())
        return std::nullopt;
    return m_photos.at(index);
}

void VehicleProfileScreen::photoShown(int index)
{
    qCInfo(lcVehicle).noquote() << u"Did start viewing photo at index %1"_s.arg(index);
}

// What the view and the tests read -------------------------------------------------

LabelState VehicleProfileScreen::heading(int column) const
{
    return validColumn(column) ? col(column).heading() : LabelState();
}

QString VehicleProfileScreen::rowTitle(const QString &row) const
{
    return m_sections->title(row);
}

ButtonState VehicleProfileScreen::moduleButton(int column, ModuleKind kind) const
{
    return validColumn(column) ? col(column).modules().moduleButton(kind) : ButtonState();
}

ButtonState VehicleProfileScreen::ammoButton(int column, int k) const
{
    return validColumn(column) ? col(column).modules().ammoButton(k) : ButtonState();
}

QList<ModuleEntry> VehicleProfileScreen::moduleList(int column, ModuleKind kind) const
{
    return validColumn(column) ? col(column).modules().modules(kind) : QList<ModuleEntry>();
}

bool VehicleProfileScreen::hasList(int column, ModuleKind kind) const
{
    return validColumn(column) && col(column).modules().hasList(kind);
}

QStringList VehicleProfileScreen::listItems(int column, ModuleKind kind) const
{
    return validColumn(column) ? col(column).modules().listItems(kind) : QStringList();
}

QString VehicleProfileScreen::chosenId(int column, ModuleKind kind) const
{
    return validColumn(column) ? col(column).modules().chosen(kind) : QString();
}

int VehicleProfileScreen::ammoIndex(int column) const
{
    return validColumn(column) ? col(column).modules().ammoIndex() : 0;
}

bool VehicleProfileScreen::runDefaultModule(int column) const
{
    return validColumn(column) && col(column).modules().runDefaultModule();
}

LabelState VehicleProfileScreen::segmentNormal() const
{
    LabelState s;
    s.fontFamily = Vocabulary::BoldFontFamily;
    s.fontSize = 18;
    s.color = QColor(255, 249, 184);
    return s;
}

LabelState VehicleProfileScreen::segmentSelected() const
{
    LabelState s = segmentNormal();
    s.color = QColor(Qt::black);
    return s;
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
