#pragma once

#include "ModuleTree.h"
#include "PhotoBrowser.h"
#include "ProfileColumn.h"
#include "ProfileLoader.h"
#include "ProfileSectionsModel.h"
#include "TankLayout.h"
#include "UnitRecord.h"
#include "VehicleNotes.h"
#include "VehicleNotesModel.h"
#include "VehicleTable.h"
#include "ui/Screen.h"
#include "ui/ShowCell.h"
#include "ui/ViewState.h"

#include <QColor>
#include <QJsonArray>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The vehicle profile screen: one vehicle, or two side by side in columns 1 and
// 2. Every per-column operation takes the column (1 or 2) and works on that
// column's state only; the comparison reads both.
//
// The screen wires its collaborators and keeps the operations it is known by:
// ProfileLoader sends the profile and notes requests and writes the
// per-vehicle file; each ProfileColumn holds a column's record, its module
// and shell pickers (ModuleChoice) and its header; ProfileSectionsModel holds
// the characteristics' rows; VehicleNotesModel the INFO view's rows.
class VehicleProfileScreen : public Screen, public PhotoSource
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the ScreenFactory")
    Q_PROPERTY(ProfileSectionsModel *sections READ sections CONSTANT)
    Q_PROPERTY(ProfileColumn *column1 READ column1 CONSTANT)
    Q_PROPERTY(ProfileColumn *column2 READ column2 CONSTANT)
    Q_PROPERTY(VehicleNotesModel *notes READ notes CONSTANT)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY layoutChanged)
    Q_PROPERTY(QRectF scrollFrame READ scrollFrame NOTIFY layoutChanged)
    Q_PROPERTY(QSizeF contentSize READ contentSize NOTIFY layoutChanged)
    // The lowest bottom edge of the six sections.
    Q_PROPERTY(qreal sectionsBottom READ sectionsBottom NOTIFY layoutChanged)
    Q_PROPERTY(qreal buttonsHeight READ buttonsHeight CONSTANT)
    Q_PROPERTY(qreal moduleButtonFontSize READ moduleButtonFontSize NOTIFY layoutChanged)
    Q_PROPERTY(bool scrollVisible READ scrollVisible NOTIFY modeChanged)
    Q_PROPERTY(bool notesVisible READ notesVisible NOTIFY modeChanged)
    Q_PROPERTY(int segment READ segment NOTIFY modeChanged)
    Q_PROPERTY(QStringList segmentTitles READ segmentTitles NOTIFY modeChanged)
    Q_PROPERTY(bool segment2Visible READ segment2Visible NOTIFY modeChanged)
    Q_PROPERTY(int segment2 READ segment2 NOTIFY modeChanged)
    Q_PROPERTY(QStringList segment2Titles READ segment2Titles NOTIFY modeChanged)
    Q_PROPERTY(bool segment2SecondEnabled READ segment2SecondEnabled NOTIFY modeChanged)
    Q_PROPERTY(LabelState segmentNormal READ segmentNormal CONSTANT)
    Q_PROPERTY(LabelState segmentSelected READ segmentSelected CONSTANT)
    Q_PROPERTY(int animationKind READ animationKind NOTIFY notesChanged)
    // What INFO says in place of notes: "No notes" for a vehicle without any.
    Q_PROPERTY(QString notesPlaceholder READ notesPlaceholder NOTIFY notesChanged)
    Q_PROPERTY(QString compareTitle READ compareTitle CONSTANT)
    Q_PROPERTY(bool run_Default_Module1 READ runDefaultModule1 NOTIFY tableChanged)
    Q_PROPERTY(bool run_Default_Module2 READ runDefaultModule2 NOTIFY tableChanged)
    // The star of a single vehicle (favourites in the local store).
    Q_PROPERTY(bool favourite READ isFavourite NOTIFY favouriteChanged)
    Q_PROPERTY(bool canStar READ canStar NOTIFY modeChanged)
public:
    explicit VehicleProfileScreen(Services &services, QObject *parent = nullptr);
    ~VehicleProfileScreen() override;

    // The opener's hand-over, before the screen is pushed: the column it filled
    // last (`UnitNumber`, kept but not read) and the records of both columns; an
    // empty `unit2` shows one vehicle.
    void setUnits(int unitNumber, const UnitRecord &unit1, const UnitRecord &unit2 = {});
    int unitNumber() const { return m_unitNumber; }
    UnitRecord unit(int column) const;
    // The column's working copy of its record; none before its first load.
    std::optional<UnitRecord> workingCopy(int column) const;
    QString tankId(int column) const; // the vehicle id taken at load
    bool hasSecondVehicle() const { return m_columns[1]->isPresent(); }

    // Start.
    void setUp() override;
    void setupScrollView();
    void setLocalizedTitles();
    // Every section's two headings: each column's short name.
    void SetTheNamesForTags();
    void nillTank(int column);
    void removeStacks();

    // Profile loading.
    void LoadAll();
    // Both columns asked for again with their chosen modules (F5).
    Q_INVOKABLE void refresh() { LoadAll(); }
    // Loads a column: a fresh working copy, then the profile of its chosen
    // modules. The id is not read; the column's record names the vehicle.
    void LoadTank(const QString &vehicleId, int column);
    void loadColumn(int column);
    // Absent ids are null texts.
    void getVehicleProfile(int column, const QString &radioId, const QString &engineId,
                           const QString &gunId, const QString &turretId, const QString &chassisId);
    void processTankModules(int column);
    static QList<ModuleEntry> findModules(const QJsonObject &tree, const QString &kind);
    // Warns (one alert per unmet prerequisite); the last message, or a null text.
    QString isModuleFitsMessage(const QJsonObject &tree, const QString &pickedId, int column);
    void alertMessage(const QString &title, const QString &message, const QString &buttonTitle);

    // The table.
    void proccessTank(int column);
    void compare();
    void setGlobalColor();
    static QString findStringBeforeIndexSymbol(const QString &text, const QString &separator, int index);

    // Module lists and shells.
    void processModules(int column, ModuleKind kind); // the list of one kind (gun … radio)
    // The kind's module button was pressed (anchor: the button in window coordinates).
    Q_INVOKABLE void tapModuleButton(int column, int kind, const QRectF &anchor = {});
    // A row of the kind's open list was picked (what the drop-down list calls).
    void pickModule(int column, ModuleKind kind, int row);
    // Shell button k (1, 2 or 3) of a column.
    Q_INVOKABLE void tapShellButton(int column, int k);

    // Notes, photos, weak spots.
    void loadNotes(int column, const QString &vehicleId); // the notes request
    void processData(const QJsonValue &data, int column, const QString &vehicleId);
    static QJsonObject addTextToList(const QString &text) { return VehicleNotes::addTextToList(text); }
    void saveData(const UnitRecord &record, const QString &vehicleId);
    QString getLocalFile3(const QString &vehicleId) const;
    Q_INVOKABLE void segmentedControlChanged(int index);
    Q_INVOKABLE void segmentedControlChanged2(int index);
    void initPhotos(const QJsonObject &itemOrRecord);
    Q_INVOKABLE void PhotoButton(int column);
    // A pinch over a notes row; `changing` false for its other states.
    Q_INVOKABLE void handlePinch(int row, double scale, bool changing = true);
    int countChars(int row) const { return m_notes->countChars(row); }
    Q_INVOKABLE void selectNote(int row);

    // The two controls that replace a vehicle: one for column 1's, one for
    // column 2's.
    enum ReplaceControl { ReplaceFirst = 200, ReplaceSecond = 201 };
    Q_ENUM(ReplaceControl)
    // Opens the catalogue to pick a new vehicle for the column of that control.
    Q_INVOKABLE void embedCatalogue(int senderTag);
    // "Add to board": the vehicles shown, each with its module setup and
    // shell, go onto the comparison board, which opens. Nothing without a board.
    Q_INVOKABLE void addToBoard();

    // Photo browser.
    int photoTotal() const override { return int(m_photos.size()); }
    std::optional<VehicleNotes::Photo> photoAt(int index) const override;
    std::optional<VehicleNotes::Photo> thumbnailAt(int index) const override;
    void photoShown(int index) override;
    const QList<VehicleNotes::Photo> &photos() const { return m_photos; }

    // The collaborators.
    ProfileSectionsModel *sections() const { return m_sections; }
    ProfileColumn *column1() const { return m_columns[0]; }
    ProfileColumn *column2() const { return m_columns[1]; }
    VehicleNotesModel *notes() const { return m_notes; }
    ProfileLoader *loader() const { return m_loader; }

    // State read by the view and by tests.
    LabelState value(int column, const QString &row) const { return m_sections->value(column, row); }
    LabelState heading(int column) const; // each section's heading of the column
    QString rowTitle(const QString &row) const;
    ButtonState moduleButton(int column, ModuleKind kind) const;
    ButtonState ammoButton(int column, int k) const; // k 1…3
    QList<ModuleEntry> moduleList(int column, ModuleKind kind) const;
    bool hasList(int column, ModuleKind kind) const;
    QStringList listItems(int column, ModuleKind kind) const;
    qreal listRowHeight() const;
    QString chosenId(int column, ModuleKind kind) const;
    int ammoIndex(int column) const;
    bool runDefaultModule(int column) const;
    bool runDefaultModule1() const { return runDefaultModule(1); }
    bool runDefaultModule2() const { return runDefaultModule(2); }
    LabelState titleLabel(int column) const { return col(column).title(); }
    LabelState typeLabel(int column) const { return col(column).type(); }
    ImageState classImage(int column) const { return col(column).classImage(); }
    ImageState tierImage(int column) const { return col(column).tierImage(); }
    ImageState picture(int column) const { return col(column).picture(); }
    ImageState flag(int column) const { return col(column).flag(); }
    ImageState vulner(int column) const { return col(column).vulner(); }
    ButtonState weakspotButton(int column) const { return col(column).weakspot(); }
    qreal turretImageOpacity(int column) const { return col(column).turretImageOpacity(); }
    QString iconPath() const { return m_iconPath; }
    QColor winColor() const { return m_winColor; }
    QColor goldColor() const { return m_goldColor; }
    QColor plainColor() const { return m_color; }
    const TankLayout::Frames &frames() const { return m_sections->frames(); }
    QJsonArray dataSource() const { return m_notes->notes(); }
    ShowCell noteCell(int row) const { return m_notes->cell(row); }

    bool isTablet() const;
    QRectF scrollFrame() const { return frames().scrollFrame; }
    QSizeF contentSize() const { return frames().contentSize; }
    qreal sectionsBottom() const;
    qreal buttonsHeight() const { return ButtonsHeight; }
    qreal moduleButtonFontSize() const { return isTablet() ? 22 : 14; }
    bool scrollVisible() const { return m_segment == 0; }
    bool notesVisible() const { return m_segment == 1; }
    int segment() const { return m_segment; }
    QStringList segmentTitles() const { return m_segmentTitles; }
    bool segment2Visible() const { return m_segment2Visible; }
    int segment2() const { return m_segment2; }
    QStringList segment2Titles() const { return m_segment2Titles; }
    bool segment2SecondEnabled() const { return !m_segment2Titles.value(1).isEmpty(); }
    LabelState segmentNormal() const;
    LabelState segmentSelected() const;
    int animationKind() const { return m_animationKind; }
    QString notesPlaceholder() const;
    QString compareTitle() const { return localizedText(QStringLiteral("compare")); }

    static constexpr qreal ButtonsHeight = 44;

    // Favourites: the vehicle of column 1, while it is shown alone.
    bool canStar() const { return !hasSecondVehicle() && !Unit::tankId(m_columns[0]->unit()).isEmpty(); }
    bool isFavourite() const;
    Q_INVOKABLE void toggleFavourite();
    // The favourites list's hand-over: one vehicle's record, before the push.
    Q_INVOKABLE void openUnit(const QJsonObject &record) { setUnits(1, record); }

signals:
    void favouriteChanged();
    void tableChanged();
    void layoutChanged();
    void modeChanged();
    void notesChanged();

private:
    ProfileColumn &col(int column) { return *m_columns[column == 2 ? 1 : 0]; }
    const ProfileColumn &col(int column) const { return *m_columns[column == 2 ? 1 : 0]; }
    bool validColumn(int column) const { return column == 1 || column == 2; }
    void applyProfile(int column, const QJsonValue &profile);
    void showLoadFailure(const QString &error);
    void updateTitle();
    // Opens a screen on this screen's tab.
    void pushOnOwnTab(Screen *screen);

    int m_unitNumber = 0;
    ProfileColumn *m_columns[2];
    ProfileSectionsModel *m_sections;
    VehicleNotesModel *m_notes;
    ProfileLoader *m_loader;
    QString m_iconPath;
    QColor m_goldColor = QColor(Qt::yellow);
    QColor m_winColor = QColor(Qt::green);
    QColor m_color = QColor(Qt::white);
    int m_segment = 0;
    int m_segment2 = 0;
    bool m_segment2Visible = false;
    QStringList m_segmentTitles{QString(), QString()};
    QStringList m_segment2Titles{QString(), QString()};
    int m_animationKind = 0;
    QList<VehicleNotes::Photo> m_photos;
};
