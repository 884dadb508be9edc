/*
 * Checks the Json helpers and TextFold's search folding against small literal fixtures. Each _data
 * function fills a table that Qt Test feeds row by row to the slot named without that suffix,
 * which fetches the columns by name. Fixtures written as JSON text mostly pass through doc(), so
 * those tests depend on Json::parse as well. Undefined stands for a failed parse or a path that
 * leads nowhere, and it is kept distinct from null.
 */
#include "json/Json.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestJson : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void integer_data();
    void integer();
    void number();
    void paths();
    void nullIsNotMissing();
    void parse_data();
    void parse();
    void serializeRoundTrip();
    void fold_data();
    void fold();
};

// A failed parse only prints a warning and returns Undefined, so the calling test has to notice
// it: text() checks for it, and in paths() the first comparison would fail.
static QJsonValue doc(const char *json)
{
    QString error;
    const QJsonValue v = Json::parse(QByteArray(json), &error);
    if (v.isUndefined())
        qWarning().noquote() << "fixture does not parse:" << json << error;
    return v;
}

void TestJson::text_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");
    QTest::newRow("integer") << "42"_ba << u"42"_s;
    QTest::newRow("negative integer") << "-7"_ba << u"-7"_s;
    QTest::newRow("zero") << "0"_ba << u"0"_s;
    QTest::newRow("fraction") << "0.38"_ba << u"0.38"_s;
    QTest::newRow("negative fraction") << "-0.25"_ba << u"-0.25"_s;
    QTest::newRow("tenth") << "0.1"_ba << u"0.1"_s;
    QTest::newRow("long fraction") << "123456.789"_ba << u"123456.789"_s;
    QTest::newRow("integral double") << "1.0"_ba << u"1"_s;
    QTest::newRow("exponent integral") << "1e3"_ba << u"1000"_s;
    // This is 2^53 + 1, which no double can hold; the nearest is 9007199254740992. The row passes
    // only if the number stays an integer from parsing to text.
    QTest::newRow("beyond double precision") << "9007199254740993"_ba << u"9007199254740993"_s;
    QTest::newRow("true") << "true"_ba << u"1"_s;
    QTest::newRow("false") << "false"_ba << u"0"_s;
    // Strings are not normalised: 0.50 keeps its last zero and the blanks around T-34 survive.
    QTest::newRow("string as is") << "\"0.50\""_ba << u"0.50"_s;
    QTest::newRow("string with blanks") << "\" T-34 \""_ba << u" T-34 "_s;
    QTest::newRow("null") << "null"_ba << QString();
    QTest::newRow("array") << "[1]"_ba << QString();
    QTest::newRow("object") << "{\"a\":1}"_ba << QString();
}

void TestJson::text()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    const QJsonValue v = doc(json.constData());
    // doc() merely warns, so without this check a row that expects empty text could pass on a
    // fixture that never parsed.
    QVERIFY(!v.isUndefined());
    QCOMPARE(Json::text(v), expected);
}

void TestJson::integer_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<qint64>("expected");
    // Must equal the -99 that integer() passes as its fallback, and no row may convert to that
    // number by itself, or the two outcomes could not be told apart.
    const qint64 fallback = -99;
    QTest::newRow("integer") << QJsonValue(42) << qint64(42);
    QTest::newRow("large integer") << doc("[9007199254740993]")[0] << qint64(9007199254740993);
    // Truncation goes toward zero, so -3.9 gives -3 where rounding down would give -4. Numeric
    // strings follow the same rule: "2.5" gives 2.
    QTest::newRow("fraction truncates") << QJsonValue(3.9) << qint64(3);
    QTest::newRow("negative truncates toward zero") << QJsonValue(-3.9) << qint64(-3);
    QTest::newRow("numeric string") << QJsonValue(u"17"_s) << qint64(17);
    QTest::newRow("numeric string with blanks") << QJsonValue(u" 17 "_s) << qint64(17);
    QTest::newRow("fraction string") << QJsonValue(u"2.5"_s) << qint64(2);
    QTest::newRow("true") << QJsonValue(true) << qint64(1);
    QTest::newRow("false") << QJsonValue(false) << qint64(0);
    QTest::newRow("text") << QJsonValue(u"abc"_s) << fallback;
    QTest::newRow("empty text") << QJsonValue(u""_s) << fallback;
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << fallback;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << fallback;
    QTest::newRow("object") << QJsonValue(QJsonObject{{u"a"_s, 1}}) << fallback;
    // 1e300 is far above the qint64 maximum of about 9.2e18, so the fallback is expected instead
    // of a clamped or wrapped number.
    QTest::newRow("out of range") << QJsonValue(1e300) << fallback;
}

void TestJson::integer()
{
    QFETCH(QJsonValue, value);
    QFETCH(qint64, expected);
    QCOMPARE(Json::integer(value, -99), expected);
}

void TestJson::number()
{
    QCOMPARE(Json::number(QJsonValue(0.5)), 0.5);
    QCOMPARE(Json::number(QJsonValue(u"0.5"_s)), 0.5);
    QCOMPARE(Json::number(QJsonValue(true)), 1.0);
    QCOMPARE(Json::number(QJsonValue(u"x"_s), -1), -1.0);
    QCOMPARE(Json::number(QJsonValue(QJsonValue::Null), -1), -1.0);
    QCOMPARE(Json::number(QJsonValue(QJsonValue::Undefined), -1), -1.0);
}

void TestJson::paths()
{
    const QJsonValue v = doc(R"({"armor":{"turret":{"front":90}},
                                 "guns":[{"name":"A"},{"name":"B"}],
                                 "title":"T"})");
    // The next three checks give the path as char literals, as QStrings and as one braced list;
    // the accepted forms have to agree.
    QCOMPARE(Json::at(v, "armor", "turret", "front"), QJsonValue(90));
    QCOMPARE(Json::at(v, u"armor"_s, u"turret"_s, u"front"_s), QJsonValue(90));
    QCOMPARE(Json::at(v, {u"armor"_s, u"turret"_s}).toObject().size(), 1);
    QCOMPARE(Json::at(v, "guns", 1, "name"), QJsonValue(u"B"_s));
    // A text step that reads as a number also works as an array index, while "first" below gives
    // Undefined.
    QCOMPARE(Json::at(v, "guns", "0", "name"), QJsonValue(u"A"_s));
    QCOMPARE(Json::atIndex(Json::at(v, "guns"), 0).toObject().value(u"name"_s), u"A"_s);

    // Every broken step gives Undefined, never a crash.
    QVERIFY(Json::at(v, "armor", "hull", "front").isUndefined());
    QVERIFY(Json::at(v, "title", "front").isUndefined());  // step into a string
    QVERIFY(Json::at(v, "guns", 2, "name").isUndefined()); // past the end
    QVERIFY(Json::at(v, "guns", -1).isUndefined());
    QVERIFY(Json::at(v, "guns", "first").isUndefined()); // text step on an array
    QVERIFY(Json::atIndex(v, 0).isUndefined());          // an object is not an array
    QVERIFY(Json::at(QJsonValue(QJsonValue::Undefined), "a").isUndefined());
    QCOMPARE(Json::at(v, {}), v);
}

void TestJson::nullIsNotMissing()
{
    const QJsonValue v = doc(R"({"clan":null,"data":{"x":null}})");
    QVERIFY(Json::at(v, "clan").isNull());
    QVERIFY(!Json::at(v, "clan").isUndefined());
    QVERIFY(Json::isNull(Json::at(v, "data", "x")));
    QVERIFY(!Json::isPresent(Json::at(v, "data", "x")));
    QVERIFY(Json::isMissing(Json::at(v, "data", "y")));
    // Null and missing both count as not present; only isNull and isMissing tell them apart.
    QVERIFY(!Json::isPresent(Json::at(v, "data", "y")));
    QVERIFY(Json::isPresent(Json::at(v, "data")));
    // Stepping through null is a missing value, not null.
    QVERIFY(Json::at(v, "clan", "name").isUndefined());
}

void TestJson::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("object") << R"({"a":1})"_ba << true;
    QTest::newRow("array") << "[1,2]"_ba << true;
    // A bare scalar is a whole document, and blanks around it are allowed. A second scalar after
    // it, as in "1 2", makes the input invalid.
    QTest::newRow("scalar number") << " 5 "_ba << true;
    QTest::newRow("scalar null") << "null"_ba << true;
    QTest::newRow("scalar string") << "\"s\""_ba << true;
    QTest::newRow("empty") << ""_ba << false;
    QTest::newRow("unterminated object") << "{"_ba << false;
    QTest::newRow("trailing comma") << "[1,]"_ba << false;
    QTest::newRow("two scalars") << "1 2"_ba << false;
    QTest::newRow("html") << "<html></html>"_ba << false;
    QTest::newRow("object then garbage") << R"({"a":1}x)"_ba << false;
}

void TestJson::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    // Starts non-empty so that a successful parse has to clear it; if parse left it untouched, the
    // valid rows would fail below.
    QString error = u"stale"_s;
    const QJsonValue v = Json::parse(bytes, &error);
    QCOMPARE(!v.isUndefined(), valid);
    QCOMPARE(error.isEmpty(), valid);
}

void TestJson::serializeRoundTrip()
{
    // The keys are in alphabetical order and there are no blanks because the comparison is byte
    // for byte, and QJsonObject keeps its keys sorted.
    const QByteArray compact = R"({"a":[1,2.5,"x",null,true],"b":{}})"_ba;
    QCOMPARE(Json::serialize(Json::parse(compact)), compact);
    QCOMPARE(Json::serialize(QJsonValue(5)), "5"_ba);
    QCOMPARE(Json::serialize(QJsonValue(u"s"_s)), "\"s\""_ba);
    QCOMPARE(Json::serialize(QJsonValue(QJsonValue::Null)), "null"_ba);
    QCOMPARE(Json::parse(Json::serialize(QJsonValue(u"ü \"q\""_s))), QJsonValue(u"ü \"q\""_s));
}

void TestJson::fold_data()
{
    QTest::addColumn<QString>("haystack");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("found");
    QTest::newRow("case") << u"Tiger II"_s << u"tiger"_s << true;
    QTest::newRow("diacritics in haystack") << u"Škoda T 25"_s << u"skoda"_s << true;
    QTest::newRow("diacritics in needle") << u"Lowe"_s << u"Löwe"_s << true;
    // One side spells the letter as o plus a combining diaeresis, the other as a single code
    // point; both must fold to the same text.
    QTest::newRow("composed vs decomposed") << u"Lo\u0308we"_s << u"L\u00F6we"_s << true;
    QTest::newRow("capital accented") << u"ÉCOLE"_s << u"ecole"_s << true;
    // As a regular expression 4.8 would match the "4-8" inside T-34-85, so this row shows that the
    // needle is taken literally.
    QTest::newRow("literal dot") << u"T-34-85"_s << u"4.8"_s << false;
    QTest::newRow("literal brackets") << u"[IVL] clan"_s << u"[ivl]"_s << true;
    QTest::newRow("empty needle") << u"anything"_s << QString() << true;
    QTest::newRow("absent") << u"Maus"_s << u"mouse"_s << false;
    QTest::newRow("cyrillic case") << u"ИС-7"_s << u"ис"_s << true;
}

void TestJson::fold()
{
    QFETCH(QString, haystack);
    QFETCH(QString, needle);
    QFETCH(bool, found);
    // Only the haystack is folded beforehand. The needle goes in raw, so containsFolded has to
    // handle its case and accents itself, as the Löwe row needs.
    QCOMPARE(TextFold::containsFolded(TextFold::fold(haystack), needle), found);
}

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
