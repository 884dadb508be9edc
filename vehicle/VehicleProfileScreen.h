#pragma once

#include "ProfileColumn.h"
#include "ProfileComparison.h"
#include "ProfileInfo.h"
#include "ProfileLoader.h"
#include "ProfileModulePick.h"
#include "ProfilePhotos.h"
#include "ProfileSectionsModel.h"
#include "TankLayout.h"
#include "UnitRecord.h"
#include "ui/Screen.h"

#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The vehicle profile screen: one vehicle, or two side by side in columns 1 and
// 2. Every per-column operation takes the column (1 or 2) and works on that
// column's state only; the comparison reads both.
//
// The screen loads its columns and lays the table out; the views bind to its
// parts: each ProfileColumn holds a column's record, its module and shell
// pickers (ModuleChoice) and its header; ProfileSectionsModel the
// characteristics' rows; ProfileModulePick the module and shell buttons;
// ProfileComparison the values' colours; ProfileInfo the MODULS / INFO switch
// and the notes; ProfilePhotos the gallery. ProfileLoader sends the profile and
// notes requests and writes the per-vehicle file.
class VehicleProfileScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the ScreenFactory")
    Q_PROPERTY(ProfileSectionsModel *sections READ sections CONSTANT)
    Q_PROPERTY(ProfileColumn *column1 READ column1 CONSTANT)
    Q_PROPERTY(ProfileColumn *column2 READ column2 CONSTANT)
    Q_PROPERTY(ProfileModulePick *modules READ modules CONSTANT)
    Q_PROPERTY(ProfileComparison *comparison READ comparison CONSTANT)
    Q_PROPERTY(ProfileInfo *info READ info CONSTANT)
    Q_PROPERTY(ProfilePhotos *photos READ photos CONSTANT)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY layoutChanged)
    Q_PROPERTY(QRectF scrollFrame READ scrollFrame NOTIFY layoutChanged)
    Q_PROPERTY(QSizeF contentSize READ contentSize NOTIFY layoutChanged)
    // The lowest bottom edge of the six sections.
    Q_PROPERTY(qreal sectionsBottom READ sectionsBottom NOTIFY layoutChanged)
    Q_PROPERTY(qreal buttonsHeight READ buttonsHeight CONSTANT)
    Q_PROPERTY(qreal moduleButtonFontSize READ moduleButtonFontSize NOTIFY layoutChanged)
    // The star of a single vehicle (favourites in the local store).
    Q_PROPERTY(bool favourite READ isFavourite NOTIFY favouriteChanged)
    Q_PROPERTY(bool canStar READ canStar NOTIFY favouriteChanged)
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

    void setUp() override;
    // Both columns asked for again with their chosen modules (F5).
    Q_INVOKABLE void refresh();
    // Loads a column: a fresh working copy, then the profile of its chosen modules.
    void loadColumn(int column);

    // The two controls that replace a vehicle: one for column 1's, one for
    // column 2's.
    enum ReplaceControl { ReplaceFirst = 200, ReplaceSecond = 201 };
    Q_ENUM(ReplaceControl)
    // Opens the catalogue to pick a new vehicle for the column of that control.
    Q_INVOKABLE void embedCatalogue(int senderTag);
    // "Add to board": the vehicles shown, each with its module setup and
    // shell, go onto the comparison board, which opens. Nothing without a board.
    Q_INVOKABLE void addToBoard();

    // The parts.
    ProfileSectionsModel *sections() const { return m_sections; }
    ProfileColumn *column1() const { return m_columns[0]; }
    ProfileColumn *column2() const { return m_columns[1]; }
    ProfileColumn *column(int number) const { return m_columns[number == 2 ? 1 : 0]; } // 1 or 2
    ProfileModulePick *modules() const { return m_modules; }
    ProfileComparison *comparison() const { return m_comparison; }
    ProfileInfo *info() const { return m_info; }
    ProfilePhotos *photos() const { return m_photos; }
    ProfileLoader *loader() const { return m_loader; }

    // The layout.
    bool isTablet() const;
    QRectF scrollFrame() const { return m_sections->frames().scrollFrame; }
    QSizeF contentSize() const { return m_sections->frames().contentSize; }
    qreal sectionsBottom() const;
    qreal buttonsHeight() const { return ButtonsHeight; }
    qreal moduleButtonFontSize() const { return isTablet() ? 22 : 14; }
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

private:
    ProfileColumn &col(int column) { return *m_columns[column == 2 ? 1 : 0]; }
    const ProfileColumn &col(int column) const { return *m_columns[column == 2 ? 1 : 0]; }
    bool validColumn(int column) const { return column == 1 || column == 2; }
    void setupScrollView();
    void setLocalizedTitles();
    void nillTank(int column);
    void requestProfile(int column);
    void applyProfile(int column, const QJsonValue &profile);
    void processTankModules(int column);
    void applyNotes(int column, const QJsonValue &data, const QString &vehicleId);
    void showLoadFailure(const QString &error);
    // Fills the column's header and values from its record and chosen modules.
    void proccessTank(int column);
    void updateTitle();
    // Opens a screen on this screen's tab.
    void pushOnOwnTab(Screen *screen);

    int m_unitNumber = 0;
    ProfileColumn *m_columns[2];
    ProfileSectionsModel *m_sections;
    ProfileLoader *m_loader;
    ProfileModulePick *m_modules;
    ProfileComparison *m_comparison;
    ProfilePhotos *m_photos;
    ProfileInfo *m_info;
    QString m_iconPath;
};
