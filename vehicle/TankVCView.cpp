// What the profile screen's view reads.
#include "TankVC.h"

#include "services/Services.h"
#include "vocabulary/Vocabulary.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

// The lookup copies and never inserts: a column that validColumn() rejects, or a row name the
// column holds no value for, gives a default-constructed LabelState. The view can therefore ask
// for a row at any time without checking first.
LabelState TankVC::value(int column, const QString &row) const
{
    return validColumn(column) ? col(column).values.value(row) : LabelState();
}

LabelState TankVC::heading(int column) const
{
    return validColumn(column) ? col(column).heading : LabelState();
}

QString TankVC::rowTitle(const QString &row) const
{
    return m_rowTitles.value(row);
}

// Only the column is checked. The kind becomes an array index directly, so callers must pass a
// real ModuleKind; sectionsForView() tests for its -1 before it casts.
ButtonState TankVC::moduleButton(int column, ModuleKind kind) const
{
    return validColumn(column) ? col(column).moduleButtons[size_t(kind)] : ButtonState();
}

// Ammo buttons are numbered from 1 for callers but stored from 0, so k = 3 reads ammoButtons[2]. A
// k of 0 or 4 gives a default button instead of reading outside the array.
ButtonState TankVC::ammoButton(int column, int k) const
{
    return (validColumn(column) && k >= 1 && k <= 3) ? col(column).ammoButtons[size_t(k - 1)]
                                                      : ButtonState();
}

QList<ModuleEntry> TankVC::moduleList(int column, ModuleKind kind) const
{
    return validColumn(column) ? col(column).modules[size_t(kind)] : QList<ModuleEntry>();
}

bool TankVC::hasList(int column, ModuleKind kind) const
{
    return validColumn(column) && col(column).hasList[size_t(kind)];
}

QStringList TankVC::listItems(int column, ModuleKind kind) const
{
    return validColumn(column) ? col(column).listItems[size_t(kind)] : QStringList();
}

QString TankVC::chosenId(int column, ModuleKind kind) const
{
    return validColumn(column) ? col(column).chosen[size_t(kind)] : QString();
}

// The 0 for a rejected column looks the same as a stored 0, so this result alone can't tell
// whether the column exists.
int TankVC::ammoIndex(int column) const
{
    return validColumn(column) ? col(column).ammoIndex : 0;
}

bool TankVC::runDefaultModule(int column) const
{
    return validColumn(column) && col(column).runDefaultModule;
}

// Unlike the getters above, this group passes the column straight to col() with no validColumn()
// test and no default result. Callers must pass a column that exists; the loops in this file use 1
// and 2.
LabelState TankVC::titleLabel(int column) const { return col(column).title; }
LabelState TankVC::typeLabel(int column) const { return col(column).type; }
ImageState TankVC::classImage(int column) const { return col(column).classImg; }
ImageState TankVC::tierImage(int column) const { return col(column).tierImg; }
ImageState TankVC::picture(int column) const { return col(column).titleImg; }
ImageState TankVC::flag(int column) const { return col(column).flagImg; }
ImageState TankVC::vulner(int column) const { return col(column).vulner; }
ButtonState TankVC::weakspotButton(int column) const { return col(column).weakspot; }
qreal TankVC::turretImageOpacity(int column) const { return col(column).turretImageOpacity; }

LabelState TankVC::segmentNormal() const
{
    LabelState s;
    s.fontFamily = Vocabulary::BoldFontFamily;
    s.fontSize = 18;
    s.color = QColor(255, 249, 184);
    return s;
}

// Starts from segmentNormal(), so a change of font there carries over and only the colour differs.
LabelState TankVC::segmentSelected() const
{
    LabelState s = segmentNormal();
    s.color = QColor(Qt::black);
    return s;
}

// Builds one map per section, holding the texts, buttons and frame of both columns. Everything is
// copied into variants, so the result is a snapshot: after a change of values, titles or frames
// the view has to ask again.
QVariantList TankVC::sectionsForView() const
{
    QVariantList sections;
    for (int s = 0; s < VehicleTable::SectionCount; ++s) {
        // The cast needs the Section enumerators to run from 0 to SectionCount - 1 without gaps.
        // The same number picks the section's entry in m_frames.sections and m_frames.z, so their
        // order must follow the enum.
        const auto section = VehicleTable::Section(s);
        QVariantList rows;
        for (const VehicleTable::Row *row : VehicleTable::rowsOf(section)) {
            rows.append(QVariantMap{{u"name"_s, row->name},
                                    {u"title"_s, m_rowTitles.value(row->name)},
                                    {u"value1"_s, QVariant::fromValue(value(1, row->name))},
                                    {u"value2"_s, QVariant::fromValue(value(2, row->name))}});
        }
        // The section's module kind (none for the vehicle rows).
        int kind = -1;
        // There is no default case, so compilers that check enum switches can warn when a new
        // Section is left out. Main keeps -1.
        switch (section) {
        case VehicleTable::Section::Guns: kind = int(ModuleKind::Gun); break;
        case VehicleTable::Section::Turrets: kind = int(ModuleKind::Turret); break;
        case VehicleTable::Section::Engines: kind = int(ModuleKind::Engine); break;
        case VehicleTable::Section::Suspensions: kind = int(ModuleKind::Chassis); break;
        case VehicleTable::Section::Radios: kind = int(ModuleKind::Radio); break;
        case VehicleTable::Section::Main: break;
        }
        QVariantList buttons;
        // With kind -1 the button list stays empty, and -1 never reaches moduleButton() as an
        // array index.
        if (kind >= 0) {
            for (int column = 1; column <= 2; ++column) {
                ButtonState b = moduleButton(column, ModuleKind(kind));
                // The button is a copy, so filling in the kind's general picture changes only what
                // the view gets, not the column's stored button.
                if (b.image.isEmpty())
                    b.image = ModuleTree::info(ModuleKind(kind)).itemImage;
                // Only turret pictures take their opacity from the column; the other kinds are
                // always drawn at 1.0.
                buttons.append(QVariantMap{
                    {u"button"_s, QVariant::fromValue(b)},
                    {u"imageOpacity"_s, kind == int(ModuleKind::Turret) ? turretImageOpacity(column) : 1.0}});
            }
        }
        // The headings belong to the columns, so each section repeats the same two. A kind of -1
        // marks a section without module buttons.
        sections.append(QVariantMap{{u"name"_s, VehicleTable::sectionName(section)},
                                    {u"frame"_s, m_frames.sections[size_t(s)]},
                                    {u"z"_s, m_frames.z[size_t(s)]},
                                    {u"heading1"_s, QVariant::fromValue(heading(1))},
                                    {u"heading2"_s, QVariant::fromValue(heading(2))},
                                    {u"kind"_s, kind},
                                    {u"moduleButtons"_s, buttons},
                                    {u"rows"_s, rows}});
    }
    return sections;
}

// Reads each Column by reference and copies its header parts into a map, list index 0 being column
// 1. "present" comes from the unit record rather than from the labels, so a column with an empty
// record is still listed, but as not present.
QVariantList TankVC::columnsForView() const
{
    QVariantList columns;
    for (int column = 1; column <= 2; ++column) {
        const Column &c = col(column);
        QVariantList ammo;
        for (const ButtonState &b : c.ammoButtons)
            ammo.append(QVariant::fromValue(b));
        columns.append(QVariantMap{{u"title"_s, QVariant::fromValue(c.title)},
                                   {u"type"_s, QVariant::fromValue(c.type)},
                                   {u"classImage"_s, QVariant::fromValue(c.classImg)},
                                   {u"tierImage"_s, QVariant::fromValue(c.tierImg)},
                                   {u"picture"_s, QVariant::fromValue(c.titleImg)},
                                   {u"flag"_s, QVariant::fromValue(c.flagImg)},
                                   {u"vulner"_s, QVariant::fromValue(c.vulner)},
                                   {u"weakspot"_s, QVariant::fromValue(c.weakspot)},
                                   {u"ammoButtons"_s, ammo},
                                   {u"present"_s, Unit::isPresent(c.unit)}});
    }
    return columns;
}

// The position in m_dataSource is the row number given to noteCell(), so the cells come out in the
// order of the notes.
QVariantList TankVC::notesForView() const
{
    QVariantList cells;
    for (int row = 0; row < m_dataSource.size(); ++row)
        cells.append(QVariant::fromValue(noteCell(row)));
    return cells;
}
