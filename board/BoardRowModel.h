#pragma once

#include "BoardListModel.h"
#include "BoardShare.h"

#include <QStringList>

// One line of the board's table: a section's heading, or a characteristic
// with one cell per entry.
struct BoardTableLine
{
    bool heading = false;   // a section's heading, not a characteristic
    QString name;           // the characteristic's row name ("HitPoints"); empty for a heading
    QString title;          // the localized title of the characteristic or section
    QString section;        // the localized title of the section the line is in
    QList<BoardCell> cells; // per entry; none for a heading

    bool operator==(const BoardTableLine &) const = default;
};

// The board's table as the view draws it: each section's heading, then its
// characteristics. The lines stay while entries come and go; their cells change.
class BoardRowModel : public BoardListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the comparison board")
public:
    enum Role {
        HeadingRole = Qt::UserRole + 1, // bool: the line is a section's heading
        NameRole,                       // QString: the characteristic's row name
        TitleRole,                      // QString: what the line's title shows
        SectionRole,                    // QString: the title of the line's section
        CellsRole,                      // list of {text, best, change, better} per entry
    };
    Q_ENUM(Role)

    using BoardListModel::BoardListModel;

    // The rows, each section led by its heading; sectionTitles by section.
    void setRows(const QList<BoardRow> &rows, const QStringList &sectionTitles);
    const BoardTableLine &line(int row) const { return m_lines.at(row); }
    // The cell of a characteristic ("HitPoints") of an entry; empty when there is none.
    BoardCell cell(int entry, const QString &name) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<BoardTableLine> m_lines;
};
