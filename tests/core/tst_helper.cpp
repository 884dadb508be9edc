/*
 * Checks the helpers for text, dates, colours, rectangles and picture names, and the fixed
 * vocabulary tables, against literal expected values. Qt Test runs initTestCase first; it pins the
 * process to UTC and registers a hand-built resource bundle, and the date and image expectations
 * rest on both. Where a slot has a partner ending in _data, the partner fills a table and the slot
 * runs once per row, fetching columns by name and type, so the two halves must be changed
 * together. The bundle belongs to the test object and stays registered until that object is
 * destroyed.
 */
#include "services/Localizer.h"
#include "vocabulary/Helper.h"
#include "vocabulary/Vocabulary.h"

#include <QJsonValue>
#include <QResource>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

// Builds an in-memory resource bundle (the binary form rcc writes) holding
// the given files under ":/images/", so the image look-up can be exercised
// without the generated application images.
class ImageBundle
{
public:
    // Builds the tree, data and name sections separately, because the header must give the offset
    // of each and those depend on the finished sizes. The fixed node order is root, "images", then
    // the files.
    explicit ImageBundle(const QStringList &fileNames)
    {
        struct Entry
        {
            QString name;
            quint32 hash;
        };
        QList<Entry> files;
        for (const QString &name : fileNames)
            files.append({name, hashOf(name)});
        // QResource finds a child by a binary search on the name hash, so sibling nodes must stand
        // in ascending hash order. Unsorted files would be missed although their bytes are
        // present.
        std::sort(files.begin(), files.end(),
                  [](const Entry &a, const Entry &b) { return a.hash < b.hash; });

        QByteArray names, data, tree;
        // Appends one name record: length in UTF-16 units, hash, then the characters. It returns
        // the offset at which the record began, so the size is read before anything is appended.
        auto addName = [&names](const QString &name) {
            const quint32 offset = quint32(names.size());
            appendBE<quint16>(names, quint16(name.size()));
            appendBE<quint32>(names, hashOf(name));
            for (QChar c : name)
                appendBE<quint16>(names, c.unicode());
            return offset;
        };
        const quint32 imagesName = addName(u"images"_s);
        // Node 0: the root folder, one child (node 1).
        appendBE<quint32>(tree, imagesName);
        // The flag 0x02 marks a folder. A folder node then holds its child count and the index of
        // its first child, whereas a file node uses the same eight bytes for territory, language
        // and data offset.
        appendBE<quint16>(tree, 0x02);
        appendBE<quint32>(tree, 1);
        appendBE<quint32>(tree, 1);
        // Node 1: "images", its files from node 2 on.
        appendBE<quint32>(tree, imagesName);
        appendBE<quint16>(tree, 0x02);
        appendBE<quint32>(tree, quint32(files.size()));
        // Children are addressed as one run of neighbouring nodes, so the files have to follow
        // directly from index 2 without a gap.
        appendBE<quint32>(tree, 2);
        for (const Entry &file : files) {
            // Each data record is a four-byte length plus the bytes. "picture" has 7 bytes, so a
            // record takes 11 and the offsets run 0, 11, 22 and so on.
            const quint32 dataOffset = quint32(data.size());
            const QByteArray bytes = "picture";
            appendBE<quint32>(data, quint32(bytes.size()));
            data += bytes;
            appendBE<quint32>(tree, addName(file.name));
            appendBE<quint16>(tree, 0x00);
            appendBE<quint16>(tree, 0); // any territory
            appendBE<quint16>(tree, 1); // language C
            appendBE<quint32>(tree, dataOffset);
        }
        const quint32 header = 20;
        m_bytes = "qres";
        // Format version 1 is what makes a node 14 bytes long; later versions add a modification
        // time to each node.
        appendBE<quint32>(m_bytes, 1);
        appendBE<quint32>(m_bytes, header);
        // Offsets count from the start of the bundle, so the order here must match the
        // concatenation below. With five files there are 7 nodes of 14 bytes: data begins at 20 +
        // 98 = 118 and names at 118 + 55 = 173.
        appendBE<quint32>(m_bytes, header + quint32(tree.size()));
        appendBE<quint32>(m_bytes, header + quint32(tree.size() + data.size()));
        m_bytes += tree + data + names;
        // QResource keeps this pointer and does not copy the bytes, so m_bytes must not be
        // modified or released while the bundle is registered.
        m_registered =
            QResource::registerResource(reinterpret_cast<const uchar *>(m_bytes.constData()));
    }
    ~ImageBundle()
    {
        // Runs before the members are destroyed, so the bytes still exist while the bundle is
        // withdrawn. The same pointer identifies the bundle that was registered.
        if (m_registered)
            QResource::unregisterResource(reinterpret_cast<const uchar *>(m_bytes.constData()));
    }
    bool isRegistered() const { return m_registered; }

private:
    // Resource bundles are big-endian on every platform. Callers name T explicitly because it
    // fixes the field width, and one wrong width would shift all later fields.
    template <typename T> static void appendBE(QByteArray &out, T value)
    {
        char buffer[sizeof(T)];
        qToBigEndian<T>(value, buffer);
        out.append(buffer, sizeof(T));
    }
    // Must give the same result as Qt's own resource name hash, since Qt hashes the requested name
    // and compares it with the stored value. For "ab" the steps are 97, then 97 * 16 + 98 = 1650.
    static quint32 hashOf(const QString &name)
    {
        quint32 h = 0;
        for (QChar c : name) {
            h = (h << 4) + c.unicode();
            // Folds the top four bits back into the low part before they are cleared, so early
            // characters of a long name still count.
            h ^= (h & 0xf0000000) >> 23;
            h &= 0x0fffffff;
        }
        return h;
    }
    QByteArray m_bytes;
    bool m_registered = false;
};

} // namespace

class TestHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void getTierImage_data();
    void getTierImage();
    void codeLookups_data();
    void codeLookups();
    void isImagePath_data();
    void isImagePath();
    void isImagePathLogsNull();
    void checkImageExists_data();
    void checkImageExists();
    void prettyDate_data();
    void prettyDate();
    void prettyDateInLocalZone();
    void texts_data();
    void texts();
    void customString();
    void geometry_data();
    void geometry();
    void colour_data();
    void colour();
    void vocabularyTables();

private:
    // Held by the test object rather than by initTestCase, so the pictures remain available to the
    // slots that run later.
    std::unique_ptr<ImageBundle> m_images;
};

// The C library may go on using the old zone until tzset() reads TZ again. The setting affects the
// whole process, so a caller that changes it has to put UTC back.
static void setTimeZone(const char *tz)
{
    qputenv("TZ", tz);
    tzset();
}

void TestHelper::initTestCase()
{
    setTimeZone("UTC");
    // The set covers a name with only a png, one with only a jpg, and one with both, which lets
    // checkImageExists test the order of preference.
    m_images = std::make_unique<ImageBundle>(
        QStringList{u"probe.png"_s, u"shot.jpg"_s, u"both.png"_s, u"both.jpg"_s, u"nRU.png"_s});
    QVERIFY(m_images->isRegistered());
    // Opening the path through Qt's file layer proves that the hand-written offsets and hashes are
    // readable, not merely that the header was accepted.
    QVERIFY(QFile::exists(u":/images/probe.png"_s));
}

// Only plain numbers from 1 to 10 are expected to become a picture name. Other text comes back
// unchanged, including "01", so the match is on the text and not on its numeric value.
void TestHelper::getTierImage_data()
{
    QTest::addColumn<QString>("tier");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << u"1"_s << u"1tier.png"_s;
    QTest::newRow("10") << u"10"_s << u"10tier.png"_s;
    QTest::newRow("5") << u"5"_s << u"5tier.png"_s;
    QTest::newRow("0") << u"0"_s << u"0"_s;
    QTest::newRow("11") << u"11"_s << u"11"_s;
    QTest::newRow("leading zero") << u"01"_s << u"01"_s;
    QTest::newRow("roman") << u"X"_s << u"X"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestHelper::getTierImage()
{
    QFETCH(QString, tier);
    QFETCH(QString, expected);
    QCOMPARE(Helper::getTierImage(tier), expected);
}

// The two look-ups differ on a miss: an unknown nation comes back as it was given, while an
// unknown rank gives an empty string. Both are case-sensitive, as "USSR" and "zarn" show.
void TestHelper::codeLookups_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nation ussr") << u"nation"_s << u"ussr"_s << u"nRU"_s;
    QTest::newRow("nation italy") << u"nation"_s << u"italy"_s << u"nIT"_s;
    QTest::newRow("nation exact case") << u"nation"_s << u"USSR"_s << u"USSR"_s;
    QTest::newRow("nation unknown") << u"nation"_s << u"mars"_s << u"mars"_s;
    QTest::newRow("rank commander") << u"rank"_s << u"commander"_s << u"Leader.png"_s;
    QTest::newRow("rank reservist") << u"rank"_s << u"reservist"_s << u"Reservist_ivl.png"_s;
    QTest::newRow("rank Zarn") << u"rank"_s << u"Zarn"_s << u"zarn.png"_s;
    QTest::newRow("rank zarn lower case") << u"rank"_s << u"zarn"_s << QString();
    QTest::newRow("rank unknown") << u"rank"_s << u"general"_s << QString();
    QTest::newRow("rank empty") << u"rank"_s << QString() << QString();
}

void TestHelper::codeLookups()
{
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(kind == u"nation"_s ? Helper::getNation(input) : Helper::rankToImage(input), expected);
}

// The extension may stand anywhere in the text, so "x.pngfoo" counts, but it must be in lower
// case. An undefined value counts as an image path, while a number does not.
void TestHelper::isImagePath_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("expected");
    QTest::newRow("png") << QJsonValue(u"tank.png"_s) << true;
    QTest::newRow("jpg") << QJsonValue(u"a/b.jpg"_s) << true;
    QTest::newRow("gif") << QJsonValue(u"a.gif"_s) << true;
    QTest::newRow("jpeg with query") << QJsonValue(u"http://h/p.jpeg?size=2"_s) << true;
    QTest::newRow("extension in capitals") << QJsonValue(u"TANK.PNG"_s) << false;
    QTest::newRow("anywhere in the text") << QJsonValue(u"x.pngfoo"_s) << true;
    QTest::newRow("plain text") << QJsonValue(u"no picture"_s) << false;
    QTest::newRow("empty text") << QJsonValue(QString()) << false;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << true;
    QTest::newRow("number") << QJsonValue(3) << false;
}

void TestHelper::isImagePath()
{
    QFETCH(QJsonValue, value);
    QFETCH(bool, expected);
    QCOMPARE(Helper::isImagePath(value), expected);
}

void TestHelper::isImagePathLogsNull()
{
    // Has to be announced before the call. The test also fails if this exact message never
    // arrives, so the log line itself is checked.
    QTest::ignoreMessage(QtInfoMsg, "string '<null>'");
    QVERIFY(!Helper::isImagePath(QJsonValue(QJsonValue::Null)));
}

// Only the part after the last slash is looked up, with an extension added. Hence "probe.png"
// finds nothing, and a trailing slash leaves no name to look up.
void TestHelper::checkImageExists_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("png") << u"probe"_s << u"probe.png"_s;
    QTest::newRow("last part of an address") << u"http://host/dir/probe"_s << u"probe.png"_s;
    QTest::newRow("jpg") << u"/some/path/shot"_s << u"shot.jpg"_s;
    QTest::newRow("png before jpg") << u"both"_s << u"both.png"_s;
    QTest::newRow("not bundled") << u"missing"_s << QString();
    QTest::newRow("name with its extension") << u"probe.png"_s << QString();
    QTest::newRow("trailing slash") << u"http://host/probe/"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestHelper::checkImageExists()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Helper::checkImageExists(input), expected);
}

// Fractions are dropped, so 86399.9 is still day one and 86400 starts the next. The value -1 falls
// one second before the epoch and must give the previous day.
void TestHelper::prettyDate_data()
{
    QTest::addColumn<QJsonValue>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("epoch") << QJsonValue(0) << u"01.01.1970"_s;
    QTest::newRow("last second of the day") << QJsonValue(86399.9) << u"01.01.1970"_s;
    QTest::newRow("next day") << QJsonValue(86400) << u"02.01.1970"_s;
    QTest::newRow("decimal text") << QJsonValue(u"1700000000"_s) << u"14.11.2023"_s;
    QTest::newRow("decimal text with fraction")
        << QJsonValue(u"1700000000.75"_s) << u"14.11.2023"_s;
    QTest::newRow("before the epoch") << QJsonValue(-1) << u"31.12.1969"_s;
}

void TestHelper::prettyDate()
{
    QFETCH(QJsonValue, seconds);
    QFETCH(QString, expected);
    QCOMPARE(Helper::getPrettyDate(seconds), expected);
    QCOMPARE(Helper::getPrettyDate(seconds.isString() ? seconds.toString().toDouble()
                                                      : seconds.toDouble()),
             expected);
}

void TestHelper::prettyDateInLocalZone()
{
    // 2023-11-14 22:13:20 UTC is already the 15th nine hours east.
    setTimeZone("JST-9");
    const QString tokyo = Helper::getPrettyDate(1700000000.0);
    // UTC is restored before the first comparison, because a failing QCOMPARE returns at once and
    // would leave later tests in the wrong zone.
    setTimeZone("UTC");
    QCOMPARE(tokyo, u"15.11.2023"_s);
    QCOMPARE(Helper::getPrettyDate(1700000000.0), u"14.11.2023"_s);
}

void TestHelper::texts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("split heavyTank") << u"split"_s << u"heavyTank"_s << u"Heavy Tank"_s;
    QTest::newRow("split mediumTank") << u"split"_s << u"mediumTank"_s << u"Medium Tank"_s;
    // A new word starts where a capital follows a small letter: a|Bc|D. "SPG" has no such place,
    // so it stays one word and becomes "Spg".
    QTest::newRow("split every change") << u"split"_s << u"aBcD"_s << u"A Bc D"_s;
    QTest::newRow("split lowers the rest") << u"split"_s << u"SPG"_s << u"Spg"_s;
    QTest::newRow("split empty") << u"split"_s << QString() << QString();
    QTest::newRow("capitalize keeps blanks")
        << u"cap"_s << u"hello  wORLD "_s << u"Hello  World "_s;
    QTest::newRow("capitalize accented") << u"cap"_s << u"éCOLE normale"_s << u"École Normale"_s;
    QTest::newRow("digits") << u"digits"_s << u"abc123def45"_s << u"12345"_s;
    QTest::newRow("no digits") << u"digits"_s << u"none"_s << QString();
    QTest::newRow("digits of a tank name") << u"digits"_s << u"T-34-85"_s << u"3485"_s;
}

void TestHelper::texts()
{
    QFETCH(QString, function);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QString actual;
    // Any value other than "split" or "cap" reaches the digit filter, so a misspelt row name would
    // test the wrong helper.
    if (function == u"split"_s)
        actual = Helper::separateStringOnCap(input);
    else if (function == u"cap"_s)
        actual = Helper::capitalized(input);
    else
        actual = Helper::getDigitsFromString(input);
    QCOMPARE(actual, expected);
}

void TestHelper::customString()
{
    Localizer noTable;
    QCOMPARE(Helper::customString(u"tank_destroyer"_s, noTable), u"Tank Destroyer"_s);
    QCOMPARE(Helper::customString(u"HEAVY_tank"_s, noTable), u"Heavy Tank"_s);
    // A leading underscore also turns into a blank, and the expected text keeps it.
    QCOMPARE(Helper::customString(u"_x"_s, noTable), u" X"_s);
}

void TestHelper::geometry_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QRectF>("expected");
    // From QRectF(10, 20, 100, 50) with n = 5.
    QTest::newRow("moveFrameLeft adds to x") << 0 << QRectF(15, 20, 100, 50);
    QTest::newRow("moveFrameRight subtracts from x") << 1 << QRectF(5, 20, 100, 50);
    // Cutting moves the left edge only: x grows by 5 and the width shrinks by 5, so the right edge
    // stays at 110. The other rows shift the rectangle without resizing it.
    QTest::newRow("cutFrameLeft") << 2 << QRectF(15, 20, 95, 50);
    QTest::newRow("moveFrameDown subtracts from y") << 3 << QRectF(10, 15, 100, 50);
}

void TestHelper::geometry()
{
    QFETCH(int, function);
    QFETCH(QRectF, expected);
    const QRectF r(10, 20, 100, 50);
    const QRectF actual = function == 0   ? Helper::moveFrameLeft(r, 5)
                          : function == 1 ? Helper::moveFrameRight(r, 5)
                          : function == 2 ? Helper::cutFrameLeft(r, 5)
                                          : Helper::moveFrameDown(r, 5);
    QCOMPARE(actual, expected);
}

void TestHelper::colour_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<qreal>("alpha");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("half-transparent white") << u"#FFFFFF"_s << 0.5 << QColor(255, 255, 255, 128);
    QTest::newRow("with hash") << u"#675040"_s << 1.0 << QColor(0x67, 0x50, 0x40);
    QTest::newRow("without hash") << u"675040"_s << 1.0 << QColor(0x67, 0x50, 0x40);
    QTest::newRow("lower case") << u"a2a470"_s << 1.0 << QColor(0xA2, 0xA4, 0x70);
    QTest::newRow("table black") << u"000000"_s << 1.0 << QColor(0, 0, 0);
    QTest::newRow("0x prefix") << u"0x73C848"_s << 1.0 << QColor(0x73, 0xC8, 0x48);
    QTest::newRow("stops at non-hex") << u"#B3B2CCzz"_s << 1.0 << QColor(0xB3, 0xB2, 0xCC);
    QTest::newRow("no digits") << u"zz"_s << 1.0 << QColor(0, 0, 0);
    QTest::newRow("empty") << QString() << 1.0 << QColor(0, 0, 0);
    // Nine digits need 33 bits, more than a 32-bit value can hold, and white is still expected.
    QTest::newRow("too large saturates") << u"1FFFFFFFF"_s << 1.0 << QColor(255, 255, 255);
    QTest::newRow("alpha clamped") << u"FFFFFF"_s << 2.0 << QColor(255, 255, 255, 255);
}

void TestHelper::colour()
{
    QFETCH(QString, hex);
    QFETCH(qreal, alpha);
    QFETCH(QColor, expected);
    const QColor actual = colorwithHexString(hex, alpha);
    QCOMPARE(actual.red(), expected.red());
    QCOMPARE(actual.green(), expected.green());
    QCOMPARE(actual.blue(), expected.blue());
    // Alpha is compared with a tolerance because 0.5 and 128/255 (about 0.502) are stored as
    // different values.
    QVERIFY2(qAbs(actual.alphaF() - expected.alphaF()) < 0.01,
             qPrintable(QString::number(actual.alphaF())));
}

void TestHelper::vocabularyTables()
{
    const auto &nations = Vocabulary::nations();
    // The size is checked first because a failure returns here, before first() or last() could be
    // called on an empty list.
    QCOMPARE(nations.size(), 11);
    QCOMPARE(nations.first().code, u"ussr"_s);
    QCOMPARE(nations.last().code, u"italy"_s);
    QCOMPARE(Vocabulary::nation(u"uk"_s)->title, u"G.B."_s);
    QCOMPARE(Vocabulary::nation(u"ussr"_s)->flagImage(), u"nRU.png"_s);
    // An unknown code gives a result that tests as false, so callers must check it before using
    // the arrow as the lines above do for known codes.
    QVERIFY(!Vocabulary::nation(u"mars"_s));

    QCOMPARE(Vocabulary::classIcon(u"SPG"_s, false), u"rapid_spg_icon.png"_s);
    QCOMPARE(Vocabulary::classIcon(u"AT-SPG"_s, true), u"rapid_prem_td_icon.png"_s);
    QCOMPARE(Vocabulary::classIcon(u"mediumTank"_s, false), u"rapid_med_icon.png"_s);
    QCOMPARE(Vocabulary::classIcon(u"walker"_s, false), QString());
    QCOMPARE(Vocabulary::vehicleClass(u"AT-SPG"_s)->title, u"Tank Destroyer"_s);

    const auto &tiers = Vocabulary::tiers();
    QCOMPARE(tiers.size(), 10);
    // Tiers run downwards from 10 to 1, so the first entry is the highest and the last one carries
    // the picture of tier 1.
    QCOMPARE(tiers.first().tier, 10);
    QCOMPARE(tiers.first().title, u"X Tier"_s);
    QCOMPARE(tiers.last().image, u"1tier.png"_s);
    // Only the first entry has a numbered title; the nine after it share the bare word.
    QVERIFY(std::all_of(tiers.begin() + 1, tiers.end(),
                        [](const Vocabulary::Tier &t) { return t.title == u"Tier"_s; }));

    QCOMPARE(Vocabulary::clanRoles().size(), 12);
    QCOMPARE(Vocabulary::clanRoles().first().role, u"commander"_s);
    QCOMPARE(Vocabulary::backgroundImage(true), u"bg2.jpg"_s);
    QCOMPARE(Vocabulary::backgroundImage(false), u"bg3.jpg"_s);
    QCOMPARE(colorwithHexString(Vocabulary::NationRowColor), QColor(0x67, 0x50, 0x40));
}

QTEST_GUILESS_MAIN(TestHelper)
#include "tst_helper.moc"
