/*
 * Builds the rows of the three menu columns and turns one row into the state QML draws. A row
 * carries a translated title for display and an untranslated data value, by which the selection is
 * stored and compared. A view starts with neutral defaults, is filled from its row and is then
 * marked selected or not.
 */
#include "FilterMenu.h"

#include "services/Localizer.h"
#include "vocabulary/Vocabulary.h"

using namespace Qt::StringLiterals;

FilterMenuDefinitions FilterMenuDefinitions::build(const Localizer &localizer)
{
    auto tr = [&](const QString &text) { return localizer.localizedText(text); };
    FilterMenuDefinitions d;
    d.componentTitles = {tr(u"Filter"_s), tr(u"Option"_s), tr(u"Sort"_s)};

    // The last two fields drive the filter: picking this row stores "1" under is_premium, and the
    // loops below do the same with a class type, nation code or tier number.
    d.filterTitles.append({Vocabulary::PremiumIcon, u"0"_s, Vocabulary::PremiumRowColor,
                           tr(Vocabulary::PremiumTitle), u"1"_s, u"is_premium"_s});
    for (const auto &c : Vocabulary::vehicleClasses())
        d.filterTitles.append({c.icon, u"0"_s, Vocabulary::ClassRowColor, tr(c.title), c.type,
                               u"type"_s});
    for (const auto &n : Vocabulary::nations())
        d.filterTitles.append({n.flagImage(), u"0"_s, Vocabulary::NationRowColor, tr(n.title),
                               n.code, u"nation"_s});
    // Selected values are kept in string lists, so tier 10 becomes the text "10".
    for (const auto &t : Vocabulary::tiers())
        d.filterTitles.append({t.image, u"0"_s, Vocabulary::TierRowColor, tr(t.title),
                               QString::number(t.tier), u"tier"_s});

    // HullbookFilterMenu::reset takes the row at position 1 as the default, so AND has to stay
    // second.
    d.filterOptions = {{QString(), u"0"_s, Vocabulary::ConnectiveRowColor, tr(u"OR"_s), u" OR "_s,
                        QString()},
                       {QString(), u"0"_s, Vocabulary::ConnectiveRowColor, tr(u"AND"_s),
                        u" AND "_s, QString()}};

    // The first entry is the default sort, and the one returned to when the chosen sort is picked
    // again.
    const std::pair<QString, QString> sorts[] = {{u"Numeric"_s, u"numeric"_s},
                                                 {u"A-Z"_s, u"name"_s},
                                                 {u"Nation"_s, u"nation"_s},
                                                 {u"Type"_s, u"type"_s},
                                                 {u"Tier"_s, u"tier"_s}};
    for (const auto &[title, data] : sorts)
        d.sortTitles.append({QString(), u"0"_s, QString(), tr(title), data, QString()});
    return d;
}

const QList<FilterRow> &FilterMenuDefinitions::column(int column) const
{
    // A reference is returned, so the empty list for an unknown column has to outlive the call.
    static const QList<FilterRow> none;
    switch (column) {
    case 0:
        return filterTitles;
    case 1:
        return filterOptions;
    case 2:
        return sortTitles;
    default:
        return none;
    }
}

FilterSelectView::FilterSelectView()
{
    textLabel.color = LabelDefaultColor;
    textLabel.fontSize = LabelFontSize;
    filterView.fillColor = QColor(Qt::transparent);
    // The colour is copied, so the outline keeps the dark default when fill later turns the label
    // white.
    filterView.strokeColor = textLabel.color;
    filterView.lineWidth = 1;
    maskSelected.opacity = 0;
    imgView.visible = false;
}

void FilterSelectView::fill(const FilterRow &row, int column)
{
    textLabel.text = row.title;
    if (!row.image.isEmpty()) {
        imgView = ImageState::bundled(row.image);
        imgView.visible = true;
    }
    if (!row.color.isEmpty()) {
        backgroundColor = colorwithHexString(row.color, 1);
        textLabel.color = QColor(Qt::white);
    }
    // Sort rows have no colour of their own, so without this their labels would stay dark.
    if (column == 1 || column == 2)
        textLabel.color = QColor(Qt::white);
    filterView.sides = row.sides.toInt(); // "0": the indicator draws nothing
}

void FilterSelectView::setSelected(bool on)
{
    selected = on;
    if (on) {
        filterView.fillColor = filterView.strokeColor;
        maskSelected.opacity = 0.7;
        textWeight = 500;
        imgSelected = ImageState::bundled(u"ico_select.png"_s);
    } else {
        filterView.fillColor = QColor(Qt::transparent);
        maskSelected.opacity = 0;
        textWeight = 300;
    }
}
