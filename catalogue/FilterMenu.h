#pragma once

#include "ui/ViewState.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Localizer;

// One row of the catalogue's drop-down menu.
struct FilterRow
{
    QString image; // image name or empty
    QString sides; // "0" for every row
    QString color; // hexadecimal RGB or empty
    QString title; // already passed through localizedText
    QString data;  // the value the row stands for
    QString type;  // the vehicle-record member the row tests (filter rows), else empty
};

// The menu definitions, built once when the catalogue loads.
struct FilterMenuDefinitions
{
    QStringList componentTitles; // "Filter", "Option", "Sort"
    QList<FilterRow> filterTitles;  // 27: premium, 5 classes, 11 nations, tiers 10..1
    QList<FilterRow> filterOptions; // "OR", "AND"
    QList<FilterRow> sortTitles;    // "Numeric", "A-Z", "Nation", "Type", "Tier"

    static FilterMenuDefinitions build(const Localizer &localizer);
    const QList<FilterRow> &column(int column) const;
};

// The shape indicator of a row (draws nothing when its side count is 0).
struct FilterViewState
{
    Q_GADGET
    QML_VALUE_TYPE(filterViewState)
    Q_PROPERTY(int sides MEMBER sides)
    Q_PROPERTY(QColor fillColor MEMBER fillColor)
    Q_PROPERTY(QColor strokeColor MEMBER strokeColor)
    Q_PROPERTY(qreal lineWidth MEMBER lineWidth)
public:
    int sides = 0;
    QColor fillColor = QColor(Qt::transparent);
    QColor strokeColor;
    qreal lineWidth = 1;
    bool operator==(const FilterViewState &) const = default;
};

// What one menu row shows (FilterSelectRow.qml draws it).
struct FilterSelectView
{
    Q_GADGET
    QML_VALUE_TYPE(filterSelectView)
    Q_PROPERTY(LabelState textLabel MEMBER textLabel)
    Q_PROPERTY(int textWeight MEMBER textWeight)
    Q_PROPERTY(ImageState imgView MEMBER imgView)
    Q_PROPERTY(ImageState imgSelected MEMBER imgSelected)
    Q_PROPERTY(ImageState maskSelected MEMBER maskSelected)
    Q_PROPERTY(FilterViewState filterView MEMBER filterView)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor)
    Q_PROPERTY(bool selected MEMBER selected)
public:
    static constexpr qreal LabelFontSize = 15;
    static inline const QColor LabelDefaultColor = QColor(0x33, 0x33, 0x33);

    // The row as loaded: indicator fill clear, stroke the label colour, width 1.
    FilterSelectView();
    // Column 0 filter, 1 option, 2 sort.
    void fill(const FilterRow &row, int column);
    void setSelected(bool selected);

    LabelState textLabel;
    int textWeight = 300; // QFont::Light; 500 (Medium) when selected
    ImageState imgView;
    ImageState imgSelected;  // the check mark
    ImageState maskSelected; // a dark mask; its opacity marks the selection
    FilterViewState filterView;
    QColor backgroundColor = QColor(Qt::transparent);
    bool selected = false;
};

// The menu's look, set when the catalogue loads.
namespace FilterMenuLook {
inline const QColor HeaderColor = QColor(255, 249, 184); // FFF9B8
inline const QColor TintColor = QColor(0x0A, 0x84, 0xFF);
constexpr qreal HeaderFontSize = 16;
constexpr qreal BorderWidth = 0.75;
constexpr qreal BackgroundAlpha = 0.1;
constexpr qreal Dimming = 0.05;
constexpr int AnimationStyle = 8;
constexpr qreal TabletRowHeight = 68;
constexpr qreal PhoneRowHeight = 44; // the menu's own default
constexpr int CloseDelayMs = 150;
} // namespace FilterMenuLook
