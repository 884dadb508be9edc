#pragma once

#include "BoardRules.h"
#include "VehicleTable.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The board as it is shown, in the words of the user's language: what the
// share forms write out.
struct BoardCell
{
    QString text;
    bool best = false;
    BoardRules::Change change;

    bool operator==(const BoardCell &) const = default;
};

struct BoardRow
{
    QString name;  // the profile's row name ("HitPoints")
    QString title; // its localized title
    VehicleTable::Section section = VehicleTable::Section::Main;
    QList<BoardCell> cells; // one per entry
};

struct BoardSnapshot
{
    QString title;
    QStringList names;                 // per entry: the vehicle's name
    QStringList setups;                // per entry: "Stock" or the modules that differ
    QStringList sectionTitles;         // per section
    QList<BoardRow> rows;
    QString legend;                    // what the marks mean
    // The words of the CSV header and marks.
    QString sectionWord = QStringLiteral("Section");
    QString characteristicWord = QStringLiteral("Characteristic");
    QString changeWord = QStringLiteral("change from stock");
    QString bestWord = QStringLiteral("best");
    QString link;                      // ironvale://board?...
    // The penetration table: its caption, header (plate, angles) and rows.
    QString penetrationCaption;
    QStringList penetrationHeader;
    QList<QStringList> penetrationRows;
    QString penetrationNote;
};

namespace BoardShare {

// Plain text: the entries, then per section "title: value | value", the best
// values marked "*", changes from stock in brackets; the link last.
QString text(const BoardSnapshot &board);
// CSV (RFC 4180, CRLF lines): a header of section, characteristic and, per
// entry, its value, change from stock and best mark; then one line per row.
// Cells a spreadsheet would take for a formula are prefixed with "'".
QString csv(const BoardSnapshot &board);
// One CSV field: quoted when it holds a comma, quote or line break.
QString csvField(const QString &text);
// The whole board drawn as a picture.
QImage picture(const BoardSnapshot &board);

} // namespace BoardShare
