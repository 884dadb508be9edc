#pragma once

#include "TankLayout.h"
#include "VehicleTable.h"
#include "ui/ViewState.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The rows of one section of the characteristics: a title and one value per
// column. The model owns its rows; a change of one value tells only its row.
class ProfileRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A section of the profile's characteristics")
public:
    enum Role {
        NameRole = Qt::UserRole + 1, // QString "name": the row's name ("HitPoints")
        TitleRole,                   // QString "title": the title, translated
        Value1Role,                  // LabelState "value1": column 1's value (text and colour)
        Value2Role,                  // LabelState "value2": column 2's value
    };
    Q_ENUM(Role)

    explicit ProfileRowsModel(VehicleTable::Section section, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row of a name; -1 when the section has none of that name.
    int rowOf(const QString &name) const;
    const QString &name(int row) const { return m_rows.at(row).name; }
    LabelState value(int row, int column) const;
    const QString &text(int row, int column) const { return m_rows.at(row).value[column == 2 ? 1 : 0].text; }
    void setValue(int row, int column, const LabelState &value);
    void setText(int row, int column, const QString &text);
    void setColor(int row, int column, const QColor &color);
    void setTitle(int row, const QString &title);

private:
    struct Row
    {
        QString name;
        QString title;
        LabelState value[2];
    };
    // The value of a row and column; null when out of range.
    LabelState *at(int row, int column);
    void valueChanged(int row, int column);
    // Changes one member of a value (its text, its colour), telling its row.
    template <typename T>
    void setPart(int row, int column, T LabelState::*part, const T &value);

    QList<Row> m_rows;
};

// The six sections of the characteristics in table order (vehicle, guns,
// turrets, engines, chassis, radios), each with its frame in the scroll view
// and its rows. The section rows are fixed; their frames follow the layout.
// Row values are reached by row name across all sections.
class ProfileSectionsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile screen's characteristics")
public:
    enum Role {
        NameRole = Qt::UserRole + 1, // QString "name": "MAIN_View", "GUNS_View", ...
        FrameRole,                   // QRectF "frame": the section's place in the scroll view
        StackOrderRole,              // int "stackOrder": the stacking order, higher on top
        KindRole,                    // int "kind": the ModuleKind of its module buttons, -1 for the vehicle rows
        RowsRole,                    // ProfileRowsModel * "rows": the section's rows
    };
    Q_ENUM(Role)

    explicit ProfileSectionsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    ProfileRowsModel *rows(VehicleTable::Section section) const { return m_rows[size_t(section)]; }
    static int moduleKindOf(VehicleTable::Section section);

    void setFrames(const TankLayout::Frames &frames);
    const TankLayout::Frames &frames() const { return m_frames; }

    // Every row's title: `translate` of its title literal.
    void setTitles(const std::function<QString(const QString &)> &translate);
    // A value by row name ("" and white for a name no row has).
    LabelState value(int column, const QString &name) const;
    QString title(const QString &name) const;
    void setText(int column, const QString &name, const QString &text);
    void setColor(int column, const QString &name, const QColor &color);
    // Empties every value of a column.
    void clearColumn(int column);
    // The column's value texts by row name.
    QHash<QString, QString> texts(int column) const;
    // Every value of both columns in `color`.
    void setAllColors(const QColor &color);

private:
    ProfileRowsModel *find(const QString &name, int *row) const;

    std::array<ProfileRowsModel *, VehicleTable::SectionCount> m_rows{};
    QHash<QString, std::pair<int, int>> m_index; // name → (section, row)
    TankLayout::Frames m_frames;
};
