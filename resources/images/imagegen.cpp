// imagegen: draws every bundled picture of the application.
//
//   imagegen --out DIR --font FILE   writes every image of the table into DIR
//   imagegen --list                  prints the file names, one a line
//   imagegen --sheet FILE --font F   writes a contact sheet of all images
//   imagegen --icons DIR [--icon-name N]  writes the program's icon (SVG and PNG
//                                    sizes) into DIR in the icon theme's layout
//   --translations a.ts,b.ts         with --out: the lettered pictures once more for
//                                    each localization table, lettered from it
//   --expect a.png,b.jpg             fails unless these are exactly the table's names
//
// The table below is the one list of bundled image names; the build reads the
// names from it (each entry starts a line with {"name.png"), so adding an entry
// here is all it takes to ship a new picture. Every picture is drawn at twice its
// point size, on a transparent background unless it is a .jpg.
// The tool exits non-zero when it cannot load the font or write any file.

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSvgGenerator>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtMath>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every picture is drawn twice: at one pixel per point as "<name>", and at two
// as "<name>@2x" (the file a Qt Quick Image takes on a 2x display). g_scale is
// the scale being drawn, for the hairlines that follow the pixel grid.
const qreal kScales[] = {1.0, 2.0};
// render sets this before it calls a draw function. The two textured backgrounds divide one by it
// to get the height of a device pixel in points: 1 at scale 1, 0.5 at scale 2.
qreal g_scale = 1.0;

// "<stem>@2x.<suffix>" for scale 2, the name itself for scale 1.
QString scaledName(const QString &name, qreal scale)
{
    if (scale == 1.0)
        return name;
    const QFileInfo info(name);
    return info.completeBaseName() + u'@' + QString::number(scale) + u"x."_s + info.suffix();
}

// main fills this from the loaded font file before any lettering is drawn. The icon path in main
// returns earlier and can do so because appIcon draws no text.
QString g_fontFamily;

// Palette for a dark user interface.
const QColor kWhite(0xF2, 0xF2, 0xF2);
const QColor kGrey(0xB8, 0xBC, 0xC0);
// These three golds are the top, middle and bottom stops of goldGradient; the light and middle
// ones also colour the tier ten numeral and the rating star.
const QColor kGoldLight(0xFF, 0xE9, 0x9A);
const QColor kGold(0xE0, 0xB4, 0x4C);
const QColor kGoldDark(0x9C, 0x6E, 0x1C);
const QColor kPale(0xFF, 0xF9, 0xB8);
// Black at alpha 150 of 255, about 59 percent, so the ground still shows through the shadow.
const QColor kShadow(0, 0, 0, 150);

using Draw = std::function<void(QPainter &, const QSizeF &)>;

// One picture of the table. The draw function gets a painter that is already scaled, so it works
// in points and gives the same layout at both scales. The name is a borrowed pointer: a string
// literal for the fixed table, or a buffer in writeTranslated that has to outlive the entry.
struct Entry
{
    const char *name;
    int width;    // points
    int height;   // points
    Draw draw;
};

QFont font(qreal pointSize)
{
    QFont f(g_fontFamily);
    // The size is set in pixels because one unit of the scaled painter is one point of the
    // picture. It is rounded first, so a tier numeral at 22.8 uses 23, and held at 1 or more
    // because Qt refuses a pixel size of zero or less.
    f.setPixelSize(qMax(1, qRound(pointSize)));
    f.setBold(true);
    // Hinting would bend the outlines to a pixel grid at this size; without it the same shapes
    // scale evenly to the double-size picture.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The gradient is placed in painter coordinates, not relative to the shape that is filled. Callers
// therefore pass the bounds of the shape: light gold falls on its top edge, the darkest on its
// bottom edge, and anything outside takes the nearest end colour. The silver, bronze and steel
// gradients work the same way.
QLinearGradient goldGradient(const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, kGoldLight);
    g.setColorAt(0.5, kGold);
    g.setColorAt(1.0, kGoldDark);
    return g;
}

QLinearGradient silverGradient(const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0xF4, 0xF6, 0xF8));
    g.setColorAt(0.5, QColor(0xBF, 0xC5, 0xCB));
    g.setColorAt(1.0, QColor(0x7A, 0x82, 0x8A));
    return g;
}

QLinearGradient bronzeGradient(const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0xF0, 0xC0, 0x90));
    g.setColorAt(0.5, QColor(0xC0, 0x80, 0x4C));
    g.setColorAt(1.0, QColor(0x78, 0x48, 0x22));
    return g;
}

QLinearGradient steelGradient(const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0x8A, 0x92, 0x9A));
    g.setColorAt(0.5, QColor(0x5A, 0x62, 0x6A));
    g.setColorAt(1.0, QColor(0x3A, 0x40, 0x46));
    return g;
}

// Walks round the centre through twice as many corners as the star has points, switching between
// the outer and the inner radius. With five points the step is 36 degrees. The y axis grows
// downwards, so the default start of -90 degrees puts the first point straight up; another rotDeg
// turns that first point to the given direction.
QPainterPath star(QPointF c, qreal outer, qreal inner, int points = 5, qreal rotDeg = -90)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2) ? inner : outer;
        const qreal a = qDegreesToRadians(rotDeg + i * 180.0 / points);
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// Fills a path with a soft drop shadow underneath.
void fillShadowed(QPainter &p, const QPainterPath &path, const QBrush &brush,
                  qreal dy = 0.75, const QColor &shadow = kShadow)
{
    // The shadow is the same path moved down by dy. The shift sits between save and restore, so
    // the path itself is then filled at its own place. As no blur is applied, the softness comes
    // from the shadow's transparency.
    p.save();
    p.translate(0, dy);
    p.fillPath(path, shadow);
    p.restore();
    p.fillPath(path, brush);
}

// The counterpart of fillShadowed for open lines. Round caps and joins reach half the width beyond
// the end points, so the glyphs that use it keep their points at least that far from the picture's
// edge.
void strokeShadowed(QPainter &p, const QPainterPath &path, const QColor &color, qreal width,
                    qreal dy = 0.75)
{
    QPen shadow(kShadow, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.save();
    p.translate(0, dy);
    p.strokePath(path, shadow);
    p.restore();
    p.strokePath(path, pen);
}

// Turns text into an outline placed by its inked bounds rather than by the font's line metrics, so
// capitals look centred without space for descenders. If the ink's centre lies at (10, -8) and the
// box's centre at (24, 12), the path moves by (14, 20). Left and right alignment change x alone;
// vertically the text is centred in either case.
QPainterPath textPath(const QString &text, qreal size, const QRectF &box,
                      Qt::Alignment align = Qt::AlignCenter, qreal letterSpacing = 0)
{
    QFont f = font(size);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    qreal x = box.center().x() - b.center().x();
    // Qt::AlignCenter contains neither the left nor the right flag, so it falls through both tests
    // and keeps the centred x.
    if (align & Qt::AlignLeft)
        x = box.left() - b.left();
    else if (align & Qt::AlignRight)
        x = box.right() - b.right();
    const qreal y = box.center().y() - b.center().y();
    return path.translated(x, y);
}

// ---------------------------------------------------------------- flags

void flagFrame(QPainter &p, const QSizeF &s, const std::function<void(QPainter &, const QRectF &)> &body)
{
    // The inset of one point leaves room for the outline and the shadow. A 48 by 32 flag gets a
    // cloth of 46 by 30 whose bottom lies at 31, and the shadow ends at 31.75, still inside the
    // picture.
    const QRectF r(1, 1, s.width() - 2, s.height() - 2);
    QPainterPath clip;
    clip.addRoundedRect(r, 2, 2);
    p.save();
    p.translate(0, 0.75);
    p.fillPath(clip, kShadow);
    p.restore();
    // The body paints under the clip, so bands may overrun the rounded corners. The restore below
    // removes that clip and also undoes whatever pen or brush the body left set.
    p.save();
    p.setClipPath(clip);
    body(p, r);
    // soft sheen, as on cloth
    QLinearGradient sheen(r.topLeft(), r.bottomRight());
    // White fades out by 45 percent of the diagonal and black begins at 55 percent, which leaves
    // the middle of the flag in its plain colours.
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.55, QColor(0, 0, 0, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillRect(r, sheen);
    p.restore();
    // The outline is drawn after the clip is gone; under the clip the outer half of its width
    // would be cut away.
    p.setPen(QPen(QColor(0, 0, 0, 140), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
}

Draw horizontalBands(std::vector<QColor> colors)
{
    // The colours are captured by value because the returned function lives on in the table after
    // this call has ended.
    return [colors](QPainter &p, const QSizeF &s) {
        flagFrame(p, s, [&](QPainter &q, const QRectF &r) {
            // The bands share the height equally: three on a 30-point cloth are 10 high. Each is
            // painted 0.5 higher than that, so smoothed edges leave no gap, and the next band
            // covers the surplus. The last band's surplus falls to the clip set by flagFrame.
            const qreal h = r.height() / colors.size();
            for (size_t i = 0; i < colors.size(); ++i)
                q.fillRect(QRectF(r.left(), r.top() + i * h, r.width(), h + 0.5), colors[i]);
        });
    };
}

Draw verticalBands(std::vector<QColor> colors)
{
    return [colors](QPainter &p, const QSizeF &s) {
        flagFrame(p, s, [&](QPainter &q, const QRectF &r) {
            // Same scheme as the horizontal bands, turned: three bands on a 46-point cloth are
            // 15.33 wide, each painted 0.5 wider to close the seams.
            const qreal w = r.width() / colors.size();
            for (size_t i = 0; i < colors.size(); ++i)
                q.fillRect(QRectF(r.left() + i * w, r.top(), w + 0.5, r.height()), colors[i]);
        });
    };
}

void flagRU(QPainter &p, const QSizeF &s)
{
    flagFrame(p, s, [](QPainter &q, const QRectF &r) {
        q.fillRect(r, QColor(0xC8, 0x1E, 0x1E));
        // The star and the bar below it sit at fixed distances in points from the cloth's corner,
        // so they do not grow with a larger flag size.
        q.fillPath(star(QPointF(r.left() + 9, r.top() + 8), 5, 2), kGold);
        QPen pen(kGold, 1.4, Qt::SolidLine, Qt::RoundCap);
        q.setPen(pen);
        q.drawLine(QPointF(r.left() + 5, r.top() + 16), QPointF(r.left() + 13, r.top() + 16));
    });
}

void flagUS(QPainter &p, const QSizeF &s)
{
    flagFrame(p, s, [](QPainter &q, const QRectF &r) {
        // Seven stripes on a 30-point cloth are about 4.29 high. Even indexes are red, so the
        // first and the last stripe are both red.
        const qreal h = r.height() / 7;
        for (int i = 0; i < 7; ++i)
            q.fillRect(QRectF(r.left(), r.top() + i * h, r.width(), h + 0.3),
                       (i % 2) ? QColor(0xF4, 0xF4, 0xF4) : QColor(0xB8, 0x22, 0x34));
        // The canton is four stripes high, about 17.1, so its lower edge falls on a stripe
        // boundary, and 42 percent of the width, about 19.3. The rightmost star of the shifted
        // middle row ends at 2.6 + 13.8 + 1.2 + 1.5 = 19.1, just inside; a wider step between
        // columns would push it over the edge.
        const QRectF canton(r.left(), r.top(), r.width() * 0.42, h * 4);
        q.fillRect(canton, QColor(0x2A, 0x36, 0x78));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                q.fillPath(star(QPointF(canton.left() + 2.6 + col * 4.6 + (row % 2) * 1.2,
                                        canton.top() + 2.8 + row * 4.4), 1.5, 0.6),
                           Qt::white);
    });
}

void flagUK(QPainter &p, const QSizeF &s)
{
    flagFrame(p, s, [](QPainter &q, const QRectF &r) {
        q.fillRect(r, QColor(0x1F, 0x2E, 0x6E));
        // The painting order makes the pattern: white diagonals, narrower red ones on them, then
        // the white upright cross over both and the red cross last. Drawn earlier, the cross would
        // be cut by the diagonals. The differing widths leave white borders, for the cross (9 -
        // 5.4) / 2 = 1.8 on each side.
        q.setPen(QPen(Qt::white, 5.5));
        q.drawLine(r.topLeft(), r.bottomRight());
        q.drawLine(r.bottomLeft(), r.topRight());
        q.setPen(QPen(QColor(0xC8, 0x10, 0x2E), 1.8));
        q.drawLine(r.topLeft(), r.bottomRight());
        q.drawLine(r.bottomLeft(), r.topRight());
        q.fillRect(QRectF(r.center().x() - 4.5, r.top(), 9, r.height()), Qt::white);
        q.fillRect(QRectF(r.left(), r.center().y() - 4.5, r.width(), 9), Qt::white);
        q.fillRect(QRectF(r.center().x() - 2.7, r.top(), 5.4, r.height()), QColor(0xC8, 0x10, 0x2E));
        q.fillRect(QRectF(r.left(), r.center().y() - 2.7, r.width(), 5.4), QColor(0xC8, 0x10, 0x2E));
    });
}

void flagCH(QPainter &p, const QSizeF &s)
{
    flagFrame(p, s, [](QPainter &q, const QRectF &r) {
        q.fillRect(r, QColor(0xD0, 0x22, 0x18));
        const QPointF big(r.left() + 8.5, r.top() + 8.5);
        q.fillPath(star(big, 5.2, 2.1), QColor(0xFF, 0xD8, 0x3A));
        const QPointF small[] = {{17, 3.5}, {20, 6.5}, {20, 10.5}, {17, 13.5}};
        // Each small star is turned so that one of its points faces the large star. For the one at
        // (17, 3.5) and the large one at (8.5, 8.5) the angle is atan2(5, -8.5), about 149.5
        // degrees, which is left and down because y grows downwards.
        for (const QPointF &c : small) {
            const qreal rot = qRadiansToDegrees(qAtan2(big.y() - (r.top() + c.y()),
                                                       big.x() - (r.left() + c.x())));
            q.fillPath(star(QPointF(r.left() + c.x(), r.top() + c.y()), 1.8, 0.7, 5, rot),
                       QColor(0xFF, 0xD8, 0x3A));
        }
    });
}

void flagJP(QPainter &p, const QSizeF &s)
{
    flagFrame(p, s, [](QPainter &q, const QRectF &r) {
        q.fillRect(r, QColor(0xF6, 0xF6, 0xF6));
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(0xC0, 0x10, 0x2A));
        // The disc takes its size from the height: 18 across on a cloth of 30.
        const qreal d = r.height() * 0.6;
        q.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
    });
}

void flagCZ(QPainter &p, const QSizeF &s)
{
    flagFrame(p, s, [](QPainter &q, const QRectF &r) {
        q.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), QColor(0xF6, 0xF6, 0xF6));
        q.fillRect(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2), QColor(0xC8, 0x14, 0x2A));
        // The triangle is filled after the two bands, so it covers their left part. Its tip
        // reaches 46 percent of the width, about 21 of 46, at the line where the bands meet.
        QPainterPath tri;
        tri.moveTo(r.topLeft());
        tri.lineTo(r.left() + r.width() * 0.46, r.center().y());
        tri.lineTo(r.bottomLeft());
        tri.closeSubpath();
        q.fillPath(tri, QColor(0x14, 0x4A, 0x8C));
    });
}

void flagSW(QPainter &p, const QSizeF &s)
{
    flagFrame(p, s, [](QPainter &q, const QRectF &r) {
        q.fillRect(r, QColor(0x00, 0x5A, 0x9C));
        const QColor yellow(0xFF, 0xCC, 0x1E);
        // Both bars take their thickness from the height, 6 on a cloth of 30, so the cross has
        // equal arms although the cloth is wider than high. The upright starts at 30 percent of
        // the width, left of the middle.
        q.fillRect(QRectF(r.left() + r.width() * 0.3, r.top(), r.height() * 0.2, r.height()), yellow);
        q.fillRect(QRectF(r.left(), r.center().y() - r.height() * 0.1, r.width(), r.height() * 0.2), yellow);
    });
}

// ---------------------------------------------------------------- vehicle classes

// The class glyphs: light a small diamond, medium a diamond with one bar,
// heavy a diamond with two bars, tank destroyer a downward triangle, artillery a square.
enum class VehicleClass { Light, Medium, Heavy, TankDestroyer, Artillery };

Draw classIcon(VehicleClass kind, bool premium)
{
    // kind and premium are copied into the returned function; premium changes the colours alone,
    // the shape depends on kind.
    return [kind, premium](QPainter &p, const QSizeF &s) {
        const QPointF c(s.width() / 2, s.height() / 2);
        const qreal u = s.width() / 32.0;   // glyphs are laid out on a 32-point grid
        QPainterPath outline;
        // Bars are collected here and later subtracted from the outline. They become holes, so the
        // background of the interface shows through them instead of a painted colour.
        QPainterPath cut;
        switch (kind) {
        case VehicleClass::Light:
        case VehicleClass::Medium:
        case VehicleClass::Heavy: {
            const qreal rw = (kind == VehicleClass::Light ? 9 : 11) * u;
            const qreal rh = (kind == VehicleClass::Light ? 11 : 13) * u;
            outline.moveTo(c.x(), c.y() - rh);
            outline.lineTo(c.x() + rw, c.y());
            outline.lineTo(c.x(), c.y() + rh);
            outline.lineTo(c.x() - rw, c.y());
            outline.closeSubpath();
            // One bar for medium, two for heavy, none for light.
            const int bars = kind == VehicleClass::Medium ? 1 : kind == VehicleClass::Heavy ? 2 : 0;
            for (int i = 0; i < bars; ++i) {
                // A single bar lies on the centre line, two lie 3.2 above and below it. At 32
                // points the heavy glyph is cut from 11.7 to 13.9 and from 18.1 to 20.3. A bar is
                // as wide as the whole diamond, so it parts the shape into separate pieces
                // wherever it crosses.
                const qreal y = bars == 1 ? c.y() : c.y() + (i == 0 ? -3.2 : 3.2) * u;
                QPainterPath bar;
                bar.addRect(QRectF(c.x() - rw, y - 1.1 * u, 2 * rw, 2.2 * u));
                cut = cut.united(bar);
            }
            break;
        }
        case VehicleClass::TankDestroyer:
            outline.moveTo(c.x() - 12 * u, c.y() - 9 * u);
            outline.lineTo(c.x() + 12 * u, c.y() - 9 * u);
            outline.lineTo(c.x(), c.y() + 11 * u);
            outline.closeSubpath();
            // The triangle runs from 7 down to 27 on the 32-point grid, and this cut crosses it
            // from 11.4 to 13.6, near the broad top edge.
            cut.addRect(QRectF(c.x() - 12 * u, c.y() - 4.6 * u, 24 * u, 2.2 * u));
            break;
        case VehicleClass::Artillery:
            outline.addRoundedRect(QRectF(c.x() - 9.5 * u, c.y() - 9.5 * u, 19 * u, 19 * u), 1.5 * u, 1.5 * u);
            break;
        }
        const QPainterPath shape = outline.subtracted(cut);
        // The colour run is taken from the uncut outline, so the pieces left by the bars share one
        // gradient instead of starting a new one each.
        const QRectF b = outline.boundingRect();
        fillShadowed(p, shape, premium ? QBrush(goldGradient(b)) : QBrush(silverGradient(b)), 1.0 * u);
        p.setPen(QPen(premium ? QColor(0x6A, 0x48, 0x10) : QColor(0x30, 0x34, 0x38), 0.5 * u));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    };
}

// ---------------------------------------------------------------- tiers

Draw tierImage(int tier)
{
    // tier has to lie between 1 and 10, as it is used less one as an index: tier 4 reads
    // numerals[3], "IV". The array is static, so the returned function can use it after this call
    // has ended.
    static const char *numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    return [tier](QPainter &p, const QSizeF &s) {
        const QRectF box(0, 0, s.width(), s.height());
        // At a height of 24 the numeral is asked for at 22.8, which font rounds to 23, with half a
        // point of extra space between letters.
        const QPainterPath text = textPath(QString::fromLatin1(numerals[tier - 1]), s.height() * 0.95,
                                           box, Qt::AlignCenter, 0.5);
        const QRectF b = text.boundingRect();
        // The gradient spans the inked height of the numeral rather than the picture's, so the
        // full run from light to dark is visible on the letters.
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        if (tier == 10) {
            g.setColorAt(0, kGoldLight);
            g.setColorAt(1, kGold);
        } else {
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, QColor(0xC8, 0xCC, 0xD0));
        }
        p.save();
        p.translate(0, 1);
        p.fillPath(text, QColor(0, 0, 0, 170));
        p.restore();
        p.fillPath(text, g);
    };
}

// ---------------------------------------------------------------- clan roles

QPainterPath shieldPath(const QRectF &r)
{
    // The outline starts at the top centre and runs clockwise. Its points are fractions of the
    // rectangle, and the left half mirrors the right: 0.72 pairs with 0.28 and 0.9 with 0.1.
    // Change a number on one side together with its partner, or the shield becomes lopsided.
    QPainterPath p;
    const qreal w = r.width(), h = r.height();
    p.moveTo(r.left() + w * 0.5, r.top());
    p.cubicTo(r.left() + w * 0.72, r.top() + h * 0.08, r.left() + w * 0.9, r.top() + h * 0.08,
              r.right(), r.top() + h * 0.06);
    p.lineTo(r.right(), r.top() + h * 0.45);
    p.cubicTo(r.right(), r.top() + h * 0.75, r.left() + w * 0.72, r.top() + h * 0.9,
              r.left() + w * 0.5, r.bottom());
    p.cubicTo(r.left() + w * 0.28, r.top() + h * 0.9, r.left(), r.top() + h * 0.75,
              r.left(), r.top() + h * 0.45);
    p.lineTo(r.left(), r.top() + h * 0.06);
    p.cubicTo(r.left() + w * 0.1, r.top() + h * 0.08, r.left() + w * 0.28, r.top() + h * 0.08,
              r.left() + w * 0.5, r.top());
    p.closeSubpath();
    return p;
}

// Chooses the gradient of a role shield. roleIcon also uses it for the mark on the shield, with
// steel as the exception.
enum class Metal { Gold, Silver, Bronze, Steel, Crimson };

QBrush metalBrush(Metal m, const QRectF &r)
{
    switch (m) {
    case Metal::Gold: return goldGradient(r);
    case Metal::Silver: return silverGradient(r);
    case Metal::Bronze: return bronzeGradient(r);
    case Metal::Steel: return steelGradient(r);
    case Metal::Crimson: {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0xE0, 0x50, 0x60));
        g.setColorAt(0.5, QColor(0xA0, 0x18, 0x30));
        g.setColorAt(1, QColor(0x5A, 0x08, 0x18));
        return g;
    }
    }
    // The switch handles the five metals; this line gives a defined result for a value outside
    // them and ends the function with a return.
    return Qt::gray;
}

// A band that points upwards inside a box of w by h around c. t is the thickness measured
// vertically, not across the slope: the tip fills the top t of the box and both feet fill the
// bottom t.
QPainterPath chevron(QPointF c, qreal w, qreal h, qreal t)
{
    QPainterPath p;
    p.moveTo(c.x() - w / 2, c.y() + h / 2 - t);
    p.lineTo(c.x(), c.y() - h / 2);
    p.lineTo(c.x() + w / 2, c.y() + h / 2 - t);
    p.lineTo(c.x() + w / 2, c.y() + h / 2);
    p.lineTo(c.x(), c.y() - h / 2 + t);
    p.lineTo(c.x() - w / 2, c.y() + h / 2);
    p.closeSubpath();
    return p;
}

// Head and shoulders in one path, sized by one number. The head ends 0.08 of the size above c,
// while the curve of the shoulders peaks 0.09 below it, so a clear gap stays between them and the
// two parts remain separate areas after united.
QPainterPath person(QPointF c, qreal size)
{
    QPainterPath p;
    p.addEllipse(QPointF(c.x(), c.y() - size * 0.28), size * 0.2, size * 0.2);
    QPainterPath body;
    body.moveTo(c.x() - size * 0.38, c.y() + size * 0.42);
    body.cubicTo(c.x() - size * 0.38, c.y() - size * 0.02, c.x() + size * 0.38, c.y() - size * 0.02,
                 c.x() + size * 0.38, c.y() + size * 0.42);
    body.closeSubpath();
    return p.united(body);
}

// Three peaks over a straight base, 0.7 times as high as wide. The middle peak touches the top,
// the outer two stop 15 percent lower and the notches go down 55 percent. For w = 10 the height is
// 7, and the notches lie 3.85 below the top.
QPainterPath crown(QPointF c, qreal w)
{
    QPainterPath p;
    const qreal h = w * 0.7;
    const qreal top = c.y() - h / 2, bottom = c.y() + h / 2;
    p.moveTo(c.x() - w / 2, bottom);
    p.lineTo(c.x() - w / 2, top + h * 0.15);
    p.lineTo(c.x() - w / 4, top + h * 0.55);
    p.lineTo(c.x(), top);
    p.lineTo(c.x() + w / 4, top + h * 0.55);
    p.lineTo(c.x() + w / 2, top + h * 0.15);
    p.lineTo(c.x() + w / 2, bottom);
    p.closeSubpath();
    return p;
}

using Insignia = std::function<QPainterPath(const QRectF &)>;

// Builds a badge from a metal and a function that makes the mark. That function receives the
// rectangle of the dark inner field and returns a path in the same coordinates; colouring and
// shadow are done here, so a new role needs to supply a shape alone.
Draw roleIcon(Metal metal, Insignia insignia)
{
    return [metal, insignia](QPainter &p, const QSizeF &s) {
        // In a 40-point picture the shield is 30.4 by 34.4 from (4.8, 2.4) and ends at 36.8, which
        // leaves room for the shadow one point lower. The inner field below comes out at about
        // 24.3 by 28.2, the size the marks are measured against.
        const QRectF r(s.width() * 0.12, s.height() * 0.06, s.width() * 0.76, s.height() * 0.86);
        const QPainterPath shield = shieldPath(r);
        fillShadowed(p, shield, metalBrush(metal, r), 1.0);
        // darker inner field
        const QRectF inner = r.adjusted(r.width() * 0.1, r.height() * 0.09, -r.width() * 0.1, -r.height() * 0.09);
        const QPainterPath field = shieldPath(inner);
        QLinearGradient fg(inner.topLeft(), inner.bottomLeft());
        fg.setColorAt(0, QColor(0x3A, 0x40, 0x48));
        fg.setColorAt(1, QColor(0x16, 0x19, 0x1C));
        p.fillPath(field, fg);
        p.setPen(QPen(QColor(0, 0, 0, 160), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shield);
        const QPainterPath mark = insignia(inner);
        // The mark takes the shield's own metal, but steel is replaced by silver, because the dark
        // steel gradient would hardly stand out on the dark field.
        fillShadowed(p, mark, metalBrush(metal == Metal::Steel ? Metal::Silver : metal, inner), 0.6);
    };
}

// Marks sit at 44 percent of the field's height because the shield narrows towards its foot and
// the geometric middle would look low. In a 40-point badge that is y = 17.9 instead of 19.6.
QPointF markCentre(const QRectF &r)
{
    return QPointF(r.center().x(), r.top() + r.height() * 0.44);
}

// ---------------------------------------------------------------- backgrounds

Draw steelBackground(quint32 seed)
{
    // The generator is created anew from the fixed seed in each call, so repeated runs give the
    // same picture. The double-size drawing has twice the rows and so takes more numbers, which
    // makes its streaks differ from those of the normal size.
    return [seed](QPainter &p, const QSizeF &s) {
        const QRectF r(0, 0, s.width(), s.height());
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, QColor(0x2A, 0x2F, 0x34));
        g.setColorAt(0.45, QColor(0x1A, 0x1E, 0x22));
        g.setColorAt(1.0, QColor(0x0A, 0x0B, 0x0D));
        p.fillRect(r, g);
        // brushed streaks
        QRandomGenerator rng(seed);
        // One device pixel in points, so the lines stay one pixel thick at either scale: a
        // background 683 points high gets 683 rows at scale 1 and 1366 at scale 2.
        const qreal px = 1.0 / g_scale;
        for (qreal y = 0; y < s.height(); y += px) {
            // The upper bound is excluded, so the alpha is 0 to 13. White rows take half of it, at
            // most 6, because white shows up more strongly than black on this dark ground.
            const int a = rng.bounded(0, 14);
            const bool light = rng.bounded(2) == 0;
            p.fillRect(QRectF(0, y, s.width(), px), light ? QColor(255, 255, 255, a / 2) : QColor(0, 0, 0, a));
        }
        // The number of streaks follows the area, one for 60 square points: 512 by 683 gives 5828.
        // A streak is 4 to 44 points long and may start close to the right edge, where the image
        // bounds cut it off.
        for (int i = 0; i < int(s.width() * s.height() / 60); ++i) {
            const qreal x = rng.bounded(s.width());
            const qreal y = rng.bounded(s.height());
            const qreal len = 4 + rng.bounded(40.0);
            p.fillRect(QRectF(x, y, len, px), QColor(255, 255, 255, rng.bounded(4, 16)));
        }
        // top light and vignette
        QRadialGradient light(QPointF(s.width() * 0.5, -s.height() * 0.1), s.height() * 0.75);
        // The light's centre lies above the picture by a tenth of its height, so what shows is the
        // lower part of the glow, fading to nothing.
        light.setColorAt(0, QColor(0x9C, 0xB0, 0xC4, 60));
        light.setColorAt(1, QColor(0x9C, 0xB0, 0xC4, 0));
        p.fillRect(r, light);
        QRadialGradient vig(r.center(), qMax(s.width(), s.height()) * 0.75);
        // The vignette stays clear up to 55 percent of its radius. For 512 by 683 the radius is
        // 512, so darkening starts about 282 points from the centre; a corner, 427 points away,
        // gets an alpha of about 94 of the possible 150.
        vig.setColorAt(0.55, QColor(0, 0, 0, 0));
        vig.setColorAt(1.0, QColor(0, 0, 0, 150));
        p.fillRect(r, vig);
    };
}

void segmentBackground(QPainter &p, const QSizeF &s)
{
    const QRectF r(0, 0, s.width(), s.height());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0xFF, 0xFB, 0xD6));
    g.setColorAt(0.5, QColor(0xF2, 0xE6, 0xA4));
    g.setColorAt(1.0, QColor(0xC8, 0xB8, 0x70));
    p.fillRect(r, g);
    // A constant seed keeps the texture the same from run to run, as with the steel backgrounds.
    QRandomGenerator rng(7);
    // Again one device pixel in points. The rows get a brown with an alpha of 0 to 17, weak enough
    // to leave the gradient visible.
    const qreal px = 1.0 / g_scale;
    for (qreal y = 0; y < s.height(); y += px)
        p.fillRect(QRectF(0, y, s.width(), px), QColor(0x60, 0x50, 0x20, rng.bounded(0, 18)));
    // A light line on top and a dark one at the bottom, each one point high, give the strip a
    // raised edge. They come after the texture so that it does not tint them.
    p.fillRect(QRectF(0, 0, s.width(), 1), QColor(255, 255, 255, 140));
    p.fillRect(QRectF(0, s.height() - 1, s.width(), 1), QColor(0x50, 0x40, 0x10, 160));
}

// ---------------------------------------------------------------- small glyphs

void disclosure(QPainter &p, const QSizeF &s)
{
    // An open path, stroked rather than filled. At 8 by 16 points the lines run from x = 1.6 to
    // 6.4, and with 0.9 for half the pen width they end at 7.3, inside the picture.
    QPainterPath path;
    path.moveTo(s.width() * 0.2, s.height() * 0.16);
    path.lineTo(s.width() * 0.8, s.height() * 0.5);
    path.lineTo(s.width() * 0.2, s.height() * 0.84);
    p.strokePath(path, QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void hamburger(QPainter &p, const QSizeF &s)
{
    // The bar length follows the width, but the thickness of 2 and the spacing of 6.5 are fixed in
    // points. At a size of 22 the bars are centred at 4.5, 11 and 17.5.
    const qreal w = s.width() * 0.72, x = (s.width() - w) / 2, t = 2.0;
    QPainterPath path;
    for (int i = -1; i <= 1; ++i)
        path.addRoundedRect(QRectF(x, s.height() / 2 + i * 6.5 - t / 2, w, t), 1, 1);
    p.fillPath(path, Qt::white);
}

// The common base of the tiles below. It fills the whole tile, so a caller has to call it before
// drawing its own sign. It leaves a pen and an empty brush set on the painter; the callers use
// fillPath and strokePath with their own colours and are not affected.
void socialTile(QPainter &p, const QSizeF &s, const QColor &top, const QColor &bottom)
{
    // An inset of 1.5 makes a 30-point picture hold a tile of 27 and leaves space below it for the
    // shadow, which is shifted by 0.8.
    const QRectF r(1.5, 1.5, s.width() - 3, s.height() - 3);
    QPainterPath tile;
    tile.addRoundedRect(r, r.width() * 0.22, r.width() * 0.22);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    fillShadowed(p, tile, g, 0.8);
    p.setPen(QPen(QColor(255, 255, 255, 60), 0.5));
    p.setBrush(Qt::NoBrush);
    // The light hairline is pulled in by half a point, so it lies inside the tile as a highlight
    // along the edge.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() * 0.22, r.width() * 0.22);
}

Draw letterTile(QString letters, QColor top, QColor bottom, qreal sizeFactor)
{
    // The letters, colours and factor are copied into the returned function. The factor is the
    // font size as a share of the height: 0.78 of 30 is 23.4, which font rounds to 23. The box is
    // lowered by half a point before the letters are centred in it.
    return [=](QPainter &p, const QSizeF &s) {
        socialTile(p, s, top, bottom);
        const QRectF box(0, 0, s.width(), s.height());
        p.fillPath(textPath(letters, s.height() * sizeFactor, box.translated(0, 0.5)), Qt::white);
    };
}

void twitterTile(QPainter &p, const QSizeF &s)
{
    socialTile(p, s, QColor(0x5C, 0xC4, 0xF8), QColor(0x18, 0x8C, 0xD8));
    // a small bird: round body, raised wing, short beak and tail
    const qreal u = s.width() / 30.0;
    QPainterPath bird;
    // The outline is laid out on a 30-point grid and starts and ends at (6, 20), so closeSubpath
    // adds no visible edge. Each curve begins where the one before ended; moving an end point
    // changes both of its neighbours.
    bird.moveTo(6 * u, 20 * u);
    bird.cubicTo(11 * u, 21 * u, 13 * u, 19.5 * u, 14 * u, 18.5 * u);
    bird.cubicTo(10 * u, 18 * u, 9 * u, 16.5 * u, 9 * u, 15.5 * u);
    bird.cubicTo(10 * u, 15.8 * u, 10.5 * u, 15.8 * u, 11 * u, 15.6 * u);
    bird.cubicTo(8.5 * u, 14.5 * u, 7.8 * u, 12.5 * u, 8 * u, 11.5 * u);
    bird.cubicTo(8.6 * u, 11.8 * u, 9.2 * u, 12 * u, 9.8 * u, 12 * u);
    bird.cubicTo(8 * u, 10.5 * u, 7.6 * u, 8.5 * u, 8.5 * u, 7 * u);
    bird.cubicTo(11 * u, 10 * u, 14 * u, 11.6 * u, 17 * u, 11.8 * u);
    bird.cubicTo(16.4 * u, 8.6 * u, 19 * u, 6.8 * u, 21.2 * u, 7.2 * u);
    bird.cubicTo(22.4 * u, 7.4 * u, 23 * u, 8 * u, 23.4 * u, 8.4 * u);
    bird.cubicTo(24.4 * u, 8.2 * u, 25.2 * u, 7.8 * u, 26 * u, 7.4 * u);
    bird.cubicTo(25.6 * u, 8.4 * u, 25 * u, 9 * u, 24.4 * u, 9.5 * u);
    bird.cubicTo(25.2 * u, 9.4 * u, 25.8 * u, 9.2 * u, 26.4 * u, 9 * u);
    bird.cubicTo(25.8 * u, 9.8 * u, 25.2 * u, 10.4 * u, 24.6 * u, 10.8 * u);
    bird.cubicTo(24.8 * u, 16 * u, 20.5 * u, 22.5 * u, 13 * u, 22.5 * u);
    bird.cubicTo(10.4 * u, 22.5 * u, 8 * u, 21.6 * u, 6 * u, 20 * u);
    bird.closeSubpath();
    p.fillPath(bird, Qt::white);
}

void youtubeTile(QPainter &p, const QSizeF &s)
{
    socialTile(p, s, QColor(0x3A, 0x3A, 0x3E), QColor(0x1C, 0x1C, 0x20));
    const QRectF r(s.width() * 0.16, s.height() * 0.28, s.width() * 0.68, s.height() * 0.44);
    QPainterPath screen;
    screen.addRoundedRect(r, r.height() * 0.28, r.height() * 0.28);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0x40, 0x3C));
    g.setColorAt(1, QColor(0xC4, 0x10, 0x10));
    p.fillPath(screen, g);
    QPainterPath play;
    const QPointF c = r.center();
    const qreal h = r.height() * 0.46;
    // The triangle reaches 0.42 h to the left of the centre and 0.58 h to the right. The mass of a
    // triangle lies near its base, so one centred by its bounds would look shifted to the left.
    play.moveTo(c.x() - h * 0.42, c.y() - h / 2);
    play.lineTo(c.x() + h * 0.58, c.y());
    play.lineTo(c.x() - h * 0.42, c.y() + h / 2);
    play.closeSubpath();
    p.fillPath(play, Qt::white);
}

void emailTile(QPainter &p, const QSizeF &s)
{
    socialTile(p, s, QColor(0x8A, 0x96, 0xA4), QColor(0x48, 0x52, 0x5E));
    const QRectF r(s.width() * 0.2, s.height() * 0.3, s.width() * 0.6, s.height() * 0.42);
    QPainterPath env;
    env.addRoundedRect(r, 1.2, 1.2);
    p.fillPath(env, Qt::white);
    QPainterPath flap;
    // The flap is an open path of two lines and is not closed, so no line runs along the top. The
    // inset of 0.8 is more than half the pen width of 1.4, which keeps the stroke on the envelope.
    flap.moveTo(r.left() + 0.8, r.top() + 0.8);
    flap.lineTo(r.center().x(), r.top() + r.height() * 0.58);
    flap.lineTo(r.right() - 0.8, r.top() + 0.8);
    p.strokePath(flap, QPen(QColor(0x50, 0x5A, 0x66), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void moreTile(QPainter &p, const QSizeF &s)
{
    socialTile(p, s, QColor(0xF0, 0xC8, 0x5C), QColor(0xB0, 0x7C, 0x20));
    const qreal cell = s.width() * 0.2, gap = s.width() * 0.08;
    // Centres two cells and the gap between them. At 30 points a cell is 6 and the gap 2.4, so the
    // grid starts at (30 - 12 - 2.4) / 2 = 7.8.
    const qreal x0 = (s.width() - 2 * cell - gap) / 2, y0 = (s.height() - 2 * cell - gap) / 2;
    QPainterPath grid;
    // The remainder by 2 is the column and the quotient the row: i = 3 is column 1, row 1, with
    // its corner at 7.8 + 8.4 = 16.2 both ways.
    for (int i = 0; i < 4; ++i)
        grid.addRoundedRect(QRectF(x0 + (i % 2) * (cell + gap), y0 + (i / 2) * (cell + gap), cell, cell),
                            cell * 0.25, cell * 0.25);
    p.fillPath(grid, Qt::white);
}

void globe(QPainter &p, const QSizeF &s)
{
    const QPointF c(s.width() / 2, s.height() / 2);
    const qreal r = s.width() * 0.36;
    QPainterPath lines;
    lines.addEllipse(c, r, r);
    // The narrow ellipse stands for a pair of meridians. It shares the circle's height, so they
    // meet the circle at both poles.
    lines.addEllipse(c, r * 0.42, r);
    lines.moveTo(c.x(), c.y() - r);
    lines.lineTo(c.x(), c.y() + r);
    lines.moveTo(c.x() - r, c.y());
    lines.lineTo(c.x() + r, c.y());
    // Half the length of a parallel follows from the circle equation, so the lines end exactly on
    // the circle. With r = 10.8 the parallels lie 5.6 above and below the centre and reach about
    // 9.2 to each side.
    const qreal dy = r * 0.52, dx = qSqrt(r * r - dy * dy);
    lines.moveTo(c.x() - dx, c.y() - dy);
    lines.lineTo(c.x() + dx, c.y() - dy);
    lines.moveTo(c.x() - dx, c.y() + dy);
    lines.lineTo(c.x() + dx, c.y() + dy);
    strokeShadowed(p, lines, kWhite, s.width() / 18.0);
}

void powerGlyph(QPainter &p, const QSizeF &s)
{
    const QPointF c(s.width() / 2, s.height() / 2 + s.height() * 0.03);
    const qreal r = s.width() * 0.32;
    QPainterPath path;
    path.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 55);
    path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 55, 290);
    path.moveTo(c.x(), c.y() - r * 1.25);
    path.lineTo(c.x(), c.y() - r * 0.15);
    strokeShadowed(p, path, kWhite, s.width() / 11.0);
}

void selectCheck(QPainter &p, const QSizeF &s)
{
    QPainterPath path;
    // At 20 points the tick runs through (3.6, 10.4), (8.4, 15.2) and (16.8, 4.8). The pen is
    // about 2.9 wide, so the round ends stay within the picture.
    path.moveTo(s.width() * 0.18, s.height() * 0.52);
    path.lineTo(s.width() * 0.42, s.height() * 0.76);
    path.lineTo(s.width() * 0.84, s.height() * 0.24);
    strokeShadowed(p, path, kPale, s.width() / 7.0, 0.8);
}

void placeholder(QPainter &p, const QSizeF &s)
{
    // The frame keeps two points clear of the picture's edge, and its fill is partly transparent
    // so that the page behind shows through.
    const QRectF r(2, 2, s.width() - 4, s.height() - 4);
    QPainterPath frame;
    frame.addRoundedRect(r, 6, 6);
    p.fillPath(frame, QColor(0x22, 0x26, 0x2A, 170));
    p.setPen(QPen(QColor(0x5A, 0x60, 0x66, 200), 1.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    // a picture glyph: sun over two hills
    const qreal u = qMin(s.width(), s.height()) / 100.0;
    // The glyph is laid out around the frame's centre in units of one hundredth of the shorter
    // side. At 160 by 100 a unit is one point, so the inner picture measures 56 by 40.
    const QPointF c = r.center();
    const QRectF pic(c.x() - 28 * u, c.y() - 20 * u, 56 * u, 40 * u);
    QPainterPath box;
    box.addRoundedRect(pic, 4 * u, 4 * u);
    p.strokePath(box, QPen(QColor(0x70, 0x78, 0x80), 3 * u));
    QPainterPath hills;
    hills.moveTo(pic.left() + 4 * u, pic.bottom() - 5 * u);
    hills.lineTo(pic.left() + 20 * u, pic.top() + 16 * u);
    hills.lineTo(pic.left() + 31 * u, pic.bottom() - 14 * u);
    hills.lineTo(pic.left() + 38 * u, pic.top() + 22 * u);
    hills.lineTo(pic.right() - 4 * u, pic.bottom() - 5 * u);
    hills.closeSubpath();
    p.fillPath(hills, QColor(0x70, 0x78, 0x80));
    // The dashed pen of the frame is still set at this point; without this line drawEllipse would
    // draw dashes round the sun.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x70, 0x78, 0x80));
    p.drawEllipse(QPointF(pic.right() - 12 * u, pic.top() + 11 * u), 4.5 * u, 4.5 * u);
}

// A rating star of the more-apps gallery: gold, lit or not by its opacity.
void ratingStar(QPainter &p, const QSizeF &s)
{
    // The centre is lowered by 4 percent because a star reaches a full radius upwards but just
    // 0.81 of it downwards. At 24 points the tip lies at 1.4 and the feet at 22.3, so the space
    // above and below is nearly equal.
    const QPointF c(s.width() / 2, s.height() / 2 + s.height() * 0.04);
    const qreal r = qMin(s.width(), s.height()) * 0.48;
    const QPainterPath path = star(c, r, r * 0.42);
    QLinearGradient g(QPointF(0, 0), QPointF(0, s.height()));
    g.setColorAt(0.0, kGoldLight);
    g.setColorAt(1.0, kGold);
    p.fillPath(path, g);
    // The outline is 6 percent of the radius but at least 0.8: at 24 points the share would be
    // 0.69, so the minimum applies.
    p.strokePath(path, QPen(QColor(0x8A, 0x64, 0x1A), qMax<qreal>(0.8, r * 0.06)));
}

// ---------------------------------------------------------------- arrows and medals

Draw roundArrow(QColor top, QColor bottom)
{
    // Both colours are copied into the function. The arrow points to the right, and the entries of
    // the table that use it differ in colour alone.
    return [=](QPainter &p, const QSizeF &s) {
        const QPointF c(s.width() / 2, s.height() / 2);
        const qreal r = s.width() * 0.42;
        QPainterPath disc;
        disc.addEllipse(c, r, r);
        QLinearGradient g(c.x(), c.y() - r, c.x(), c.y() + r);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        fillShadowed(p, disc, g, 1.0);
        // The gloss needs no clip. It is widest at 0.45 r above the centre, where it reaches 0.7 r
        // to each side while the disc still reaches about 0.89 r. It is painted before the rim so
        // that it does not lighten the rim.
        QPainterPath gloss;
        gloss.addEllipse(QPointF(c.x(), c.y() - r * 0.45), r * 0.7, r * 0.42);
        p.fillPath(gloss, QColor(255, 255, 255, 50));
        p.setPen(QPen(QColor(0, 0, 0, 120), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(disc);
        // An open line of two strokes, from the upper left to the tip and back to the lower left,
        // so the pen gives the arrow its weight.
        QPainterPath arrow;
        arrow.moveTo(c.x() - r * 0.2, c.y() - r * 0.45);
        arrow.lineTo(c.x() + r * 0.28, c.y());
        arrow.lineTo(c.x() - r * 0.2, c.y() + r * 0.45);
        strokeShadowed(p, arrow, Qt::white, r * 0.22, 0.6);
    };
}

void masteryBadge(QPainter &p, const QSizeF &s)
{
    const qreal w = s.width(), h = s.height();
    // ribbon
    QPainterPath ribbonL, ribbonR;
    // The ribbon is painted before the medal, which hides its lower end. At 50 by 54 points the
    // ribbon stops at 22.7, while the medal's upper edge lies at about 16.5.
    ribbonL.moveTo(w * 0.3, 0);
    ribbonL.lineTo(w * 0.5, 0);
    ribbonL.lineTo(w * 0.5, h * 0.42);
    ribbonL.lineTo(w * 0.38, h * 0.42);
    ribbonL.closeSubpath();
    ribbonR.moveTo(w * 0.5, 0);
    ribbonR.lineTo(w * 0.7, 0);
    ribbonR.lineTo(w * 0.62, h * 0.42);
    ribbonR.lineTo(w * 0.5, h * 0.42);
    ribbonR.closeSubpath();
    p.fillPath(ribbonL, QColor(0xB0, 0x1C, 0x2C));
    p.fillPath(ribbonR, QColor(0x8A, 0x10, 0x20));
    // This stripe is centred on the seam between the two halves at 0.5 of the width and covers it.
    p.fillRect(QRectF(w * 0.47, 0, w * 0.06, h * 0.42), QColor(0xF0, 0xE0, 0xA0));
    // medal
    const QPointF c(w / 2, h * 0.62);
    // At 50 points wide the radius is 17. With the centre at 33.5 the medal ends at 50.5, so its
    // shadow still fits into the height of 54.
    const qreal r = w * 0.34;
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    fillShadowed(p, disc, goldGradient(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)), 1.0);
    QPainterPath inner;
    inner.addEllipse(c, r * 0.8, r * 0.8);
    // The inner disc runs from dark at the top to lighter at the bottom, against the direction of
    // the outer gold, which makes it look sunk in. The star on it uses the normal direction and
    // looks raised.
    QLinearGradient ig(c.x(), c.y() - r, c.x(), c.y() + r);
    ig.setColorAt(0, kGoldDark);
    ig.setColorAt(1, kGold);
    p.fillPath(inner, ig);
    const QPainterPath st = star(c, r * 0.66, r * 0.28);
    fillShadowed(p, st, goldGradient(st.boundingRect()), 0.6);
    p.setPen(QPen(QColor(0x60, 0x40, 0x08), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
}

// ---------------------------------------------------------------- shells and modules

enum class ShellKind { AP, APCR, HE, HEAT };

// Draws one shell upright round the origin and lets the painter turn it. The kind decides the
// profile of the projectile and two colours; the case, shading, bands and outline are common to
// the four kinds.
Draw shellImage(ShellKind kind)
{
    return [kind](QPainter &p, const QSizeF &s) {
        const qreal u = s.width() / 40.0;
        // The painter is moved and turned without a save. That works because render creates a new
        // painter for each picture, so nothing drawn later inherits it. A positive angle turns
        // clockwise, so the tip ends up pointing to the upper right.
        p.translate(s.width() / 2, s.height() / 2);
        p.rotate(45);
        // drawn pointing up, centred on the origin
        const qreal cw = 7 * u;            // half width of the case
        // In units of a fortieth of the width, the case runs from 2 to 16 below the origin. The
        // rim below overlaps its end, from 15 to 17.2, and stands out by 1 on both sides.
        const QRectF caseRect(-cw, 2 * u, 2 * cw, 14 * u);
        QLinearGradient brass(caseRect.topLeft(), caseRect.topRight());
        brass.setColorAt(0, QColor(0x8C, 0x5E, 0x18));
        brass.setColorAt(0.35, QColor(0xFF, 0xDC, 0x84));
        brass.setColorAt(1, QColor(0x80, 0x52, 0x12));
        QPainterPath casing;
        casing.addRoundedRect(caseRect, 1 * u, 1 * u);
        QPainterPath rim;
        rim.addRect(QRectF(-cw - 1 * u, 15 * u, 2 * cw + 2 * u, 2.2 * u));
        // The rim is joined with united rather than added to the same path. Overlapping parts of
        // one path cancel out under the default odd-even fill rule, so the overlap from 15 to 16
        // would become a hole.
        casing = casing.united(rim);
        QPainterPath proj;
        QColor body, tip;
        // The four profiles start and end at the mouth of the case, at y = 2 and the full half
        // width, so that a projectile meets its case without a step. A new kind has to keep these
        // two points and set both colours.
        switch (kind) {
        case ShellKind::AP:
            body = QColor(0x9A, 0xA2, 0xAA);
            tip = QColor(0x50, 0x58, 0x60);
            proj.moveTo(-cw, 2 * u);
            proj.lineTo(-cw, -6 * u);
            proj.cubicTo(-cw, -12 * u, -2 * u, -17 * u, 0, -18 * u);
            proj.cubicTo(2 * u, -17 * u, cw, -12 * u, cw, -6 * u);
            proj.lineTo(cw, 2 * u);
            break;
        case ShellKind::APCR:
            body = QColor(0x6C, 0x74, 0x7C);
            tip = QColor(0x3C, 0x8C, 0xE0);
            proj.moveTo(-cw, 2 * u);
            proj.lineTo(-cw, -2 * u);
            proj.lineTo(-3 * u, -6 * u);
            proj.lineTo(-3 * u, -13 * u);
            proj.lineTo(0, -19 * u);
            proj.lineTo(3 * u, -13 * u);
            proj.lineTo(3 * u, -6 * u);
            proj.lineTo(cw, -2 * u);
            proj.lineTo(cw, 2 * u);
            break;
        case ShellKind::HE:
            body = QColor(0x6E, 0x78, 0x3C);
            tip = QColor(0xE0, 0x48, 0x20);
            proj.moveTo(-cw, 2 * u);
            proj.lineTo(-cw, -5 * u);
            proj.cubicTo(-cw, -11 * u, -3 * u, -15 * u, -1.5 * u, -16 * u);
            proj.lineTo(1.5 * u, -16 * u);
            proj.cubicTo(3 * u, -15 * u, cw, -11 * u, cw, -5 * u);
            proj.lineTo(cw, 2 * u);
            break;
        case ShellKind::HEAT:
            body = QColor(0x5A, 0x64, 0x6E);
            tip = QColor(0xF0, 0xC8, 0x30);
            proj.moveTo(-cw, 2 * u);
            proj.lineTo(-cw, -4 * u);
            proj.lineTo(-3.5 * u, -12 * u);
            proj.lineTo(-1.5 * u, -17 * u);
            proj.lineTo(1.5 * u, -17 * u);
            proj.lineTo(3.5 * u, -12 * u);
            proj.lineTo(cw, -4 * u);
            proj.lineTo(cw, 2 * u);
            break;
        }
        proj.closeSubpath();
        p.save();
        // The offset is given in the turned coordinates. Moving by 0.8 along both axes and then
        // turning by 45 degrees gives a shift of about 1.13 straight down in the picture, in line
        // with the shadows of the other pictures.
        p.translate(0.8 * u, 0.8 * u);
        p.fillPath(casing.united(proj), kShadow);
        p.restore();
        // The shading runs across the shell, with its brightest stop at 35 percent. The brass of
        // the case has its highlight at the same place, so light seems to fall from one side on
        // both.
        QLinearGradient bg(-cw, 0, cw, 0);
        bg.setColorAt(0, body.darker(160));
        bg.setColorAt(0.35, body.lighter(140));
        bg.setColorAt(1, body.darker(180));
        p.fillPath(proj, bg);
        // coloured tip band
        p.save();
        // The bands below are plain rectangles as wide as the case; the clip trims them to the
        // outline of the projectile.
        p.setClipPath(proj);
        QLinearGradient tg(-cw, 0, cw, 0);
        tg.setColorAt(0, tip.darker(150));
        tg.setColorAt(0.35, tip.lighter(130));
        tg.setColorAt(1, tip.darker(170));
        // The band starts at -20, above the longest tip, and ends at -13, or at -12 for APCR. How
        // much is coloured depends on where the tip lies: 5 units for AP, whose tip is at -18, and
        // 7 for APCR, whose tip is at -19.
        p.fillRect(QRectF(-cw, -20 * u, 2 * cw, kind == ShellKind::APCR ? 8 * u : 7 * u), tg);
        p.fillRect(QRectF(-cw, -1.5 * u, 2 * cw, 1.6 * u), QColor(0xB0, 0x60, 0x30));   // driving band
        p.restore();
        p.fillPath(casing, brass);
        p.setPen(QPen(QColor(0, 0, 0, 150), 0.5 * u));
        p.setBrush(Qt::NoBrush);
        // The outline follows the union of case and projectile, so it traces the whole shell once.
        p.drawPath(casing.united(proj));
    };
}

void gunGlyph(QPainter &p, const QSizeF &s)
{
    // a gun seen from the side: breech block with recoil cylinder, tapering
    // barrel with a fume extractor and a muzzle brake
    const qreal u = s.width() / 30.0;
    QPainterPath breech;
    breech.addRoundedRect(QRectF(1.5 * u, 11.5 * u, 8 * u, 8 * u), 1.2 * u, 1.2 * u);
    QPainterPath recoil;
    recoil.addRoundedRect(QRectF(5 * u, 9.5 * u, 8.5 * u, 3 * u), 1.2 * u, 1.2 * u);
    // The barrel narrows from 4.8 at the breech to 2.8 at the front. It starts inside the breech
    // and ends inside the brake, so the joined shape has no gaps.
    QPainterPath barrel;
    barrel.moveTo(9 * u, 12.8 * u);
    barrel.lineTo(25 * u, 13.8 * u);
    barrel.lineTo(25 * u, 16.6 * u);
    barrel.lineTo(9 * u, 17.6 * u);
    barrel.closeSubpath();
    QPainterPath extractor;
    extractor.addRoundedRect(QRectF(15 * u, 12.6 * u, 4.2 * u, 5.2 * u), 1.4 * u, 1.4 * u);
    QPainterPath brake;
    brake.addRoundedRect(QRectF(24.5 * u, 12.4 * u, 4 * u, 5.6 * u), 0.8 * u, 0.8 * u);
    QPainterPath port;
    port.addRect(QRectF(26 * u, 12.4 * u, 1 * u, 1.6 * u));
    port.addRect(QRectF(26 * u, 16.4 * u, 1 * u, 1.6 * u));
    // The parts are joined before they are filled; filled one by one, each would throw its shadow
    // on the part before it. The ports are taken away last, or the brake would fill them again.
    // They cut 1.6 from its top and bottom and leave the middle, where the barrel lies.
    const QPainterPath gun =
        breech.united(recoil).united(barrel).united(extractor).united(brake).subtracted(port);
    fillShadowed(p, gun, kWhite, 0.8);
}

void turretGlyph(QPainter &p, const QSizeF &s)
{
    const qreal u = s.width() / 30.0;
    QPainterPath turret;
    turret.moveTo(2 * u, 21 * u);
    turret.lineTo(4.5 * u, 13 * u);
    turret.lineTo(8 * u, 10.5 * u);
    turret.lineTo(18 * u, 10.5 * u);
    turret.lineTo(21 * u, 13 * u);
    turret.lineTo(22 * u, 21 * u);
    turret.closeSubpath();
    QPainterPath mantlet;
    mantlet.addRoundedRect(QRectF(19.5 * u, 12.5 * u, 4 * u, 6 * u), 1.2 * u, 1.2 * u);
    QPainterPath barrel;
    // The barrel starts at 22, inside the mantlet that runs from 19.5 to 23.5, so the two join
    // without a seam.
    barrel.addRect(QRectF(22 * u, 14.3 * u, 7.5 * u, 2.4 * u));
    QPainterPath cupola;
    cupola.addRoundedRect(QRectF(8.5 * u, 7.5 * u, 6 * u, 4 * u), 1.2 * u, 1.2 * u);
    QPainterPath ring;
    ring.addRoundedRect(QRectF(3 * u, 21.5 * u, 19.5 * u, 2.2 * u), 0.8 * u, 0.8 * u);
    QPainterPath slit;
    slit.addRect(QRectF(7 * u, 15 * u, 6 * u, 1.2 * u));
    // The slit is cut out of the joined turret as a hole. The ring is added last; it starts at
    // 21.5, half a unit below the turret's base at 21, and so shows as a strip of its own.
    const QPainterPath shape =
        turret.united(mantlet).united(barrel).united(cupola).subtracted(slit).united(ring);
    fillShadowed(p, shape, kWhite, 0.8);
}

void engineGlyph(QPainter &p, const QSizeF &s)
{
    const QPointF c(s.width() / 2, s.height() / 2);
    const qreal ro = s.width() * 0.4, ri = s.width() * 0.3;
    QPainterPath cog;
    const int teeth = 8;
    // A tooth takes four corners, so eight teeth make 32 corners at steps of 11.25 degrees.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = qDegreesToRadians(i * 360.0 / (teeth * 4) - 90);
        // Integer division pairs the corners: 0 and 1 lie on the outer radius, 2 and 3 on the
        // inner one, 4 and 5 on the outer again. Two corners in a row at one radius give the teeth
        // flat tops and the gaps flat floors.
        const qreal r = ((i / 2) % 2) ? ri : ro;
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            cog.moveTo(pt);
        else
            cog.lineTo(pt);
    }
    cog.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, s.width() * 0.13, s.width() * 0.13);
    // The hole is subtracted, not painted over, so the background shows through the hub.
    fillShadowed(p, cog.subtracted(hole), kWhite, 0.8);
}

void radioGlyph(QPainter &p, const QSizeF &s)
{
    const qreal w = s.width(), h = s.height();
    const QPointF top(w / 2, h * 0.36);
    QPainterPath mast;
    // Each moveTo begins a separate line: two legs from the top point and a cross bar between
    // them.
    mast.moveTo(top);
    mast.lineTo(w * 0.34, h * 0.9);
    mast.moveTo(top);
    mast.lineTo(w * 0.66, h * 0.9);
    mast.moveTo(w * 0.41, h * 0.66);
    mast.lineTo(w * 0.59, h * 0.66);
    QPainterPath waves;
    for (int i = 1; i <= 2; ++i) {
        // The two waves on each side have radii of 4.2 and 8.4 at 30 points.
        const qreal r = w * 0.14 * i;
        const QRectF box(top.x() - r, top.y() - r, 2 * r, 2 * r);
        // Qt counts arc angles counterclockwise from three o'clock. From 140 over 80 degrees the
        // arc runs to 220 and is centred on the left; from 40 over -80 it runs to -40, centred on
        // the right. arcMoveTo comes first because arcTo would otherwise draw a line from the
        // current point to the start of the arc.
        waves.arcMoveTo(box, 140);
        waves.arcTo(box, 140, 80);
        waves.arcMoveTo(box, 40);
        waves.arcTo(box, 40, -80);
    }
    strokeShadowed(p, mast, kWhite, w / 14.0);
    strokeShadowed(p, waves, kWhite, w / 16.0);
    QPainterPath dot;
    // The dot is filled after the strokes and covers the point where the two legs meet.
    dot.addEllipse(top, w * 0.06, w * 0.06);
    p.fillPath(dot, kWhite);
}

// ---------------------------------------------------------------- main menu buttons

enum class ButtonGlyph { Forum, News, Achievements };

// Returns a glyph as one path in the coordinates of r, laid out on a 40-unit grid. The unit comes
// from the width alone, so r should be square, as the box passed by menuButton is.
QPainterPath buttonGlyph(ButtonGlyph g, const QRectF &r)
{
    QPainterPath path;
    const qreal u = r.width() / 40.0;
    const qreal x = r.left(), y = r.top();
    switch (g) {
    case ButtonGlyph::Forum: {
        QPainterPath a;
        a.addRoundedRect(QRectF(x + 2 * u, y + 6 * u, 24 * u, 16 * u), 4 * u, 4 * u);
        QPainterPath ta;
        ta.moveTo(x + 7 * u, y + 21 * u);
        ta.lineTo(x + 6 * u, y + 28 * u);
        ta.lineTo(x + 14 * u, y + 21 * u);
        ta.closeSubpath();
        QPainterPath b;
        b.addRoundedRect(QRectF(x + 15 * u, y + 15 * u, 23 * u, 15 * u), 4 * u, 4 * u);
        QPainterPath tb;
        tb.moveTo(x + 30 * u, y + 29 * u);
        tb.lineTo(x + 33 * u, y + 35 * u);
        tb.lineTo(x + 24 * u, y + 29 * u);
        tb.closeSubpath();
        // The gap is the second bubble's rectangle grown by 1.5 on each side. It is taken from the
        // first bubble before the second is added, which leaves a transparent seam where they
        // overlap; subtracting it at the end would remove the second bubble too.
        QPainterPath gap;
        gap.addRoundedRect(QRectF(x + 13.5 * u, y + 13.5 * u, 26 * u, 18 * u), 5 * u, 5 * u);
        path = a.united(ta).subtracted(gap).united(b).united(tb);
        break;
    }
    case ButtonGlyph::News: {
        QPainterPath sheet;
        sheet.addRoundedRect(QRectF(x + 4 * u, y + 5 * u, 32 * u, 30 * u), 2.5 * u, 2.5 * u);
        QPainterPath lines;
        lines.addRect(QRectF(x + 8 * u, y + 9 * u, 24 * u, 5 * u));
        lines.addRect(QRectF(x + 8 * u, y + 17 * u, 11 * u, 9 * u));
        for (int i = 0; i < 3; ++i)
            lines.addRect(QRectF(x + 21 * u, y + (17 + i * 3.5) * u, 11 * u, 1.8 * u));
        lines.addRect(QRectF(x + 8 * u, y + 28.5 * u, 24 * u, 1.8 * u));
        // Headline, picture and text lines are holes in the sheet, so the dark roundel behind
        // shows as the print. The three short lines start at 17, 20.5 and 24 units.
        path = sheet.subtracted(lines);
        break;
    }
    case ButtonGlyph::Achievements: {
        QPainterPath cup;
        cup.moveTo(x + 10 * u, y + 5 * u);
        cup.lineTo(x + 30 * u, y + 5 * u);
        cup.cubicTo(x + 30 * u, y + 17 * u, x + 26 * u, y + 22 * u, x + 20 * u, y + 22 * u);
        cup.cubicTo(x + 14 * u, y + 22 * u, x + 10 * u, y + 17 * u, x + 10 * u, y + 5 * u);
        cup.closeSubpath();
        QPainterPath handles;
        handles.addEllipse(QRectF(x + 4 * u, y + 7 * u, 10 * u, 10 * u));
        handles.addEllipse(QRectF(x + 26 * u, y + 7 * u, 10 * u, 10 * u));
        QPainterPath holes;
        holes.addEllipse(QRectF(x + 6.5 * u, y + 9.5 * u, 5 * u, 5 * u));
        holes.addEllipse(QRectF(x + 28.5 * u, y + 9.5 * u, 5 * u, 5 * u));
        QPainterPath stem;
        stem.addRect(QRectF(x + 18 * u, y + 21 * u, 4 * u, 7 * u));
        stem.addRoundedRect(QRectF(x + 12 * u, y + 28 * u, 16 * u, 6 * u), 1.5 * u, 1.5 * u);
        // The holes are taken from the handles before the cup is joined. They reach to 11.5 while
        // the cup's rim begins at 10, so cutting them from the joined shape would bite into the
        // cup.
        path = cup.united(handles.subtracted(holes)).united(stem);
        // The star comes last and is cut through the finished cup.
        path = path.subtracted(star(QPointF(x + 20 * u, y + 12 * u), 4.5 * u, 1.9 * u));
        break;
    }
    }
    return path;
}

// Paints a whole button from the back to the front: shadow, gold plate, steel face, texture,
// roundel with glyph and then the title. The title is copied into the function, so lettered can
// build the same button with another language's text.
Draw menuButton(QString title, ButtonGlyph glyph)
{
    return [title, glyph](QPainter &p, const QSizeF &s) {
        // The bottom margin is one point larger than the top one. At 280 by 64 the plate is 276 by
        // 59 and ends at 61, and its shadow, two points lower, ends at 63.
        const QRectF r(2, 2, s.width() - 4, s.height() - 5);
        QPainterPath plate;
        plate.addRoundedRect(r, 8, 8);
        p.save();
        p.translate(0, 2);
        p.fillPath(plate, QColor(0, 0, 0, 160));
        p.restore();
        // gold rim and steel face
        p.fillPath(plate, goldGradient(r));
        // The steel face is two points smaller on each side than the gold plate, which stays
        // visible as the rim. At 280 by 64 the face measures 272 by 55.
        const QRectF face = r.adjusted(2, 2, -2, -2);
        QPainterPath facePath;
        facePath.addRoundedRect(face, 6.5, 6.5);
        QLinearGradient g(face.topLeft(), face.bottomLeft());
        g.setColorAt(0.0, QColor(0x4A, 0x52, 0x5A));
        g.setColorAt(0.5, QColor(0x2A, 0x30, 0x36));
        // Two stops only a hundredth apart make a sharp step in the middle, like a reflection that
        // ends there.
        g.setColorAt(0.51, QColor(0x22, 0x27, 0x2C));
        g.setColorAt(1.0, QColor(0x14, 0x17, 0x1A));
        p.fillPath(facePath, g);
        // brushed texture
        p.save();
        p.setClipPath(facePath);
        // The seed comes from the title, so the texture follows from the lettering and is the same
        // in both scales of one button.
        QRandomGenerator rng(qHash(title));
        // The step is a fixed half point and does not depend on g_scale, so both scales draw the
        // same 110 lines on a face 55 high. The alpha is 0 to 9.
        for (qreal y = face.top(); y < face.bottom(); y += 0.5)
            p.fillRect(QRectF(face.left(), y, face.width(), 0.5), QColor(255, 255, 255, rng.bounded(0, 10)));
        QRadialGradient glow(QPointF(face.center().x(), face.top()), face.width() * 0.6);
        glow.setColorAt(0, QColor(255, 240, 200, 40));
        glow.setColorAt(1, QColor(255, 240, 200, 0));
        p.fillRect(face, glow);
        p.restore();
        p.setPen(QPen(QColor(255, 255, 255, 40), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        // glyph in a gold roundel on the left
        const qreal d = face.height() * 0.72;
        const QRectF roundel(face.left() + face.height() * 0.16, face.center().y() - d / 2, d, d);
        QPainterPath ring;
        ring.addEllipse(roundel);
        p.fillPath(ring, goldGradient(roundel));
        QPainterPath innerRing;
        innerRing.addEllipse(roundel.adjusted(1.5, 1.5, -1.5, -1.5));
        QLinearGradient ig(roundel.topLeft(), roundel.bottomLeft());
        ig.setColorAt(0, QColor(0x20, 0x24, 0x28));
        ig.setColorAt(1, QColor(0x38, 0x3E, 0x44));
        p.fillPath(innerRing, ig);
        // The glyph box is 60 percent of the roundel's diameter and square like the roundel, which
        // buttonGlyph relies on. With a face of 55 the roundel is 39.6 across and the box about
        // 23.8.
        const QRectF glyphBox = roundel.adjusted(d * 0.2, d * 0.2, -d * 0.2, -d * 0.2);
        const QPainterPath mark = buttonGlyph(glyph, glyphBox);
        fillShadowed(p, mark, goldGradient(glyphBox), 0.6);
        // title
        const QRectF textBox(roundel.right() + face.height() * 0.2, face.top(),
                             face.right() - roundel.right() - face.height() * 0.4, face.height());
        // Starts at 42 percent of the face height, 23.1 for a face of 55. The room for the title
        // is then 201.6 wide: from 11 points right of the roundel to 11 before the face's right
        // edge.
        qreal size = face.height() * 0.42;
        QPainterPath text = textPath(title, size, textBox, Qt::AlignLeft, 1.0);
        // A long title is made smaller by one point at a time until it fits. The loop also stops
        // once the size is no longer above 6: from 23.1 the last step goes from 6.1 to 5.1, and a
        // title still too wide there is drawn as it is. The outline is built anew each time
        // because its bounds depend on the size.
        while (text.boundingRect().width() > textBox.width() && size > 6) {
            size -= 1;
            text = textPath(title, size, textBox, Qt::AlignLeft, 1.0);
        }
        p.save();
        p.translate(0, 1.2);
        p.fillPath(text, QColor(0, 0, 0, 200));
        p.restore();
        // The gradient follows the inked bounds of the final size, so it has to be made after the
        // loop.
        QLinearGradient tg(0, text.boundingRect().top(), 0, text.boundingRect().bottom());
        tg.setColorAt(0, Qt::white);
        tg.setColorAt(1, QColor(0xD8, 0xDC, 0xE0));
        p.fillPath(text, tg);
    };
}

// ---------------------------------------------------------------- the program's icon

// A tank in gold seen from the side, on a round-cornered steel plate with a gold
// rim. Drawn on a 64-point grid, with vector shapes only, so that the same
// drawing gives the scalable icon (SVG) and every pixel size.
void appIcon(QPainter &p, const QSizeF &s)
{
    // The unit is one at 64 points and 0.25 at 16. The drawing uses neither g_scale nor the font,
    // so writeIcons can call it directly, without render and before a font is loaded.
    const qreal u = s.width() / 64.0;
    const QRectF r(2 * u, 2 * u, 60 * u, 60 * u);
    QPainterPath plate;
    plate.addRoundedRect(r, 12 * u, 12 * u);
    p.fillPath(plate, goldGradient(r));
    // The face is 2.5 units smaller on each side than the plate beneath, and that margin is the
    // gold rim.
    const QRectF face = r.adjusted(2.5 * u, 2.5 * u, -2.5 * u, -2.5 * u);
    QPainterPath facePath;
    facePath.addRoundedRect(face, 10 * u, 10 * u);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0.0, QColor(0x4A, 0x52, 0x5A));
    g.setColorAt(0.5, QColor(0x2A, 0x30, 0x36));
    g.setColorAt(1.0, QColor(0x12, 0x15, 0x18));
    p.fillPath(facePath, g);

    // hull, turret and gun
    QPainterPath hull;
    hull.moveTo(10 * u, 38 * u);
    hull.lineTo(54 * u, 38 * u);
    hull.lineTo(50 * u, 31 * u);
    hull.lineTo(14 * u, 31 * u);
    hull.closeSubpath();
    QPainterPath turret;
    turret.moveTo(21 * u, 31 * u);
    turret.lineTo(24 * u, 23 * u);
    turret.lineTo(38 * u, 23 * u);
    turret.lineTo(42 * u, 31 * u);
    turret.closeSubpath();
    QPainterPath gun;
    // The gun starts at 37, inside the turret, so that united joins them into one shape.
    gun.addRoundedRect(QRectF(37 * u, 24.5 * u, 20 * u, 3 * u), 1 * u, 1 * u);
    QPainterPath tracks;
    tracks.addRoundedRect(QRectF(10 * u, 39 * u, 44 * u, 10 * u), 5 * u, 5 * u);
    QPainterPath wheels;
    // Five wheels with their centres at 16, 24, 32, 40 and 48. With a radius of 3 they stand two
    // units apart and lie well inside the tracks, which run from 10 to 54.
    for (int i = 0; i < 5; ++i)
        wheels.addEllipse(QPointF((16 + i * 8) * u, 44 * u), 3 * u, 3 * u);
    const QPainterPath body = hull.united(turret).united(gun);
    // The wheels are cut out of the tracks and later filled in silver with the same path, so they
    // fill the holes exactly.
    const QPainterPath running = tracks.subtracted(wheels);
    // One rectangle round hull and tracks gives both a common gold run, light at the turret and
    // dark at the foot. Separate rectangles would start the light gold again at the tracks.
    const QRectF b = body.boundingRect().united(running.boundingRect());
    fillShadowed(p, body, goldGradient(b), 1.2 * u);
    fillShadowed(p, running, goldGradient(b), 1.2 * u);
    p.fillPath(wheels, silverGradient(b));
}

// ---------------------------------------------------------------- the table

// Pictures with lettering. The text is a key of the localization table: with
// --translations, each is drawn once more for every table, with the table's text,
// under the picture name the table gives (the name's stem + "_" + language, which
// the build expects), e.g. "Forum.png" → "Forum_ru.png" lettered "ФОРУМ".
QImage render(const Entry &e, qreal scale);

// Describes a lettered picture without a draw function, because the drawing depends on the text.
// lettered turns it into an Entry for a given text, and writeTranslated looks up both the name and
// the text in a table.
struct Lettered
{
    const char *name;
    int width;
    int height;
    const char *text;
    ButtonGlyph glyph;
};

// The list is built at the first call and lives until the program ends, so the reference stays
// valid. images and writeTranslated both read it, so an entry added here is drawn plain and for
// each table given.
const std::vector<Lettered> &letteredImages()
{
    static const std::vector<Lettered> table = {
    {"Forum.png", 280, 64, "FORUM", ButtonGlyph::Forum},
    {"News.png", 280, 64, "NEWS", ButtonGlyph::News},
    {"btn_achiev.png", 280, 64, "ACHIEVEMENTS", ButtonGlyph::Achievements},
    };
    return table;
}

// The text is copied into the drawing, but the name is kept as a bare pointer, so the caller has
// to keep its characters alive as long as the entry is used.
Entry lettered(const Lettered &l, const char *name, const QString &text)
{
    return Entry{name, l.width, l.height, menuButton(text, l.glyph)};
}

// The finished entries of a Qt Linguist table (context "Localizable"), and its
// language: the file name's last part ("ironvale_ru.ts" → "ru").
struct Table
{
    QString language;
    // Maps a source text to its finished translation. Picture names and lettering are both looked
    // up here; a missing one reads as an empty string.
    QHash<QString, QString> texts;
};

bool readTable(const QString &path, Table *table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    table->language = QFileInfo(path).completeBaseName().section(u'_', -1);
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source"_s) {
            source = xml.readElementText();
        } else if (xml.name() == u"translation"_s) {
            const bool finished = xml.attributes().value(u"type"_s).isEmpty();
            // A text with a count holds its forms as elements (no picture shows one).
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && !text.isEmpty())
                table->texts.insert(source, text);
        }
    }
    return !xml.hasError();
}

// Every lettered picture once more for each table, under the name and with the
// text the table gives.
bool writeTranslated(const QString &outDir, const QStringList &tables)
{
    // A failure is noted and the loop goes on, so one run reports the problems of all the tables
    // and pictures together.
    bool ok = true;
    for (const QString &path : tables) {
        Table table;
        if (!readTable(path, &table)) {
            QTextStream(stderr) << "imagegen: cannot read the table " << path << '\n';
            ok = false;
            continue;
        }
        for (const Lettered &l : letteredImages()) {
            const QString name = QString::fromLatin1(l.name);
            const QString expected = QFileInfo(name).completeBaseName() + u'_' + table.language
                                     + u'.' + QFileInfo(name).suffix();
            const QString picture = table.texts.value(name);
            const QString text = table.texts.value(QString::fromLatin1(l.text));
            // The table has to give exactly the expected name, because the picture is saved under
            // it. A missing or unfinished entry reads as empty, differs from the expected name and
            // is reported here too.
            if (picture != expected || text.isEmpty()) {
                QTextStream(stderr) << "imagegen: " << path << " must translate \"" << name
                                    << "\" as \"" << expected << "\" and \"" << l.text << "\"\n";
                ok = false;
                continue;
            }
            // This buffer has to live through the loop below, since the Entry made by lettered
            // holds a pointer into it. render looks at the name just for its suffix; the file name
            // is made from picture.
            const QByteArray pictureName = picture.toLatin1();
            for (const qreal scale : kScales) {
                const QImage img = render(lettered(l, pictureName.constData(), text), scale);
                const QString file = QDir(outDir).filePath(scaledName(picture, scale));
                if (img.isNull() || !img.save(file, "PNG")) {
                    QTextStream(stderr) << "imagegen: cannot write " << file << '\n';
                    ok = false;
                }
            }
        }
    }
    return ok;
}

// Gives the fixed table, built once at the first call. Building it stores the draw functions
// without running them, so listing or comparing names needs no font. The order here is also the
// order of the printed list and of the contact sheet.
const std::vector<Entry> &images()
{
    static const std::vector<Entry> table = [] {
    std::vector<Entry> table = {
    {"nRU.png", 48, 32, flagRU},
    {"nUS.png", 48, 32, flagUS},
    {"nUK.png", 48, 32, flagUK},
    {"nCH.png", 48, 32, flagCH},
    {"nGE.png", 48, 32, horizontalBands({QColor(0x22, 0x22, 0x22), QColor(0xC8, 0x1E, 0x1E), QColor(0xF0, 0xC0, 0x20)})},
    {"nFR.png", 48, 32, verticalBands({QColor(0x1E, 0x3C, 0x96), QColor(0xF4, 0xF4, 0xF4), QColor(0xD8, 0x28, 0x34)})},
    {"nJP.png", 48, 32, flagJP},
    {"nCZ.png", 48, 32, flagCZ},
    {"nSW.png", 48, 32, flagSW},
    {"nPL.png", 48, 32, horizontalBands({QColor(0xF4, 0xF4, 0xF4), QColor(0xD0, 0x1C, 0x3C)})},
    {"nIT.png", 48, 32, verticalBands({QColor(0x10, 0x8C, 0x48), QColor(0xF4, 0xF4, 0xF4), QColor(0xCC, 0x28, 0x30)})},

    {"rapid_light_icon.png", 32, 32, classIcon(VehicleClass::Light, false)},
    {"rapid_med_icon.png", 32, 32, classIcon(VehicleClass::Medium, false)},
    {"rapid_heavy_icon.png", 32, 32, classIcon(VehicleClass::Heavy, false)},
    {"rapid_td_icon.png", 32, 32, classIcon(VehicleClass::TankDestroyer, false)},
    {"rapid_spg_icon.png", 32, 32, classIcon(VehicleClass::Artillery, false)},
    {"rapid_prem_light_icon.png", 32, 32, classIcon(VehicleClass::Light, true)},
    {"rapid_prem_med_icon.png", 32, 32, classIcon(VehicleClass::Medium, true)},
    {"rapid_prem_heavy_icon.png", 32, 32, classIcon(VehicleClass::Heavy, true)},
    {"rapid_prem_td_icon.png", 32, 32, classIcon(VehicleClass::TankDestroyer, true)},
    {"rapid_prem_spg_icon.png", 32, 32, classIcon(VehicleClass::Artillery, true)},

    {"1tier.png", 48, 24, tierImage(1)},
    {"2tier.png", 48, 24, tierImage(2)},
    {"3tier.png", 48, 24, tierImage(3)},
    {"4tier.png", 48, 24, tierImage(4)},
    {"5tier.png", 48, 24, tierImage(5)},
    {"6tier.png", 48, 24, tierImage(6)},
    {"7tier.png", 48, 24, tierImage(7)},
    {"8tier.png", 48, 24, tierImage(8)},
    {"9tier.png", 48, 24, tierImage(9)},
    {"10tier.png", 48, 24, tierImage(10)},

    {"Leader.png", 40, 40, roleIcon(Metal::Gold, [](const QRectF &r) { return star(markCentre(r), r.width() * 0.36, r.width() * 0.15); })},
    {"Vice_leader.png", 40, 40, roleIcon(Metal::Gold, [](const QRectF &r) {
        const QPointF c = markCentre(r);
        // Two stars 0.4 of the width apart, each reaching about 0.19 to the side. In a 40-point
        // badge a gap of roughly half a point stays between them.
        return star(c - QPointF(r.width() * 0.2, 0), r.width() * 0.2, r.width() * 0.085)
            .united(star(c + QPointF(r.width() * 0.2, 0), r.width() * 0.2, r.width() * 0.085)); })},
    {"Staff_ivl.png", 40, 40, roleIcon(Metal::Silver, [](const QRectF &r) {
        const QPointF c = markCentre(r);
        // The second figure stands slightly lower and overlaps the first. united merges them into
        // one silhouette, so no edge or shadow shows between the two.
        return person(c - QPointF(r.width() * 0.14, 0), r.width() * 0.5)
            .united(person(c + QPointF(r.width() * 0.14, r.width() * 0.04), r.width() * 0.5)); })},
    {"Commander_ivl.png", 40, 40, roleIcon(Metal::Silver, [](const QRectF &r) {
        const QPointF c = markCentre(r);
        QPainterPath swords;
        for (int sign : {-1, 1}) {
            QTransform t;
            // QTransform applies the last operation first: the sword is turned about the origin
            // and then moved to the mark's centre. In the reverse order it would swing away from
            // the centre.
            t.translate(c.x(), c.y());
            t.rotate(sign * 40);
            QPainterPath sw;
            // The sword is drawn upright round the origin, with blade, guard and grip meeting edge
            // to edge. Turned by 40 degrees to either side, the two copies cross.
            sw.moveTo(0, -r.height() * 0.34);
            sw.lineTo(r.width() * 0.05, -r.height() * 0.26);
            sw.lineTo(r.width() * 0.05, r.height() * 0.16);
            sw.lineTo(-r.width() * 0.05, r.height() * 0.16);
            sw.lineTo(-r.width() * 0.05, -r.height() * 0.26);
            sw.closeSubpath();
            sw.addRect(QRectF(-r.width() * 0.14, r.height() * 0.16, r.width() * 0.28, r.height() * 0.05));
            sw.addRect(QRectF(-r.width() * 0.03, r.height() * 0.21, r.width() * 0.06, r.height() * 0.1));
            swords = swords.united(t.map(sw));
        }
        return swords; })},
    {"Diplomat.png", 40, 40, roleIcon(Metal::Silver, [](const QRectF &r) {
        const QPointF c = markCentre(r);
        const qreal w = r.width() * 0.4, h = r.width() * 0.24;
        QPainterPath eye;
        eye.moveTo(c.x() - w, c.y());
        // A quadratic curve rises half as far as its control point. With control points at twice h
        // the lids reach exactly h above and below the centre.
        eye.quadTo(c.x(), c.y() - h * 2, c.x() + w, c.y());
        eye.quadTo(c.x(), c.y() + h * 2, c.x() - w, c.y());
        eye.closeSubpath();
        QPainterPath white;
        white.addEllipse(c, h * 0.95, h * 0.95);
        QPainterPath pupil;
        pupil.addEllipse(c, h * 0.5, h * 0.5);
        // The ring between 0.95 h and 0.5 h is left open, so the dark field shows round the pupil.
        // The circle stays just inside the lids, which keeps a thin edge above and below.
        return eye.subtracted(white).united(pupil); })},
    {"Treasurer.png", 40, 40, roleIcon(Metal::Silver, [](const QRectF &r) {
        const QPointF c = markCentre(r);
        const qreal rr = r.width() * 0.3;
        QPainterPath coin;
        coin.addEllipse(c, rr, rr);
        QPainterPath ring;
        ring.addEllipse(c, rr * 0.78, rr * 0.78);
        QPainterPath core;
        core.addEllipse(c, rr * 0.66, rr * 0.66);
        // The coin becomes a rim, a transparent ring from 0.78 down to 0.66 of the radius, and a
        // disc with a star cut through it. In a 40-point badge the ring is about 0.9 points wide.
        return coin.subtracted(ring).united(core.subtracted(star(c, rr * 0.5, rr * 0.2))); })},
    {"Recruiter.png", 40, 40, roleIcon(Metal::Silver, [](const QRectF &r) {
        const QPointF c = markCentre(r);
        QPainterPath plus;
        // a is the full length of an arm pair and t half its thickness: about 6.3 and 2.2 points
        // for the whole bar in a 40-point badge.
        const qreal a = r.width() * 0.26, t = r.width() * 0.045;
        const QPointF pc = c + QPointF(r.width() * 0.2, -r.width() * 0.14);
        plus.addRect(QRectF(pc.x() - a / 2, pc.y() - t, a, 2 * t));
        QPainterPath upright;
        upright.addRect(QRectF(pc.x() - t, pc.y() - a / 2, 2 * t, a));
        // The bars are merged with united because two crossing rectangles in one path would leave
        // a hole at the crossing under the odd-even fill rule.
        plus = plus.united(upright);
        return person(c + QPointF(-r.width() * 0.08, r.width() * 0.04), r.width() * 0.6).united(plus); })},
    {"Junior_ivl.png", 40, 40, roleIcon(Metal::Bronze, [](const QRectF &r) {
        const QPointF c = markCentre(r);
        const qreal w = r.width() * 0.62, h = r.width() * 0.3, t = r.width() * 0.12;
        // The chevrons are 0.84 h apart, about 6.1 points in a 40-point badge, and 2.9 thick, so
        // some 3.2 points of the field show between them.
        return chevron(c - QPointF(0, h * 0.42), w, h, t).united(chevron(c + QPointF(0, h * 0.42), w, h, t)); })},
    {"Private_ivl.png", 40, 40, roleIcon(Metal::Bronze, [](const QRectF &r) {
        // The same measures as in the double chevron above, used once and centred.
        return chevron(markCentre(r), r.width() * 0.62, r.width() * 0.3, r.width() * 0.12); })},
    {"Recruit_ivl.png", 40, 40, roleIcon(Metal::Steel, [](const QRectF &r) {
        const QPointF c = markCentre(r);
        QPainterPath bar;
        // About 13.6 by 2.9 points in a 40-point badge, as thick as the chevrons of the ranks
        // above.
        bar.addRoundedRect(QRectF(c.x() - r.width() * 0.28, c.y() - r.width() * 0.06, r.width() * 0.56,
                                  r.width() * 0.12), 1, 1);
        return bar; })},
    {"Reservist_ivl.png", 40, 40, roleIcon(Metal::Steel, [](const QRectF &r) {
        const QPointF c = markCentre(r);
        const QPainterPath outer = star(c, r.width() * 0.34, r.width() * 0.14);
        // Taking a smaller star with nearly the same proportions out of the larger one leaves a
        // hollow star.
        return outer.subtracted(star(c, r.width() * 0.19, r.width() * 0.075)); })},
    {"zarn.png", 40, 40, roleIcon(Metal::Crimson, [](const QRectF &r) {
        return crown(markCentre(r), r.width() * 0.62); })},

    {"bg2.jpg", 512, 683, steelBackground(2)},
    {"bg3.jpg", 375, 667, steelBackground(3)},
    {"segment3.jpg", 100, 46, segmentBackground},

    {"disclosureIndicator.png", 8, 16, disclosure},
    {"menu.png", 22, 22, hamburger},
    {"fb-icon.png", 30, 30, letterTile(u"f"_s, QColor(0x5A, 0x7C, 0xC4), QColor(0x2E, 0x48, 0x8C), 0.78)},
    {"google-icon.png", 30, 30, letterTile(u"g+"_s, QColor(0xEC, 0x6A, 0x58), QColor(0xB8, 0x30, 0x22), 0.56)},
    {"twitter-icon.png", 30, 30, twitterTile},
    {"youtube-icon.png", 30, 30, youtubeTile},
    {"email.png", 30, 30, emailTile},
    {"More_Icon.png", 30, 30, moreTile},
    {"Menu_icon_locations.png", 30, 30, globe},
    {"power.png", 30, 30, powerGlyph},


    {"placeholder.png", 160, 100, placeholder},
    {"appicon.png", 64, 64, appIcon},
    {"ico_select.png", 20, 20, selectCheck},

    {"Shells_AP.png", 40, 40, shellImage(ShellKind::AP)},
    {"Shells_APCR.png", 40, 40, shellImage(ShellKind::APCR)},
    {"Shells_HE.png", 40, 40, shellImage(ShellKind::HE)},
    {"Shells_HEAT.png", 40, 40, shellImage(ShellKind::HEAT)},

    {"Gun1Img.png", 30, 30, gunGlyph},
    {"Turret1Img.png", 30, 30, turretGlyph},
    {"Engine1Img.png", 30, 30, engineGlyph},
    {"RadioImg.png", 30, 30, radioGlyph},

    {"BlueArrow.png", 40, 40, roundArrow(QColor(0x5C, 0xA8, 0xF0), QColor(0x1A, 0x5A, 0xB0))},
    {"GreenArrow.png", 40, 40, roundArrow(QColor(0x6C, 0xD0, 0x6C), QColor(0x1E, 0x8A, 0x34))},
    {"RedArrow.png", 40, 40, roundArrow(QColor(0xF0, 0x64, 0x5C), QColor(0xAA, 0x1E, 0x1E))},
    {"markOfMastery4.png", 50, 54, masteryBadge},
    {"star.png", 24, 24, ratingStar},
    };
    // Lettered pictures join the table with their own text as lettering, so they are listed,
    // compared and written like the rest. Their translated forms are not in the table;
    // writeTranslated makes those.
    for (const Lettered &l : letteredImages())
        table.push_back(lettered(l, l.name, QString::fromLatin1(l.text)));
    return table;
    }();
    return table;
}

QImage render(const Entry &e, qreal scale)
{
    // This has to be set before e.draw runs, because the textured backgrounds read it. It keeps
    // its value after the call.
    g_scale = scale;
    // JPEG stores no transparency, so these pictures get a format without alpha and a black
    // ground. The others start fully transparent; without the fill the image memory would hold
    // undefined pixels.
    const bool opaque = QString::fromLatin1(e.name).endsWith(u".jpg"_s);
    // The size in pixels is the size in points times the scale: 375 by 667 becomes 750 by 1334 at
    // scale 2.
    QImage img(qRound(e.width * scale), qRound(e.height * scale),
               opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(opaque ? Qt::black : Qt::transparent);
    // The enlargement comes from the painter's scale below. A device pixel ratio other than 1
    // would scale the drawing a second time.
    img.setDevicePixelRatio(1.0);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    // The draw function gets the size in points, not the pixels of the image.
    e.draw(p, QSizeF(e.width, e.height));
    // Painting is ended before the image is handed out, while img still exists for the painter.
    p.end();
    return img;
}

bool writeAll(const QString &outDir)
{
    // mkpath also succeeds when the folder is already there. Without a folder nothing could be
    // written, so this failure ends the function at once, while a failed picture below is reported
    // and the rest still drawn.
    if (!QDir().mkpath(outDir)) {
        QTextStream(stderr) << "imagegen: cannot create " << outDir << '\n';
        return false;
    }
    bool ok = true;
    for (const Entry &e : images()) {
        const QString name = QString::fromLatin1(e.name);
        const bool jpg = name.endsWith(u".jpg"_s);
        for (const qreal scale : kScales) {
            const QString path = QDir(outDir).filePath(scaledName(name, scale));
            const QImage img = render(e, scale);
            // JPEG files are written with quality 88; -1 leaves the choice to Qt for PNG. A
            // picture too large to allocate would come back null and counts as a failure too.
            if (img.isNull() || !img.save(path, jpg ? "JPG" : "PNG", jpg ? 88 : -1)) {
                QTextStream(stderr) << "imagegen: cannot write " << path << '\n';
                ok = false;
            }
        }
    }
    return ok;
}

// The program's icon for the desktop, in the icon theme's layout under DIR:
// scalable/apps/<name>.svg and <n>x<n>/apps/<name>.png for the usual sizes.
bool writeIcons(const QString &outDir, const QString &name)
{
    bool ok = true;
    // Collects failures for both the SVG and the PNG files: it prints the path and clears ok, and
    // the remaining sizes are still tried.
    auto fail = [&ok](const QString &path) {
        QTextStream(stderr) << "imagegen: cannot write " << path << '\n';
        ok = false;
    };
    const QDir out(outDir);
    const QString svgFolder = out.filePath(u"scalable/apps"_s);
    const QString svgPath = QDir(svgFolder).filePath(name + u".svg"_s);
    if (!QDir().mkpath(svgFolder)) {
        fail(svgPath);
    } else {
        // The drawing area and the view box are both 64 by 64, which makes the unit in appIcon
        // exactly one, and the file scales from there.
        QSvgGenerator svg;
        svg.setFileName(svgPath);
        svg.setSize(QSize(64, 64));
        svg.setViewBox(QRectF(0, 0, 64, 64));
        svg.setTitle(u"Ironvale Companion"_s);
        QPainter p;
        // begin fails when the SVG file cannot be opened for writing, so this is where such an
        // error shows.
        if (!p.begin(&svg)) {
            fail(svgPath);
        } else {
            p.setRenderHint(QPainter::Antialiasing);
            appIcon(p, QSizeF(64, 64));
            // Ending the painter completes the SVG document in the file.
            p.end();
        }
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        // arg replaces both places marked %1, so 16 gives "16x16/apps".
        const QString folder = out.filePath(u"%1x%1/apps"_s.arg(size));
        const QString path = QDir(folder).filePath(name + u".png"_s);
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Each size is drawn from the shapes instead of being shrunk from a large picture, so the
        // edges are smoothed for the size at hand.
        appIcon(p, QSizeF(size, size));
        p.end();
        // The folder has to exist before save is tried; when mkpath fails, save is skipped and the
        // path is reported once.
        if (!QDir().mkpath(folder) || !img.save(path, "PNG"))
            fail(path);
    }
    return ok;
}

// All images on one dark page, each labelled with its name, for looking them over.
bool writeSheet(const QString &path)
{
    const int cellW = 200, cellH = 170, cols = 8;
    const auto &table = images();
    // Rounds up, so a last row that is partly filled is counted: 17 pictures in 8 columns give (17
    // + 7) / 8 = 3 rows.
    const int rows = int((table.size() + cols - 1) / cols);
    QImage sheet(cols * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(0x10, 0x12, 0x14));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < table.size(); ++i) {
        const QRect cell(int(i % cols) * cellW, int(i / cols) * cellH, cellW, cellH);
        // Leaves 180 by 130 for the picture; the wider margin at the bottom holds the label.
        const QRect area = cell.adjusted(10, 10, -10, -30);
        // The double-size version is shown. render paints on an image of its own, so the painter
        // of the sheet is not disturbed.
        const QImage img = render(table[i], 2.0);
        QSize sz = img.size();
        // Pictures are shrunk but not enlarged. A 96 by 64 flag keeps its size, while a background
        // of 1024 by 1366 becomes about 97 by 130.
        if (sz.width() > area.width() || sz.height() > area.height())
            sz = sz.scaled(area.size(), Qt::KeepAspectRatio);
        const QRect target(area.center().x() - sz.width() / 2, area.center().y() - sz.height() / 2,
                           sz.width(), sz.height());
        p.setPen(QColor(0x30, 0x34, 0x38));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.drawImage(target, img);
        p.setPen(kGrey);
        p.setFont(font(13));
        // The label starts 28 above the cell's bottom edge, just below the picture area. The size
        // it gives is in pixels of the double-size image, twice the points in the table.
        p.drawText(QRect(cell.left(), cell.bottom() - 28, cell.width(), 24), Qt::AlignCenter,
                   QString::fromLatin1(table[i].name) + u"  "_s + QString::number(img.width()) + u"x"_s
                       + QString::number(img.height()));
    }
    p.end();
    // Qt chooses the file format from the suffix of the path, so a path without a known suffix
    // fails here.
    return sheet.save(path);
}

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen while QGuiApplication is constructed, so this has to come
    // first. The offscreen plugin lets the tool run in a build without a display; a value already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Draws the bundled images of the application."_s);
    parser.addHelpOption();
    QCommandLineOption listOption(u"list"_s, u"Print the image file names."_s);
    QCommandLineOption outOption(u"out"_s, u"Write every image into <dir>."_s, u"dir"_s);
    QCommandLineOption sheetOption(u"sheet"_s, u"Write a contact sheet of all images to <file>."_s, u"file"_s);
    QCommandLineOption fontOption(u"font"_s, u"Font file for the lettering."_s, u"file"_s);
    QCommandLineOption expectOption(u"expect"_s,
                                    u"Comma-separated names the caller expects; fail when they differ from the table."_s,
                                    u"names"_s);
    QCommandLineOption translationsOption(
        u"translations"_s,
        u"Comma-separated localization tables (.ts): the lettered pictures are drawn for each too."_s,
        u"files"_s);
    QCommandLineOption iconsOption(u"icons"_s,
                                   u"Write the program's icon (SVG and PNG sizes) into <dir>."_s,
                                   u"dir"_s);
    QCommandLineOption iconNameOption(u"icon-name"_s, u"File name of the icon, without suffix."_s,
                                      u"name"_s, u"ironvale"_s);
    parser.addOptions({listOption, outOption, sheetOption, fontOption, expectOption, iconsOption, translationsOption,
                       iconNameOption});
    // process ends the program by itself for the help option and for an unknown option, so the
    // code below sees valid options.
    parser.process(app);

    // Listing comes before the font is loaded, because printing the names draws nothing. It
    // returns at once, so other options given with it have no effect.
    if (parser.isSet(listOption)) {
        QTextStream out(stdout);
        for (const Entry &e : images())
            out << e.name << '\n';
        return 0;
    }
    // The icon is made of shapes alone and needs no font, so this too returns before the font is
    // loaded. Options for pictures or the sheet are not looked at in that case.
    if (parser.isSet(iconsOption))
        return writeIcons(parser.value(iconsOption), parser.value(iconNameOption)) ? 0 : 1;
    if (!parser.isSet(outOption) && !parser.isSet(sheetOption)) {
        // showHelp prints the usage and ends the program with exit code 2, so control does not go
        // past this line.
        parser.showHelp(2);
    }
    if (parser.isSet(expectOption)) {
        QStringList known;
        for (const Entry &e : images())
            known << QString::fromLatin1(e.name);
        QStringList expected = parser.value(expectOption).split(u',', Qt::SkipEmptyParts);
        // Both lists are sorted, so the order given by the caller does not matter. A name given
        // twice still counts as a difference, since the lists then have different lengths.
        expected.sort();
        known.sort();
        if (expected != known) {
            QTextStream(stderr) << "imagegen: the expected names differ from the table\n  expected: "
                                << expected.join(u' ') << "\n  table:    " << known.join(u' ') << '\n';
            return 1;
        }
    }
    const QString fontFile = parser.value(fontOption);
    // No font option and a font that fails to load both end up as -1, which leaves the family list
    // empty, so one test below covers both.
    const int id = fontFile.isEmpty() ? -1 : QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        QTextStream(stderr) << "imagegen: cannot load the lettering font '" << fontFile << "'\n";
        return 1;
    }
    // Needed before the first numeral, letter tile, button or sheet label is drawn, as font reads
    // this name.
    g_fontFamily = families.first();

    // The plain pictures come first because writeAll also creates the folder that writeTranslated
    // saves into. If it fails, the program ends here and the translated pictures and the sheet are
    // not tried.
    if (parser.isSet(outOption) && !writeAll(parser.value(outOption)))
        return 1;
    // Translations are drawn together with --out alone; with just --sheet the option is ignored.
    if (parser.isSet(outOption) && parser.isSet(translationsOption)
        && !writeTranslated(parser.value(outOption),
                            parser.value(translationsOption).split(u',', Qt::SkipEmptyParts)))
        return 1;
    // The sheet can be combined with --out in one run. It draws the pictures anew and does not
    // read the files written before.
    if (parser.isSet(sheetOption) && !writeSheet(parser.value(sheetOption))) {
        QTextStream(stderr) << "imagegen: cannot write " << parser.value(sheetOption) << '\n';
        return 1;
    }
    return 0;
}
