/*
 * Two levels of list models feed the profile tables: an outer row per section, whose "rows" role
 * hands out an inner model with that section's rows. Each inner row has a title and one LabelState
 * for each of the two vehicle columns. Callers address a cell by row name and column 1 or 2; the
 * outer model looks up section and row in an index built once and passes the call on. Writes that
 * change nothing emit no signal, so refilling a whole table redraws just the cells that differ.
 */
#include "ProfileSectionsModel.h"

#include "ModuleTree.h"

using namespace Qt::StringLiterals;

// ---- ProfileRowsModel -----------------------------------------------------------

ProfileRowsModel::ProfileRowsModel(VehicleTable::Section section, QObject *parent)
    : QAbstractListModel(parent)
{
    // The names are fixed here and the titles stay empty until setTitles() runs. The row order
    // must not change later, because the outer model remembers row numbers.
    for (const VehicleTable::Row *row : VehicleTable::rowsOf(section))
        m_rows.append(Row{row->name, QString(), {}});
}

int ProfileRowsModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children below its rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProfileRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    // The display role falls through to the title, which is why setTitle() announces both roles.
    case Qt::DisplayRole:
    case TitleRole: return row.title;
    case NameRole: return row.name;
    case Value1Role: return QVariant::fromValue(row.value[0]);
    case Value2Role: return QVariant::fromValue(row.value[1]);
    default: return {};
    }
}

QHash<int, QByteArray> ProfileRowsModel::roleNames() const
{
    return {{NameRole, "name"}, {TitleRole, "title"}, {Value1Role, "value1"}, {Value2Role, "value2"}};
}

int ProfileRowsModel::rowOf(const QString &name) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).name == name)
            return i;
    }
    return -1;
}

LabelState ProfileRowsModel::value(int row, int column) const
{
    // Columns count from 1 and the value array from 0, hence the column - 1 below. A bad row, such
    // as the -1 of rowOf(), or a bad column gives a default label.
    if (row < 0 || row >= m_rows.size() || (column != 1 && column != 2))
        return {};
    return m_rows.at(row).value[column - 1];
}

// The pointer leads straight into m_rows, so a write through it goes unannounced until
// valueChanged() is called. Null means the row or column is out of range.
LabelState *ProfileRowsModel::at(int row, int column)
{
    if (row < 0 || row >= m_rows.size() || (column != 1 && column != 2))
        return nullptr;
    return &m_rows[row].value[column - 1];
}

void ProfileRowsModel::valueChanged(int row, int column)
{
    const QModelIndex changed = index(row);
    // Naming the one role spares the view from reading the other column and the title again.
    emit dataChanged(changed, changed, {column == 1 ? Value1Role : Value2Role});
}

// This replaces the entire label, including its colour; setPart() is the way to change one field
// and keep the others.
void ProfileRowsModel::setValue(int row, int column, const LabelState &value)
{
    LabelState *shown = at(row, column);
    if (!shown || *shown == value)
        return;
    *shown = value;
    valueChanged(row, column);
}

// The member pointer selects the field of LabelState, so text and colour share the same range
// check, comparison and signal. The comparison looks at that field alone.
template <typename T>
void ProfileRowsModel::setPart(int row, int column, T LabelState::*part, const T &value)
{
    LabelState *shown = at(row, column);
    if (!shown || shown->*part == value)
        return;
    shown->*part = value;
    valueChanged(row, column);
}

void ProfileRowsModel::setText(int row, int column, const QString &text)
{
    setPart(row, column, &LabelState::text, text);
}

void ProfileRowsModel::setColor(int row, int column, const QColor &color)
{
    setPart(row, column, &LabelState::color, color);
}

void ProfileRowsModel::setTitle(int row, const QString &title)
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).title == title)
        return;
    m_rows[row].title = title;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {TitleRole, Qt::DisplayRole});
}

// ---- ProfileSectionsModel -------------------------------------------------------

ProfileSectionsModel::ProfileSectionsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Each inner model is a child of this one and is deleted with it. The index maps a name to its
    // section and row, for example {0, 2} for the third row of the first section. A name used
    // twice would keep the later place, so names must differ across sections.
    for (int s = 0; s < VehicleTable::SectionCount; ++s) {
        m_rows[size_t(s)] = new ProfileRowsModel(VehicleTable::Section(s), this);
        for (int r = 0; r < m_rows[size_t(s)]->rowCount(); ++r)
            m_index.insert(m_rows[size_t(s)]->name(r), {s, r});
    }
}

int ProfileSectionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : VehicleTable::SectionCount;
}

// The result is the ModuleKind value and not the section's position, which lets the view match a
// section to its module button. Main belongs to no module and gives -1.
int ProfileSectionsModel::moduleKindOf(VehicleTable::Section section)
{
    switch (section) {
    case VehicleTable::Section::Guns: return int(ModuleKind::Gun);
    case VehicleTable::Section::Turrets: return int(ModuleKind::Turret);
    case VehicleTable::Section::Engines: return int(ModuleKind::Engine);
    case VehicleTable::Section::Suspensions: return int(ModuleKind::Chassis);
    case VehicleTable::Section::Radios: return int(ModuleKind::Radio);
    case VehicleTable::Section::Main: break;
    }
    return -1;
}

QVariant ProfileSectionsModel::data(const QModelIndex &index, int role) const
{
    // After this check the row is within SectionCount, so the enum cast and the array subscripts
    // below stay in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto section = VehicleTable::Section(index.row());
    const size_t s = size_t(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return VehicleTable::sectionName(section);
    case FrameRole: return m_frames.sections[s];
    case StackOrderRole: return m_frames.z[s];
    case KindRole: return moduleKindOf(section);
    // The view gets the inner model itself. Cell changes are announced by that model, so the outer
    // one need not signal them.
    case RowsRole: return QVariant::fromValue(m_rows[s]);
    default: return {};
    }
}

QHash<int, QByteArray> ProfileSectionsModel::roleNames() const
{
    return {{NameRole, "name"}, {FrameRole, "frame"}, {StackOrderRole, "stackOrder"}, {KindRole, "kind"}, {RowsRole, "rows"}};
}

void ProfileSectionsModel::setFrames(const TankLayout::Frames &frames)
{
    // The comparison has to come before the assignment. The frames are stored in either case, but
    // a layout with the same section frames and stacking order causes no redraw.
    const bool same = frames.sections == m_frames.sections && frames.z == m_frames.z;
    m_frames = frames;
    if (!same)
        emit dataChanged(index(0), index(VehicleTable::SectionCount - 1), {FrameRole, StackOrderRole});
}

// Titles are translated from the table's source texts and not from the shown ones, so the call can
// be repeated with another translation.
void ProfileSectionsModel::setTitles(const std::function<QString(const QString &)> &translate)
{
    for (const VehicleTable::Row &row : VehicleTable::rows()) {
        int r = -1;
        if (ProfileRowsModel *rows = find(row.name, &r))
            rows->setTitle(r, translate(row.title));
    }
}

// On success the row number is written through row, which must not be null. For an unknown name
// the result is null and *row keeps its value, so callers test the pointer before using the
// number.
ProfileRowsModel *ProfileSectionsModel::find(const QString &name, int *row) const
{
    const auto it = m_index.constFind(name);
    if (it == m_index.constEnd())
        return nullptr;
    *row = it->second;
    return m_rows[size_t(it->first)];
}

LabelState ProfileSectionsModel::value(int column, const QString &name) const
{
    int r = -1;
    const ProfileRowsModel *rows = find(name, &r);
    // An unknown name reads as a default label, while the setters below ignore it.
    return rows ? rows->value(r, column) : LabelState();
}

QString ProfileSectionsModel::title(const QString &name) const
{
    int r = -1;
    const ProfileRowsModel *rows = find(name, &r);
    return rows ? rows->data(rows->index(r), ProfileRowsModel::TitleRole).toString() : QString();
}

void ProfileSectionsModel::setText(int column, const QString &name, const QString &text)
{
    int r = -1;
    if (ProfileRowsModel *rows = find(name, &r))
        rows->setText(r, column, text);
}

void ProfileSectionsModel::setColor(int column, const QString &name, const QColor &color)
{
    int r = -1;
    if (ProfileRowsModel *rows = find(name, &r))
        rows->setColor(r, column, color);
}

// Text, colour and the rest of each label go back to their defaults. Titles and the other column
// stay.
void ProfileSectionsModel::clearColumn(int column)
{
    for (ProfileRowsModel *rows : m_rows) {
        for (int r = 0; r < rows->rowCount(); ++r)
            rows->setValue(r, column, LabelState());
    }
}

// The sections are merged into one map keyed by row name, which again relies on names being unique
// across sections. Rows with an empty text are included.
QHash<QString, QString> ProfileSectionsModel::texts(int column) const
{
    QHash<QString, QString> result;
    for (const ProfileRowsModel *rows : m_rows) {
        for (int r = 0; r < rows->rowCount(); ++r)
            result.insert(rows->name(r), rows->text(r, column));
    }
    return result;
}

void ProfileSectionsModel::setAllColors(const QColor &color)
{
    for (ProfileRowsModel *rows : m_rows) {
        for (int r = 0; r < rows->rowCount(); ++r) {
            // setColor() touches the colour alone, so the texts of both columns remain, and cells
            // already in this colour emit nothing.
            rows->setColor(r, 1, color);
            rows->setColor(r, 2, color);
        }
    }
}
