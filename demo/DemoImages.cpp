#include "DemoImages.h"

#include "DemoRandom.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

QColor colorFrom(Rng &rng, int saturation = 160, int value = 200)
{
    return QColor::fromHsv(rng.range(0, 359), saturation, value);
}

void drawVehicle(QPainter &p, const QSize &size, Rng &rng)
{
    const double w = size.width(), h = size.height();
    const QColor body = QColor::fromHsv(rng.range(60, 130), rng.range(40, 110), rng.range(90, 160));
    p.setPen(Qt::NoPen);
    // tracks
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(w * 0.08, h * 0.62, w * 0.84, h * 0.22), h * 0.1, h * 0.1);
    p.setBrush(QColor(90, 90, 90));
    // The wheel centres run from 0.16 to 0.84 of the width (0.16 + 5 * 0.136), halfway down the
    // track. Both radii use the height, which keeps the wheels round in wide pictures.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(w * (0.16 + i * 0.136), h * 0.73), h * 0.07, h * 0.07);
    // hull
    p.setBrush(body);
    QPolygonF hull;
    hull << QPointF(w * 0.05, h * 0.62) << QPointF(w * 0.14, h * 0.44) << QPointF(w * 0.86, h * 0.44)
         << QPointF(w * 0.95, h * 0.62);
    p.drawPolygon(hull);
    // turret and gun
    p.setBrush(body.darker(120));
    // The turret is centred at 0.42 of the width whatever its own width, and the gun starts at its
    // right edge. With the largest values the gun ends at 0.42 + 0.17 + 0.45 = 1.04, so the
    // picture edge cuts off its tip.
    const double tw = w * rng.real(0.22, 0.34);
    p.drawRoundedRect(QRectF(w * 0.42 - tw / 2, h * 0.27, tw, h * 0.18), 4, 4);
    p.drawRect(QRectF(w * 0.42 + tw / 2, h * 0.33, w * rng.real(0.28, 0.45), h * 0.05));
}

void drawEmblem(QPainter &p, const QSize &size, Rng &rng)
{
    const double w = size.width(), h = size.height();
    QPainterPath shield;
    shield.moveTo(w * 0.5, h * 0.06);
    shield.lineTo(w * 0.9, h * 0.2);
    shield.quadTo(w * 0.88, h * 0.75, w * 0.5, h * 0.95);
    shield.quadTo(w * 0.12, h * 0.75, w * 0.1, h * 0.2);
    shield.closeSubpath();
    // The outline scales with the width but is at least one pixel: 2 for a 64-pixel emblem, and 1
    // rather than 0.5 for a 16-pixel one.
    p.setPen(QPen(colorFrom(rng, 80, 240), qMax(1.0, w / 32)));
    p.setBrush(colorFrom(rng));
    p.drawPath(shield);
    p.setBrush(colorFrom(rng, 200, 250));
    p.setPen(Qt::NoPen);
    // Stripes are 0.08 of the height thick and start 0.18 apart; a third one ends at 0.74, above
    // the shield's tip at 0.95.
    const int stripes = rng.range(1, 3);
    for (int i = 0; i < stripes; ++i)
        p.drawRect(QRectF(w * 0.25, h * (0.3 + i * 0.18), w * 0.5, h * 0.08));
}

void drawMedal(QPainter &p, const QSize &size, Rng &rng)
{
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(colorFrom(rng, 180, 200));
    p.drawRect(QRectF(w * 0.38, 0, w * 0.24, h * 0.4));
    // The gradient centre lies up and to the left of the star's centre (0.5, 0.6), which puts the
    // highlight off centre.
    QRadialGradient g(QPointF(w * 0.45, h * 0.55), w * 0.4);
    const QColor metal = rng.chance(0.5) ? QColor(230, 190, 70) : QColor(200, 200, 210);
    g.setColorAt(0, metal.lighter(130));
    g.setColorAt(1, metal.darker(140));
    p.setBrush(g);
    const int points = rng.range(5, 8);
    QPolygonF star;
    // Corners alternate between the outer and inner radius, hence two per point: 5 points give 10
    // corners 36 degrees apart. Since y grows downwards, starting at minus a quarter turn puts the
    // first tip at the top.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 ? 0.18 : 0.36) * w;
        const double a = M_PI * i / points - M_PI / 2;
        star << QPointF(w * 0.5 + r * std::cos(a), h * 0.6 + r * std::sin(a));
    }
    p.drawPolygon(star);
}

void drawBanner(QPainter &p, const QSize &size, Rng &rng)
{
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        QColor c = colorFrom(rng, rng.range(60, 200), rng.range(120, 240));
        // Partly transparent, so overlapping circles blend with each other and the backdrop. Their
        // centres may lie near an edge, where the picture cuts them off.
        c.setAlpha(170);
        p.setBrush(c);
        const double r = rng.real(0.08, 0.3) * h;
        p.drawEllipse(QPointF(rng.real(0, w), rng.real(0, h)), r, r);
    }
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(QRectF(0, h * 0.78, w, h * 0.22));
}

// Measures both directions by the width, so it relies on a square picture, which the apps category
// gives it.
void drawIcon(QPainter &p, const QSize &size, Rng &rng)
{
    const double w = size.width();
    p.setPen(Qt::NoPen);
    p.setBrush(colorFrom(rng, 120, 250));
    p.drawEllipse(QPointF(w * 0.5, w * 0.5), w * 0.3, w * 0.3);
    p.setBrush(colorFrom(rng, 200, 120));
    p.drawRect(QRectF(w * 0.2, w * 0.62, w * 0.6, w * 0.12));
}

void drawFlag(QPainter &p, const QSize &size, Rng &rng)
{
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    const bool vertical = rng.chance(0.5);
    // The first two stripes reach one pixel into the next, which is painted over them. Without
    // this, a stripe edge at a fraction of a pixel (32 / 3 = 10.67) could show a see-through seam.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colorFrom(rng, 200, 220));
        if (vertical)
            p.drawRect(QRectF(w * i / 3.0, 0, w / 3.0 + 1, h));
        else
            p.drawRect(QRectF(0, h * i / 3.0, w, h / 3.0 + 1));
    }
}

} // namespace

QByteArray renderImage(const QString &path, quint64 seed)
{
    enum class Kind { Vehicle, Emblem, Medal, Banner, Icon, Flag };
    Kind kind;
    QSize size;
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    // "/images/<category>/..." or the content server's "/api/IVL/images/Icons/<flag>"
    const qsizetype at = parts.indexOf(u"images"_s);
    if (at < 0 || parts.size() < at + 3)
        return {};
    const QString category = parts.at(at + 1);
    const QString variant = parts.size() > at + 3 ? parts.at(at + 2) : QString();
    // What the picture shows follows its path; a clan's emblem is one picture
    // at every size, so its size is left out.
    QString drawn = path;
    if (category == u"vehicles") {
        kind = Kind::Vehicle;
        size = variant == u"small" ? QSize(124, 31) : variant == u"contour" ? QSize(80, 24) : QSize(160, 100);
    } else if (category == u"wiki") {
        kind = Kind::Vehicle;
        size = QSize(640, 360);
    } else if (category == u"clans") {
        kind = Kind::Emblem;
        const int side = variant.startsWith(u'x') ? variant.mid(1).toInt() : 64;
        drawn = u"images/clans/"_s + parts.constLast();
        size = QSize(qBound(16, side, 512), qBound(16, side, 512));
    } else if (category == u"achievements") {
        kind = Kind::Medal;
        const int side = variant == u"small" ? 67 : variant == u"big" ? 180 : variant.startsWith(u'x')
                                                                               ? variant.mid(1).toInt() : 95;
        size = QSize(qBound(16, side, 512), qBound(16, side, 512));
    } else if (category == u"guides" || category == u"news" || category == u"feeds" || category == u"web") {
        kind = Kind::Banner;
        size = QSize(400, 240);
    } else if (category == u"apps") {
        kind = Kind::Icon;
        size = QSize(256, 256);
    } else if (category.compare(u"Icons"_s, Qt::CaseInsensitive) == 0) {
        kind = Kind::Flag;
        size = QSize(48, 32);
    } else {
        return {};
    }

    Rng rng(mixText(seed, drawn));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (kind == Kind::Vehicle || kind == Kind::Banner || kind == Kind::Icon) {
            QLinearGradient g(0, 0, 0, size.height());
            const QColor top = colorFrom(rng, 50, 110);
            g.setColorAt(0, top);
            g.setColorAt(1, top.darker(200));
            p.fillRect(image.rect(), g);
        }
        switch (kind) {
        case Kind::Vehicle: drawVehicle(p, size, rng); break;
        case Kind::Emblem: drawEmblem(p, size, rng); break;
        case Kind::Medal: drawMedal(p, size, rng); break;
        case Kind::Banner: drawBanner(p, size, rng); break;
        case Kind::Icon: drawIcon(p, size, rng); break;
        case Kind::Flag: drawFlag(p, size, rng); break;
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace demo
