#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

// The better-value marking of two columns: every row's two texts are read back
// as numbers and the better one is marked.
namespace VehicleComparison {

enum class Reading { Number, FirstPiece, Sum2, Sum3 };

struct Rule
{
    QString row;
    Reading reading;
    bool higherWins;
    bool turretRow = false; // compared only when both vehicles have a turret
    bool costRow = false;   // compared only when both are premium or neither is
};

// The rows compared, in the order they are compared.
const QList<Rule> &rules();

// findStringBeforeIndexSymbol: the k-th piece of `text` split at `separator`
// ("" when there are fewer pieces).
QString findStringBeforeIndexSymbol(const QString &text, const QString &separator, int index);
// The leading decimal number of a text (blanks skipped, optional sign, digits
// with an optional decimal point); 0 when there is none.
float leadingNumber(const QString &text);
// Part k: the leading number of the k-th "/" piece; 0 for an empty text or a missing piece.
float part(const QString &text, int k);
// The number a label shows: grouping separators and units removed, the decimal
// point kept. `grouped` texts were written in `locale`'s style; the others with
// a "." decimal point. 0 when the text holds no number.
float shownNumber(const QString &text, bool grouped, const QLocale &locale = QLocale());
float read(const QString &text, Reading reading, bool grouped, const QLocale &locale = QLocale());

struct Input
{
    QHash<QString, QString> texts; // row name → value text
    QString premium;               // `is_premium` text of the column's Core
};

// The winner of each compared row: 1 or 2; rows without a winner are left out.
QHash<QString, int> winners(const Input &column1, const Input &column2,
                            const QLocale &locale = QLocale());

// What an entry without a value in a row does there.
enum class Missing {
    ReadsZero, // its empty text reads as 0 and takes part (the two columns)
    LeftOut,   // it takes no part in the row
};

// The best entries of each compared row among any number of entries (indexes
// into `entries`): every entry that shares the best value. The turret rows
// compare the entries that have a turret; the cost row compares premium
// vehicles with each other and the others with each other, never across. A row
// (or cost group) is marked only when at least two entries take part and their
// values are not all equal.
QHash<QString, QList<int>> best(const QList<Input> &entries, Missing missing,
                                const QLocale &locale = QLocale());

} // namespace VehicleComparison
