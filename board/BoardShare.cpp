#include "BoardShare.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace BoardShare {

namespace {

QString entryLabel(const BoardSnapshot &board, int entry)
{
    return board.names.value(entry) + u" ("_s + board.setups.value(entry) + u")"_s;
}

// A cell a spreadsheet would evaluate: "=…", "@…", or a sign not starting a number.
bool looksLikeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first == u'=' || first == u'@' || first == u'\t' || first == u'\r')
        return true;
    // A sign followed by a digit is a number: "+12" stays as it is, while "-" alone and "-A1"
    // count as formulas.
    if (first == u'+' || first == u'-')
        return text.size() < 2 || !text.at(1).isDigit();
    return false;
}

} // namespace

QString text(const BoardSnapshot &board)
{
    QStringList lines{board.title};
    // Numbers start at 1. The label is put in by the last arg(), so a "%1" inside a name is left
    // alone.
    for (int i = 0; i < board.names.size(); ++i)
        lines.append(u"%1. %2"_s.arg(i + 1).arg(entryLabel(board, i)));
    int section = -1;
    for (const BoardRow &row : board.rows) {
        if (int(row.section) != section) {
            section = int(row.section);
            lines.append(QString());
            lines.append(board.sectionTitles.value(section));
        }
        QStringList cells;
        for (const BoardCell &cell : row.cells) {
            // A missing value shows as an en dash. A best value of 1200 that is 50 above stock
            // reads "1200 (+50) *".
            QString value = cell.text.isEmpty() ? u"\u2013"_s : cell.text;
            if (!cell.change.text.isEmpty())
                value += u" ("_s + cell.change.text + u")"_s;
            if (cell.best)
                value += u" *"_s;
            cells.append(value);
        }
        lines.append(row.title + u": "_s + cells.join(u" | "_s));
    }
    if (!board.penetrationRows.isEmpty()) {
        lines.append(QString());
        lines.append(board.penetrationCaption);
        lines.append(board.penetrationHeader.join(u" | "_s));
        for (const QStringList &row : board.penetrationRows)
            lines.append(row.join(u" | "_s));
        lines.append(board.penetrationNote);
    }
    lines.append(QString());
    lines.append(board.legend);
    lines.append(board.link);
    return lines.join(u'\n') + u'\n';
}

QString csvField(const QString &text)
{
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: =SUM(1,2)
    // becomes "'=SUM(1,2)".
    QString field = looksLikeFormula(text) ? u"'"_s + text : text;
    if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r'))
        field = u'"' + field.replace(u"\""_s, u"\"\""_s) + u'"';
    return field;
}

QString csv(const BoardSnapshot &board)
{
    QList<QStringList> lines;
    // Three columns per entry follow the first two, so two entries make 2 + 2 × 3 = 8. The rows
    // below add their cells in the same threes and line up only if they hold one cell per entry.
    QStringList header{board.sectionWord, board.characteristicWord};
    for (int i = 0; i < board.names.size(); ++i) {
        const QString label = entryLabel(board, i);
        header << label << label + u" "_s + board.changeWord << label + u" "_s + board.bestWord;
    }
    lines.append(header);
    for (const BoardRow &row : board.rows) {
        QStringList line{board.sectionTitles.value(int(row.section)), row.title};
        for (const BoardCell &cell : row.cells)
            line << cell.text << cell.change.text << (cell.best ? board.bestWord : QString());
        lines.append(line);
    }
    QString out;
    for (const QStringList &line : std::as_const(lines)) {
        QStringList fields;
        // Header and rows pass csvField() alike, since names and translated words can hold commas
        // too. The last line ends with CRLF like the others.
        for (const QString &field : line)
            fields.append(csvField(field));
        out += fields.join(u',') + u"\r\n"_s;
    }
    return out;
}

QImage picture(const BoardSnapshot &board)
{
    const int entries = int(board.names.size());
    constexpr int Margin = 16, TitleWidth = 250, CellWidth = 190, RowHeight = 26, HeaderHeight = 48;
    const int width = 2 * Margin + TitleWidth + std::max(1, entries) * CellWidth;
    int sections = 0, section = -1;
    for (const BoardRow &row : board.rows) {
        if (int(row.section) != section) {
            section = int(row.section);
            ++sections;
        }
    }
    const int penetrationLines = board.penetrationRows.isEmpty() ? 0 : int(board.penetrationRows.size()) + 4;
    const int height = Margin * 3 + 40 + HeaderHeight + (int(board.rows.size()) + sections) * RowHeight
        + penetrationLines * RowHeight + 2 * RowHeight;

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x12, 0x14, 0x17));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont base = QGuiApplication::font();
    base.setPixelSize(14);
    QFont bold = base;
    bold.setBold(true);
    QFont small = base;
    small.setPixelSize(11);
    QFont big = bold;
    big.setPixelSize(22);

    const QColor accent(0xd9, 0xa4, 0x41), plain(Qt::white), muted(0xb8, 0xbd, 0xc4);
    const QColor better(0x00, 0xff, 0x00), worse(0xff, 0x6b, 0x5e);
    int y = Margin;
    p.setFont(big);
    p.setPen(accent);
    p.drawText(QRect(Margin, y, width - 2 * Margin, 36), Qt::AlignLeft | Qt::AlignVCenter, board.title);
    y += 40;

    // Entry headers.
    for (int i = 0; i < entries; ++i) {
        const QRect cell(Margin + TitleWidth + i * CellWidth, y, CellWidth - 6, HeaderHeight);
        p.fillRect(cell, QColor(0x30, 0xd9, 0xa4, 0x41));
        p.setPen(plain);
        p.setFont(bold);
        p.drawText(cell.adjusted(6, 2, -6, -HeaderHeight / 2), Qt::AlignCenter,
                   QFontMetrics(bold).elidedText(board.names.at(i), Qt::ElideRight, cell.width() - 12));
        p.setFont(small);
        p.setPen(muted);
        p.drawText(cell.adjusted(6, HeaderHeight / 2, -6, -2), Qt::AlignCenter,
                   QFontMetrics(small).elidedText(board.setups.value(i), Qt::ElideRight, cell.width() - 12));
    }
    y += HeaderHeight + 4;

    section = -1;
    int stripe = 0;
    for (const BoardRow &row : board.rows) {
        if (int(row.section) != section) {
            section = int(row.section);
            p.setFont(bold);
            p.setPen(accent);
            p.drawText(QRect(Margin, y, width - 2 * Margin, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       board.sectionTitles.value(section));
            y += RowHeight;
        }
        if (stripe++ % 2)
            p.fillRect(QRect(Margin, y, width - 2 * Margin, RowHeight), QColor(0xcf, 0xe2, 0xf3, 0x0d));
        p.setFont(base);
        p.setPen(muted);
        p.drawText(QRect(Margin + 4, y, TitleWidth - 8, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(base).elidedText(row.title, Qt::ElideRight, TitleWidth - 8));
        for (int i = 0; i < row.cells.size(); ++i) {
            const BoardCell &cell = row.cells.at(i);
            const int x = Margin + TitleWidth + i * CellWidth;
            // A change of three parts ("+51/+67/+84") takes the room it needs.
            const int changeWidth = cell.change.text.isEmpty()
                ? 0
                : std::min(CellWidth / 2, std::max(64, QFontMetrics(small).horizontalAdvance(cell.change.text) + 4));
            p.setFont(cell.best ? bold : base);
            p.setPen(cell.best ? better : plain);
            p.drawText(QRect(x, y, CellWidth - changeWidth - 6, RowHeight), Qt::AlignCenter,
                       QFontMetrics(p.font()).elidedText(cell.text, Qt::ElideRight, CellWidth - changeWidth - 6));
            if (changeWidth) {
                p.setFont(small);
                p.setPen(cell.change.better > 0 ? better : cell.change.better < 0 ? worse : muted);
                p.drawText(QRect(x + CellWidth - changeWidth - 6, y, changeWidth, RowHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, cell.change.text);
            }
        }
        y += RowHeight;
    }

    if (!board.penetrationRows.isEmpty()) {
        y += RowHeight / 2;
        p.setFont(bold);
        p.setPen(accent);
        p.drawText(QRect(Margin, y, width - 2 * Margin, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   board.penetrationCaption);
        y += RowHeight;
        const int columns = int(board.penetrationHeader.size());
        const int columnWidth = std::min(160, (width - 2 * Margin) / std::max(1, columns));
        QList<QStringList> table{board.penetrationHeader};
        table.append(board.penetrationRows);
        for (int r = 0; r < table.size(); ++r) {
            p.setFont(r == 0 ? bold : base);
            p.setPen(r == 0 ? muted : plain);
            for (int c = 0; c < table.at(r).size(); ++c)
                p.drawText(QRect(Margin + c * columnWidth, y, columnWidth, RowHeight),
                           (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, table.at(r).at(c));
            y += RowHeight;
        }
        p.setFont(small);
        p.setPen(muted);
        p.drawText(QRect(Margin, y, width - 2 * Margin, 2 * RowHeight), Qt::TextWordWrap | Qt::AlignLeft,
                   board.penetrationNote);
        y += 2 * RowHeight;
    }
    p.setFont(small);
    p.setPen(muted);
    p.drawText(QRect(Margin, y, width - 2 * Margin, RowHeight), Qt::AlignLeft | Qt::AlignVCenter, board.legend);
    p.end();
    return image;
}

} // namespace BoardShare
