// Draws the bundled armour scheme (<id>_0.png) and weak-spot pictures
// (<id>_1.png … <id>_5.png) of a few vehicles of the demo world. Run at build
// time: weakspotgen --out DIR NAME...; each NAME is "<id>_<view>.png".
//
// Weak-spot views: 1 front, 2 left side, 3 rear, 4 top, 5 turret front. Zone
// colours follow the gallery's legend: orange crew, red engine/fuel/transmission,
// green vulnerable zones, white ammo rack, blue driver. The armour scheme shades
// the hull from thick (dark red) to thin (pale yellow).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

namespace {

// The canvas size in pixels. The drawing code places its parts by these two, with y growing
// downward; both are even, so the integer halves 320 and 200 are exact.
constexpr int W = 640;
constexpr int H = 400;

const QColor Crew(255, 140, 0);
const QColor Engine(220, 30, 30);
const QColor Weak(40, 200, 60);
const QColor Ammo(245, 245, 245);
const QColor Driver(40, 110, 255);

// The proportions of one vehicle, shared by its views so that its pictures agree. The gun length
// counts from the turret's edge, or from just inside it in the top view.
struct Shape
{
    QRectF hull;
    QRectF turret;
    qreal gunLength;
};

// The same seed gives the same shape. Each bounded() call moves the generator on, so adding,
// removing or reordering one changes the values after it and thus the pictures of the vehicles.
Shape shapeFor(quint32 seed)
{
    QRandomGenerator rng(seed);
    // bounded(120) gives 0 to 119, so the hull is 380 to 499 wide and stays within the 640 pixels,
    // centred.
    const qreal hullW = 380 + rng.bounded(120);
    const qreal hullH = 110 + rng.bounded(40);
    const QRectF hull((W - hullW) / 2, H * 0.52, hullW, hullH);
    const qreal turretW = hullW * (0.32 + rng.bounded(0.12));
    const qreal turretH = 60 + rng.bounded(30);
    // The turret is shifted sideways by -20 to 19 pixels, and its lower edge lies 6 pixels inside
    // the hull so that no gap shows between them.
    const QRectF turret(hull.center().x() - turretW / 2 + rng.bounded(40) - 20, hull.top() - turretH + 6,
                        turretW, turretH);
    return {hull, turret, 120 + qreal(rng.bounded(120))};
}

// Must run before any other drawing: a new QImage has undefined pixels, and this opaque gradient
// covers all of them.
void background(QPainter &p)
{
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(38, 44, 52));
    g.setColorAt(1, QColor(14, 16, 20));
    p.fillRect(QRect(0, 0, W, H), g);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (int x = 0; x < W; x += 32)
        p.drawLine(x, 0, x, H);
    for (int y = 0; y < H; y += 32)
        p.drawLine(0, y, W, y);
}

// An alpha of 170 out of 255 lets the vehicle show through, so zones must be drawn after the body
// they mark. The pen and brush stay set for whatever is drawn next.
void zone(QPainter &p, const QColor &c, const QPainterPath &path)
{
    QColor fill = c;
    fill.setAlpha(170);
    p.setPen(QPen(c.lighter(130), 2));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath rect(const QRectF &r, qreal radius = 6)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath ellipse(const QPointF &c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// Leaves its pen and brush set; the side and top views rely on that to draw the gun in the
// turret's style right afterwards.
void outline(QPainter &p, const QPainterPath &path)
{
    p.setPen(QPen(QColor(170, 180, 190), 3));
    p.setBrush(QColor(70, 78, 88));
    p.drawPath(path);
}

// Side view: hull with sloped front, tracks, turret and gun.
void sideView(QPainter &p, const Shape &s, bool rear)
{
    QPainterPath hull;
    const QRectF h = s.hull;
    hull.moveTo(h.left() + 30, h.top());
    hull.lineTo(h.right() - 60, h.top());
    // The nose is the rightmost point, 45 percent down the hull. The edge leading to it from 60
    // pixels further back forms the sloped front.
    hull.lineTo(h.right(), h.top() + h.height() * 0.45);
    hull.lineTo(h.right() - 20, h.bottom());
    hull.lineTo(h.left() + 20, h.bottom());
    hull.lineTo(h.left(), h.top() + h.height() * 0.4);
    hull.closeSubpath();
    outline(p, hull);
    // Tracks and wheels.
    p.setPen(QPen(QColor(30, 30, 30), 4));
    p.setBrush(QColor(50, 52, 56));
    // Drawn over the hull, from 34 pixels above its lower edge to 10 below, so it hides the hull's
    // bottom line.
    p.drawRoundedRect(QRectF(h.left() + 10, h.bottom() - 34, h.width() - 20, 44), 22, 22);
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(h.left() + 40 + i * (h.width() - 80) / 5, h.bottom() - 12), 14, 14);
    outline(p, rect(s.turret, 14));
    const qreal gunY = s.turret.center().y();
    const qreal dir = rear ? -1 : 1;
    const qreal gx = rear ? s.turret.left() : s.turret.right();
    p.drawRect(QRectF(rear ? gx - s.gunLength : gx, gunY - 6, s.gunLength, 12).normalized());
    Q_UNUSED(dir);

    // Zones.
    const qreal front = rear ? h.left() : h.right();
    const qreal back = rear ? h.right() : h.left();
    // Moves from a hull end toward the middle, whichever end it is: 80 pixels from an edge at 560
    // gives 480, and 20 from an edge at 80 gives 100.
    const auto toward = [&](qreal from, qreal amount) { return from < W / 2 ? from + amount : from - amount; };
    // The two distances differ by the width of 90, and the smaller result is the rectangle's left
    // side at either end: an edge at 80 gives 100, one at 560 gives 450.
    zone(p, Engine, rect(QRectF(std::min(toward(back, 20), toward(back, 110)), h.top() + 14, 90, h.height() - 60)));
    zone(p, Ammo, rect(QRectF(h.center().x() - 40, h.top() + 20, 80, 34)));
    zone(p, Driver, ellipse(QPointF(toward(front, 80), h.top() + 28), 18, 18));
    zone(p, Crew, ellipse(QPointF(s.turret.center().x() - 24, s.turret.center().y()), 16, 16));
    zone(p, Crew, ellipse(QPointF(s.turret.center().x() + 24, s.turret.center().y()), 16, 16));
    zone(p, Weak, rect(QRectF(std::min(toward(front, 10), toward(front, 70)), h.top() + h.height() * 0.5, 60, 26)));
}

// Front or rear view: hull block, tracks both sides, turret above.
void frontView(QPainter &p, const Shape &s, bool turretOnly, bool rear)
{
    // Hull size is fixed here; of the vehicle's own shape, this view uses the turret width.
    const QRectF h(W / 2 - 170, H * 0.5, 340, 130);
    // Dividing by 2.4 is half of dividing by 1.2, which centres the turret: a width of 180 is
    // drawn 150 wide from x 245. It reaches 6 pixels into the hull.
    const QRectF t(W / 2 - s.turret.width() / 2.4, h.top() - 90, s.turret.width() / 1.2, 96);
    if (!turretOnly) {
        outline(p, rect(h, 10));
        p.setBrush(QColor(50, 52, 56));
        p.drawRoundedRect(QRectF(h.left() - 40, h.top() + 20, 50, h.height() - 10), 12, 12);
        p.drawRoundedRect(QRectF(h.right() - 10, h.top() + 20, 50, h.height() - 10), 12, 12);
    }
    // Alone, the turret is a fixed 360 by 220 block in the middle of the canvas.
    const QRectF tt = turretOnly ? QRectF(W / 2 - 180, H / 2 - 110, 360, 220) : t;
    outline(p, rect(tt, 24));
    // Seen from the front the gun points at the viewer and is a circle; from the rear it is left
    // out.
    if (!rear) {
        p.setBrush(QColor(90, 96, 104));
        p.drawEllipse(tt.center(), turretOnly ? 34 : 16, turretOnly ? 34 : 16);
    }
    if (turretOnly) {
        zone(p, Crew, ellipse(QPointF(tt.left() + 80, tt.center().y()), 30, 30));
        zone(p, Crew, ellipse(QPointF(tt.right() - 80, tt.center().y()), 30, 30));
        zone(p, Weak, rect(QRectF(tt.left() + 30, tt.top() + 14, 90, 30)));
        zone(p, Weak, rect(QRectF(tt.right() - 120, tt.top() + 14, 90, 30)));
        zone(p, Ammo, rect(QRectF(tt.center().x() - 60, tt.bottom() - 60, 120, 36)));
        // The zones below belong to the hull, which was not drawn in this case.
        return;
    }
    if (rear) {
        zone(p, Engine, rect(QRectF(h.left() + 40, h.top() + 16, h.width() - 80, 60)));
        zone(p, Engine, rect(QRectF(h.left() + 20, h.bottom() - 40, 60, 28)));
        zone(p, Engine, rect(QRectF(h.right() - 80, h.bottom() - 40, 60, 28)));
        zone(p, Crew, ellipse(QPointF(t.center().x(), t.center().y()), 20, 20));
    } else {
        zone(p, Driver, ellipse(QPointF(h.left() + 80, h.top() + 40), 22, 22));
        zone(p, Weak, rect(QRectF(h.left() + 30, h.bottom() - 46, h.width() - 60, 30)));
        // Painted after the wide green strip, so it lies on top of that strip's right part.
        zone(p, Engine, rect(QRectF(h.right() - 110, h.bottom() - 46, 70, 30)));
        zone(p, Crew, ellipse(QPointF(t.left() + 30, t.center().y()), 16, 16));
        zone(p, Crew, ellipse(QPointF(t.right() - 30, t.center().y()), 16, 16));
        zone(p, Ammo, rect(QRectF(h.center().x() - 40, h.top() + 20, 80, 30)));
    }
}

void topView(QPainter &p, const Shape &s)
{
    const QRectF h(W / 2 - s.hull.width() / 2, H / 2 - 90, s.hull.width(), 180);
    p.setBrush(QColor(50, 52, 56));
    p.setPen(QPen(QColor(30, 30, 30), 3));
    // The tracks come before the hull, which then covers the 4 pixels by which each reaches under
    // it.
    p.drawRoundedRect(QRectF(h.left(), h.top() - 30, h.width(), 34), 10, 10);
    p.drawRoundedRect(QRectF(h.left(), h.bottom() - 4, h.width(), 34), 10, 10);
    outline(p, rect(h, 12));
    const QPointF tc(h.center().x() + 10, h.center().y());
    outline(p, ellipse(tc, s.turret.width() / 2, 70));
    // Starts 6 pixels inside the turret so the barrel joins the curved edge without a gap.
    p.drawRect(QRectF(tc.x() + s.turret.width() / 2 - 6, tc.y() - 7, s.gunLength, 14));
    zone(p, Engine, rect(QRectF(h.left() + 16, h.top() + 20, 100, h.height() - 40)));
    zone(p, Driver, ellipse(QPointF(h.right() - 50, h.top() + 44), 18, 18));
    zone(p, Crew, ellipse(QPointF(tc.x() - 30, tc.y() - 26), 16, 16));
    zone(p, Crew, ellipse(QPointF(tc.x() - 30, tc.y() + 26), 16, 16));
    zone(p, Ammo, rect(QRectF(tc.x() - 10, h.bottom() - 44, 90, 28)));
    zone(p, Weak, rect(QRectF(h.left() + 130, h.top() + 10, 60, 30)));
}

// The armour scheme: hull and turret faces shaded by thickness.
void armourScheme(QPainter &p, const Shape &s, quint32 seed)
{
    // The shades have their own generator, so changing how many numbers are drawn here leaves the
    // vehicle's shape as it is.
    QRandomGenerator rng(seed ^ 0x5a5a5a5au);
    // The thickness must stay within 0 to 1, as fromHsvF needs its parts in that range. At 0 it
    // gives hue 0.16 and full brightness, at 1 hue 0 and brightness 0.55.
    const auto shade = [](qreal thickness) {
        // 0 thin (pale yellow) … 1 thick (dark red).
        return QColor::fromHsvF(0.16 * (1 - thickness), 0.55 + 0.45 * thickness, 1 - 0.45 * thickness);
    };
    const QRectF h = s.hull;
    const int slices = 8;
    for (int i = 0; i < slices; ++i) {
        // Slices count from the right, the front: two thick ones from 0.85 up, four in the middle
        // at 0.4 to 0.6, two thin ones at 0.15 to 0.35.
        const qreal t = i < 2 ? 0.85 + rng.bounded(0.15) : i > 5 ? 0.15 + rng.bounded(0.2) : 0.4 + rng.bounded(0.2);
        // The extra pixel makes neighbours overlap, so antialiasing leaves no seams; where it
        // sticks out at the front, the hull's border covers it.
        const QRectF slice(h.right() - (i + 1) * h.width() / slices, h.top(), h.width() / slices + 1, h.height());
        p.fillRect(slice, shade(t));
    }
    p.setPen(QPen(QColor(20, 20, 20), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(h);
    QLinearGradient tg(s.turret.topLeft(), s.turret.topRight());
    tg.setColorAt(0, shade(0.5));
    tg.setColorAt(1, shade(0.95));
    // The brush also serves the gun, which lies beyond the gradient's right end and so takes its
    // last, thickest shade.
    p.setBrush(tg);
    p.drawRoundedRect(s.turret, 12, 12);
    p.drawRect(QRectF(s.turret.right(), s.turret.center().y() - 6, s.gunLength, 12));
    // Thickness bar.
    for (int i = 0; i < 100; ++i)
        p.fillRect(QRectF(40 + i * 2.4, 40, 2.5, 18), shade(i / 99.0));
    // The frame fits the bar: 100 steps of 2.4 pixels from x 40 make 240.
    p.setPen(QPen(QColor(220, 220, 220), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(40, 40, 240, 18));
}

bool draw(const QString &dir, const QString &name)
{
    // For "7_3.png" the stem is "7_3", giving id 7 and view 3. Limiting the view to 0 to 5 means
    // the switch below finds a case.
    const QString stem = name.section(u'.', 0, 0);
    bool okId = false, okView = false;
    const quint32 id = stem.section(u'_', 0, 0).toUInt(&okId);
    const int view = stem.section(u'_', 1, 1).toInt(&okView);
    if (!okId || !okView || view < 0 || view > 5) {
        std::fprintf(stderr, "weakspotgen: bad name %s\n", qPrintable(name));
        return false;
    }
    QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    background(p);
    // The unsigned product wraps at 32 bits, which C++ defines, so an id leads to the same shape
    // in each of its views and in each build.
    const Shape s = shapeFor(id * 2654435761u);
    switch (view) {
    case 0: armourScheme(p, s, id); break;
    case 1: frontView(p, s, false, false); break;
    case 2: sideView(p, s, false); break;
    case 3: frontView(p, s, false, true); break;
    case 4: topView(p, s); break;
    case 5: frontView(p, s, true, false); break;
    }
    p.end();
    // The suffix of the name also picks the image format.
    if (!image.save(dir + u'/' + name)) {
        std::fprintf(stderr, "weakspotgen: cannot write %s\n", qPrintable(name));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Created first because it takes Qt's own options, such as -platform, out of the arguments;
    // the program name is then dropped by mid(1).
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString out = QStringLiteral(".");
    // The option counts only in first place and with a folder after it; otherwise its words are
    // handled as picture names.
    if (args.size() >= 2 && args.first() == QStringLiteral("--out")) {
        out = args.at(1);
        args = args.mid(2);
    }
    QDir().mkpath(out);
    bool ok = true;
    // draw() stands before the && so that it runs for each name, even after an earlier one failed.
    for (const QString &name : std::as_const(args))
        ok = draw(out, name) && ok;
    // One failed picture is enough for exit code 1, by which a build step can notice it.
    return ok ? 0 : 1;
}
