// Section frames of the profile screen, and the notes list and gallery helpers.
#include "TankLayout.h"
#include "VehicleNotes.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using S = VehicleTable::Section;

namespace {
// The enum value of a section is its index in the frames, heights and z arrays.
QRectF frameOf(const TankLayout::Frames &f, S s)
{
    return f.sections[size_t(s)];
}
// The arguments follow the order in which the phone stacks its sections. Each is stored under its
// enum value, so the order of the enum does not matter here.
TankLayout::Heights heights(qreal main, qreal guns, qreal turrets, qreal engines, qreal susp, qreal radios)
{
    TankLayout::Heights h{};
    h[size_t(S::Main)] = main;
    h[size_t(S::Guns)] = guns;
    h[size_t(S::Turrets)] = turrets;
    h[size_t(S::Engines)] = engines;
    h[size_t(S::Suspensions)] = susp;
    h[size_t(S::Radios)] = radios;
    return h;
}
} // namespace

class TstVehicleLayout : public QObject
{
    Q_OBJECT
private slots:
    void tablet_data();
    void tablet();
    void phone();

    void rowHeights_data();
    void rowHeights();
    void notesList();
    void noteCells();
    void pinch_data();
    void pinch();
    void gallery_data();
    void gallery();
};

void TstVehicleLayout::tablet_data()
{
    QTest::addColumn<bool>("upright");
    QTest::addColumn<qreal>("secondColumnX");
    // The second column starts after the first, 368 wide, plus a gap: 10 when upright, 30 in
    // landscape.
    QTest::newRow("upright") << true << qreal(368 + 10);
    QTest::newRow("landscape") << false << qreal(368 + 30);
}

void TstVehicleLayout::tablet()
{
    QFETCH(bool, upright);
    QFETCH(qreal, secondColumnX);
    const auto f = TankLayout::tablet(768, upright, heights(500, 900, 300, 250, 260, 200));
    // w = 768 × 0.48 = 368.64, cut to 368.
    QCOMPARE(frameOf(f, S::Main), QRectF(0, 0, 368, 500));
    // The left column stacks MAIN, TURRETS and SUSPENSIONS: 0 + 500 = 500, then 500 + 300 = 800.
    QCOMPARE(frameOf(f, S::Turrets), QRectF(0, 500, 368, 300));
    QCOMPARE(frameOf(f, S::Suspensions), QRectF(0, 800, 368, 260));
    // GUNS gets a frame of 1162 although 900 was passed in. The sections below it follow the
    // frame, not the passed height: ENGINES at 1162, RADIOS at 1162 + 250 = 1412.
    QCOMPARE(frameOf(f, S::Guns), QRectF(secondColumnX, 0, 368, 1162));
    QCOMPARE(frameOf(f, S::Engines), QRectF(secondColumnX, 1162, 368, 250));
    QCOMPARE(frameOf(f, S::Radios), QRectF(secondColumnX, 1412, 368, 200));
    QCOMPARE(f.contentSize, QSizeF(768, 3556));
    QVERIFY(f.scrollEnabled);
}

void TstVehicleLayout::phone()
{
    const auto f = TankLayout::phone(375, 667, 44, heights(300.6, 400, 200.5, 100, 100, 50));
    // Each section counts as a whole number of points for the ones below it.
    QCOMPARE(frameOf(f, S::Main), QRectF(0, 0, 375, 300));
    QCOMPARE(frameOf(f, S::Guns), QRectF(0, 300, 375, 400));
    QCOMPARE(frameOf(f, S::Turrets), QRectF(0, 700, 375, 200));
    QCOMPARE(frameOf(f, S::Engines), QRectF(0, 900, 375, 100));
    QCOMPARE(frameOf(f, S::Suspensions), QRectF(0, 1000, 375, 100));
    QCOMPARE(frameOf(f, S::Radios), QRectF(0, 1100, 375, 50));
    // The scroll view: the container (its full height) moved down by half the buttons' height.
    QCOMPARE(f.scrollFrame, QRectF(0, 22, 375, 1151.1));
    // Worked out: 2302.2 - 667 + 90 + 22 = 1747.2.
    QCOMPARE(f.contentSize, QSizeF(375, 2 * 1151.1 - 667 + 90 + 22));
    // Stacking from the top: GUNS, TURRETS, ENGINES, SUSPENSIONS, RADIOS, MAIN.
    const auto z = [&](S s) { return f.z[size_t(s)]; };
    // Only the order is fixed, not the z values. The comparisons are strict, so no two sections
    // may share a value.
    QVERIFY(z(S::Guns) > z(S::Turrets));
    QVERIFY(z(S::Turrets) > z(S::Engines));
    QVERIFY(z(S::Engines) > z(S::Suspensions));
    QVERIFY(z(S::Suspensions) > z(S::Radios));
    QVERIFY(z(S::Radios) > z(S::Main));
}

void TstVehicleLayout::rowHeights_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("img");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<int>("height");
    const QString hundred(100, u'x');
    // On a phone the height grows in steps of 20: 48 characters give 20, 49 give 40 and 100 give
    // 60. The rows with 48 and 49 pin the edge of the first step.
    QTest::newRow("100 characters, phone") << hundred << QString() << false << 60;
    QTest::newRow("100 characters, tablet") << hundred << QString() << true << 20;
    QTest::newRow("49 characters, phone") << QString(49, u'x') << QString() << false << 40;
    QTest::newRow("48 characters, phone") << QString(48, u'x') << QString() << false << 20;
    QTest::newRow("147 characters, tablet") << QString(147, u'x') << QString() << true << 40;
    // An empty note still takes the height of one line.
    QTest::newRow("empty") << QString() << QString() << false << 20;
    // A picture sets the height alone: the same text without one gives 60 on a phone and 20 on a
    // tablet.
    QTest::newRow("text and picture, phone") << hundred << u"a.png"_s << false << 280;
    QTest::newRow("text and picture, tablet") << hundred << u"a.png"_s << true << 560;
}

void TstVehicleLayout::rowHeights()
{
    QFETCH(QString, text);
    QFETCH(QString, img);
    QFETCH(bool, tablet);
    QFETCH(int, height);
    // countChars() returns the height of the row, not a number of characters.
    QCOMPARE(VehicleNotes::countChars(QJsonObject{{u"text"_s, text}, {u"img"_s, img}}, tablet), height);
}

void TstVehicleLayout::notesList()
{
    const QJsonArray data{QJsonObject{{u"text"_s, u"one"_s}}, QJsonObject{{u"img"_s, u"x.jpg"_s}}};
    const QJsonArray list = VehicleNotes::buildNotes(u"About it."_s, data);
    // The description is put in front of the two notes, so the list has three items and the
    // picture moves from index 1 to 2.
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).toObject(), VehicleNotes::addTextToList(u"About it."_s));
    QCOMPARE(list.at(2).toObject().value(u"img"_s).toString(), u"x.jpg"_s);
    // The description alone makes no list. An empty array, a null and an object in place of the
    // array all give an empty result.
    QVERIFY(VehicleNotes::buildNotes(u"About it."_s, QJsonArray()).isEmpty());
    QVERIFY(VehicleNotes::buildNotes(u"About it."_s, QJsonValue(QJsonValue::Null)).isEmpty());
    QVERIFY(VehicleNotes::buildNotes(u"About it."_s, QJsonObject{{u"a"_s, 1}}).isEmpty());
}

void TstVehicleLayout::noteCells()
{
    const ShowCell text = VehicleNotes::noteCell(QJsonObject{{u"text"_s, u"Angle it."_s}}, 0, false, 375);
    QCOMPARE(text.textBig1.text, u"Angle it."_s);
    QCOMPARE(text.textBig1.fontFamily, u"GravenCondC"_s);
    QCOMPARE(text.textBig1.fontSize, 20.0);
    QCOMPARE(text.textBig1.frame, QRectF(15, 0, 345, 20)); // moved 15 right, 30 narrower
    QVERIFY(text.icon2.isEmpty());
    QCOMPARE(text.backgroundColor, QColor(Qt::transparent));

    const ShowCell picture = VehicleNotes::noteCell(
        QJsonObject{{u"text"_s, QString()}, {u"img"_s, u"http://x.example/wiki/side.jpeg?v=2"_s}}, 1, false, 375);
    QVERIFY(picture.textBig2.text.isEmpty());
    QCOMPARE(picture.icon2.url, QUrl(u"http://x.example/wiki/side.jpeg?v=2"_s));
    QCOMPARE(picture.icon2.placeholder, u"placeholder.png"_s);
    QVERIFY(picture.spinning2);
    QCOMPARE(picture.height, 280.0);
    QCOMPARE(picture.backgroundColor, QColor(207, 226, 243, 13)); // odd row tint

    // An address that is no picture is drawn as text.
    const ShowCell notPicture = VehicleNotes::noteCell(QJsonObject{{u"img"_s, u"http://x.example/page"_s}}, 0, false, 375);
    QVERIFY(notPicture.icon2.isEmpty());
}

void TstVehicleLayout::pinch_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<qreal>("size");
    // The scale is applied to a base size of 20, so 1.5 gives 30. A size of -1 in this table means
    // that no size is expected.
    QTest::newRow("1.5") << 1.5f << qreal(30);
    QTest::newRow("upper bound excluded") << 2.2f << qreal(-1);
    // 0.6f widened to double is slightly more than 0.6, so the bound has to be compared as a float
    // for this row to hold.
    QTest::newRow("lower bound excluded") << 0.6f << qreal(-1);
    // The expected size is worked out from the float as well. 20 × 0.61 in double differs from it
    // by more than QCOMPARE tolerates.
    QTest::newRow("just inside") << 0.61f << qreal(20) * qreal(0.61f);
}

void TstVehicleLayout::pinch()
{
    QFETCH(float, scale);
    QFETCH(qreal, size);
    const auto result = VehicleNotes::pinchFontSize(scale);
    // A scale out of range gives an empty optional, not a clamped size.
    if (size < 0)
        QVERIFY(!result);
    else
        QCOMPARE(result.value_or(-1), size);
}

void TstVehicleLayout::gallery_data()
{
    QTest::addColumn<QStringList>("bundled");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QStringList>("captions");
    // The number after the underscore tells the pictures apart: 0 is the armour scheme, 1 and 2
    // are weak spots.
    QTest::newRow("armour scheme only") << QStringList{u"77_0"_s} << QStringList{u"77_0.png"_s}
                                        << QStringList{u"Armor."_s};
    // The names are given out of order on purpose of the check: the result must come out as 1, 2,
    // 0 whatever the order of the bundled list.
    QTest::newRow("weak spots first, armour last")
        << QStringList{u"77_0"_s, u"77_2"_s, u"77_1"_s} << QStringList{u"77_1.png"_s, u"77_2.png"_s, u"77_0.png"_s}
        << QStringList{VehicleNotes::Legend, VehicleNotes::Legend, u"Armor."_s};
    QTest::newRow("none") << QStringList() << QStringList() << QStringList();
}

void TstVehicleLayout::gallery()
{
    QFETCH(QStringList, bundled);
    QFETCH(QStringList, images);
    QFETCH(QStringList, captions);
    // Gives the file name for a bundled picture and an empty string otherwise, so each data row
    // decides which pictures are found.
    const auto exists = [&](const QString &name) { return bundled.contains(name) ? name + u".png"_s : QString(); };
    // Returns the key unchanged, so the captions can be compared without a translation.
    const auto tr = [](const QString &s) { return s; };
    // The numeric id 77 becomes the prefix of the picture names, as in 77_0.
    const QJsonObject record{{u"VehicleProfile"_s, QJsonObject{{u"tank_id"_s, 77}}}};
    const auto photos = VehicleNotes::galleryPhotos(record, tr, exists);
    QStringList gotImages, gotCaptions;
    for (const auto &p : photos) {
        gotImages << p.image;
        gotCaptions << p.caption;
    }
    QCOMPARE(gotImages, images);
    QCOMPARE(gotCaptions, captions);

    // A note item with a picture: that picture alone.
    const auto one = VehicleNotes::galleryPhotos(QJsonObject{{u"img"_s, u"http://x/a.png"_s}}, tr, exists);
    QCOMPARE(one.size(), 1);
    QCOMPARE(one.first().address, u"http://x/a.png"_s);
}

// These helpers only compute values, so a core application without a GUI is enough to run the
// tests.
QTEST_GUILESS_MAIN(TstVehicleLayout)
#include "tst_vehiclelayout.moc"
