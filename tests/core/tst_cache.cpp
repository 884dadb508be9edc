/*
 * Holds DataCache to its promises: JSON documents survive the trip through CBOR files, bytes that
 * JSON cannot express are refused, and background writes finish in order. init() gives each test a
 * fresh temporary folder in m_dir, so the tests share no files. Saves run in the background, so a
 * test calls waitForWrites() before it looks at the disk and then sendPostedEvents() before it
 * looks at a completion callback. Tests with many inputs take their rows from the slot of the same
 * name ending in _data. Decoded documents also go through verifyLookups(), since equality alone
 * does not show that members can be found.
 */
#include "cache/DataCache.h"
#include "json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamWriter>
#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

class TestCache : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void builtObjectRoundTrip();
    void otherShapesStillRead_data();
    void otherShapesStillRead();
    void storedFileStillOpens();
    void missingFile();
    void corruptFile_data();
    void corruptFile();
    void writtenCallback();
    void writtenCallbackSkippedWhenContextGone();
    void failedWriteIsReported();
    void laterWriteWins();
    void pendingWritesFinishBeforeDestruction();
    void finishWritesKeepsEveryPromise();
    void purgeRemovesOnlyDatFiles();
    void removeOne();
    void unsafeNamesStayInFolder();
    void defaultFolderIsAppData();

private:
    static void writeRaw(const QString &path, const QByteArray &bytes);
    static void verifyLookups(const QJsonValue &read, const QJsonValue &expected);
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and each data row, so a row does not see files left
// by the one before it. Test mode moves the standard locations away from the user's real ones,
// which matters for the test that builds a DataCache without a folder.
void TestCache::init()
{
    QStandardPaths::setTestModeEnabled(true);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Puts bytes on disk without going through DataCache, so that tests can plant content it would not
// write. The file is closed, and so flushed, when it goes out of scope. A failed check here
// returns from this helper only; the calling test runs on, though it is already marked as failed.
void TestCache::writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every member found by name and in the same order, all the way down: a
// decoded object must answer lookups like one built by the JSON parser.
void TestCache::verifyLookups(const QJsonValue &read, const QJsonValue &expected)
{
    QCOMPARE(read.type(), expected.type());
    if (expected.isObject()) {
        const QJsonObject object = read.toObject();
        const QJsonObject want = expected.toObject();
        // Compares the order as well as the names. keys() walks the stored order, while contains()
        // and value() search by comparison, so a decoder that stored members in the wrong order
        // could list a key and still not find it.
        QCOMPARE(object.keys(), want.keys());
        for (auto it = want.begin(); it != want.end(); ++it) {
            QVERIFY2(object.contains(it.key()), qPrintable(it.key()));
            verifyLookups(object.value(it.key()), it.value());
        }
        QVERIFY(!object.contains(u"no such member"_s));
    } else if (expected.isArray()) {
        const QJsonArray array = read.toArray();
        QCOMPARE(array.size(), expected.toArray().size());
        for (qsizetype i = 0; i < array.size(); ++i)
            verifyLookups(array.at(i), expected.toArray().at(i));
    } else {
        QCOMPARE(read, expected);
    }
}

void TestCache::roundTrip_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("catalogue object")
        << R"({"1":{"name":"T-34","tier":5,"is_premium":false,"price":0.38,"crew":null},
              "2":{"name":"Löwe","tier":8,"is_premium":true,"images":{"small":"http://x/a.png"}}})"_ba;
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold: by way of a
    // double it would come back as 9007199254740992. The row passes only if integers are kept as
    // integers.
    QTest::newRow("achievement list with numbers")
        << R"([{"order":1,"section_order":2,"weight":-0.5,"options":[1,2,3]},{"order":9007199254740993}])"_ba;
    QTest::newRow("keys beyond ASCII, in the order objects keep them")
        << R"({"zeta":1,"Äpfel":{"ß":"Straße"},"€":[3],"😀":"face","\uFFFD":5,"":6,"Zeta":7})"_ba;
    QTest::newRow("empty object") << "{}"_ba;
    QTest::newRow("empty array") << "[]"_ba;
    QTest::newRow("nested empties and null") << R"({"a":[],"b":{},"c":null,"d":[null,[null]]})"_ba;
    QTest::newRow("string") << R"("plain text")"_ba;
    QTest::newRow("integer") << "42"_ba;
    // CBOR stores a negative number n as -1 - n, so -1 is stored as 0 and -7 as 6; a slip by one
    // in either direction shows up here, also at the far ends of the signed 64-bit range.
    QTest::newRow("negative integers") << "[-1,-7,-9223372036854775807,9223372036854775807,0]"_ba;
    QTest::newRow("double") << "2.5e-7"_ba;
    QTest::newRow("true") << "true"_ba;
    QTest::newRow("false") << "false"_ba;
    QTest::newRow("null") << "null"_ba;
}

void TestCache::roundTrip()
{
    QFETCH(QByteArray, json);
    const QJsonValue document = Json::parse(json);
    QVERIFY(!document.isUndefined());

    DataCache cache(m_dir->path());
    cache.save(DataCache::Achievements, document);
    // save() only queues the write. Without this wait the file might not be there yet when
    // exists() and load() look for it.
    cache.waitForWrites();
    QVERIFY(cache.exists(DataCache::Achievements));

    const DataCache::ReadResult read = cache.load(DataCache::Achievements);
    QVERIFY(read.ok());
    QCOMPARE(read.document, document);
    // Same kinds and the same decimal texts: integers stay integers.
    QCOMPARE(Json::serialize(read.document), Json::serialize(document));
    QCOMPARE(DataCache::decode(DataCache::encode(document)), std::optional<QJsonValue>(document));
    verifyLookups(read.document, document);
}

// Objects built member by member order keys beyond ASCII by UTF-16 code unit,
// parsed ones by code point; both come back as they went in.
void TestCache::builtObjectRoundTrip()
{
    QJsonObject built;
    // The value is the key's length in UTF-16 units: 2 for the emoji, 1 for U+FFFD, then 4, 5 and
    // 0. The emoji starts with the unit 0xD83D, below 0xFFFD, so by code unit it sorts before
    // U+FFFD; by code point 0x1F600 sorts after it. This pair catches a decoder that assumes one
    // order.
    for (const QString &key : {u"😀"_s, u"\uFFFD"_s, u"zeta"_s, u"Äpfel"_s, QString()})
        built.insert(key, key.size());
    built.insert(u"inner"_s, QJsonObject{{u"😀"_s, 1}, {u"\uFFFD"_s, 2}});
    const std::optional<QJsonValue> read = DataCache::decode(DataCache::encode(built));
    QVERIFY(read.has_value());
    QCOMPARE(*read, QJsonValue(built));
    verifyLookups(*read, built);
}

// Valid CBOR of JSON kinds that our writer does not produce still reads, with
// the content a JSON object would hold (a repeated key keeps its last value).
void TestCache::otherShapesStillRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("json");
    const auto written = [](const std::function<void(QCborStreamWriter &)> &write) {
        QByteArray bytes;
        QCborStreamWriter writer(&bytes);
        write(writer);
        return bytes;
    };
    QTest::newRow("lengths not given")
        << written([](QCborStreamWriter &w) {
               w.startMap();
               w.append(u"list"_s);
               w.startArray();
               w.append(1);
               w.append(u"two"_s);
               w.endArray();
               w.endMap();
           })
        << R"({"list":[1,"two"]})"_ba;
    // 0x7f opens a text of unknown length, 0x62 and 0x61 head chunks of two bytes and one byte,
    // and 0xff ends it. The literals are split because a hex escape would run on into the letters
    // a, b and c, which are hex digits themselves.
    QTest::newRow("text in chunks") << "\x7f\x62" "ab\x61" "c\xff"_ba << R"("abc")"_ba;
    // QCborMap keeps insertion order, so b is written before a and y before x; the decoder has to
    // put them in order before lookups work.
    QTest::newRow("keys out of order")
        << QCborValue(QCborMap{{u"b"_s, 1}, {u"a"_s, QCborMap{{u"y"_s, 2}, {u"x"_s, 3}}}}).toCbor()
        << R"({"a":{"x":3,"y":2},"b":1})"_ba;
    QTest::newRow("repeated key")
        << written([](QCborStreamWriter &w) {
               w.startMap(3);
               w.append(u"a"_s);
               w.append(1);
               w.append(u"b"_s);
               w.append(2);
               w.append(u"a"_s);
               w.append(3);
               w.endMap();
           })
        << R"({"a":3,"b":2})"_ba;
    QTest::newRow("half and single floats")
        << written([](QCborStreamWriter &w) {
               w.startArray(2);
               w.append(qfloat16(1.5f));
               w.append(0.25f);
               w.endArray();
           })
        << "[1.5,0.25]"_ba;
    // QCborNegativeInteger takes the absolute value, so the two entries are plus and minus (2^64 -
    // 1). Neither fits a qint64, which leaves QJsonValue only a double, and that rounds them to
    // plus and minus 2^64.
    QTest::newRow("integers beyond 64 bits")
        << written([](QCborStreamWriter &w) {
               w.startArray(2);
               w.append(std::numeric_limits<quint64>::max());
               w.append(QCborNegativeInteger(std::numeric_limits<quint64>::max()));
               w.endArray();
           })
        << "[18446744073709551615,-18446744073709551615]"_ba;
}

void TestCache::otherShapesStillRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, json);
    const QJsonValue expected = Json::parse(json);
    QVERIFY(!expected.isUndefined());
    const std::optional<QJsonValue> read = DataCache::decode(bytes);
    QVERIFY(read.has_value());
    QCOMPARE(*read, expected);
    verifyLookups(*read, expected);
}

// A catalogue stored by an earlier build (tests/data/cache/hullbook.dat holds
// tests/data/catalogue/vehicles.json) still opens, unchanged.
void TestCache::storedFileStillOpens()
{
    const QString data = qEnvironmentVariable("IRONVALE_TEST_DATA");
    QFile text(data + u"/catalogue/vehicles.json"_s);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QJsonValue expected = Json::parse(text.readAll());
    QVERIFY(expected.isObject());

    DataCache cache(m_dir->path());
    QVERIFY(QFile::copy(data + u"/cache/hullbook.dat"_s, cache.path(DataCache::Hullbook)));
    const DataCache::ReadResult read = cache.load(DataCache::Hullbook);
    QVERIFY(read.ok());
    QCOMPARE(read.document, expected);
    verifyLookups(read.document, expected);
    QCOMPARE(read.document[u"2"_s][u"name"_s].toString(), u"Tiger I"_s);
}

void TestCache::missingFile()
{
    DataCache cache(m_dir->path());
    const DataCache::ReadResult read = cache.load(DataCache::News);
    QCOMPARE(read.status, DataCache::ReadStatus::NoFile);
    QVERIFY(read.document.isUndefined());
    QVERIFY(!cache.exists(DataCache::News));
}

// Each row must give Invalid. Some are broken CBOR; others, such as byte strings, tags and integer
// keys, are well-formed but have no JSON counterpart. Qt's own conversion to JSON would turn a
// byte string into base64 text and the key 1 into "1", so it is too lenient for these.
void TestCache::corruptFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = DataCache::encode(Json::parse(R"({"a":[1,2,3],"b":"text"})"_ba));
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("truncated") << good.left(good.size() - 3);
    // The two added bytes are complete CBOR integers, 1 and 2. The document before them decodes,
    // so the decoder must also check that it has used up the input.
    QTest::newRow("garbage after the document") << good + "\x01\x02"_ba;
    // Read as CBOR, the opening brace 0x7b heads a text whose length is in the next eight bytes,
    // here the characters from the first quote to the n of "written": a length far beyond the
    // file.
    QTest::newRow("not CBOR at all") << "{\"written\":\"as JSON text\"}"_ba;
    QTest::newRow("lone break byte") << "\xff"_ba;
    QTest::newRow("byte string") << QCborValue(QByteArray("raw")).toCbor();
    QTest::newRow("byte string deep inside")
        << QCborValue(QCborMap{{u"a"_s, QCborArray{1, QCborValue(QByteArray("x"))}}}).toCbor();
    QTest::newRow("tag")
        << QCborValue(QCborKnownTags::DateTimeString, u"2020-01-01T00:00:00Z"_s).toCbor();
    QTest::newRow("undefined") << QCborValue(QCborValue::Undefined).toCbor();
    QTest::newRow("simple type") << QCborValue(QCborSimpleType(40)).toCbor();
    QTest::newRow("integer map key") << QCborValue(QCborMap{{1, u"x"_s}}).toCbor();
    // 0x81 is an array of one element, so this is 100000 arrays inside each other around the
    // number 0. It is well-formed, but a decoder that recursed without a depth limit could exhaust
    // the stack.
    QTest::newRow("nested beyond reason") << QByteArray(100000, '\x81') + '\x00';
    QTest::newRow("not a number") << QCborValue(qQNaN()).toCbor();
    QTest::newRow("infinite half float") << "\x81\xf9\x7c\x00"_ba;
    QTest::newRow("text that is not UTF-8") << "\x82\x01\x63" "a\xff" "b"_ba;
    QTest::newRow("key that is not UTF-8") << "\xa1\x62\xc3\x28\x01"_ba;
    QTest::newRow("more members than bytes") << "\x9a\xff\xff\xff\xff\x00"_ba;
    QTest::newRow("map ending after a key") << "\xa1\x61k"_ba;
}

void TestCache::corruptFile()
{
    QFETCH(QByteArray, bytes);
    DataCache cache(m_dir->path());
    writeRaw(cache.path(DataCache::Forum), bytes);

    // Has to be set up before load(). It hides the expected message and also demands it: if load()
    // logs nothing that matches, the test fails.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(u"^archivedDataWithRootObject: .+"_s));
    const DataCache::ReadResult read = cache.load(DataCache::Forum);
    QCOMPARE(read.status, DataCache::ReadStatus::Invalid);
    QVERIFY(read.document.isUndefined());
    QVERIFY(!DataCache::decode(bytes).has_value());
    // The bad file is left alone; the next write replaces it.
    QVERIFY(cache.exists(DataCache::Forum));
    cache.save(DataCache::Forum, QJsonArray{1});
    cache.waitForWrites();
    QVERIFY(cache.load(DataCache::Forum).ok());
}

void TestCache::writtenCallback()
{
    DataCache cache(m_dir->path());
    QObject context;
    QList<bool> results;
    cache.save(DataCache::Guides, QJsonObject{{u"x"_s, 1}}, &context,
               [&results](bool ok) { results.append(ok); });
    cache.waitForWrites();
    // Delivered through the event loop of the context's thread, not on the writer.
    QVERIFY(results.isEmpty());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(results, QList<bool>{true});
    QVERIFY(cache.exists(DataCache::Guides));
}

void TestCache::writtenCallbackSkippedWhenContextGone()
{
    DataCache cache(m_dir->path());
    auto context = std::make_unique<QObject>();
    bool called = false;
    cache.save(DataCache::Guides, QJsonObject{}, context.get(), [&called](bool) { called = true; });
    cache.waitForWrites();
    // The context dies after the write has finished and before its completion is delivered.
    // Waiting first fixes that order; otherwise the test would not know which of the two moments
    // it was testing.
    context.reset();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!called);
    QVERIFY(cache.exists(DataCache::Guides)); // the write itself still happened
}

void TestCache::failedWriteIsReported()
{
    DataCache cache(m_dir->path());
    // A folder in the way of the file: the write fails and leaves it as it was.
    QVERIFY(QDir(m_dir->path()).mkdir(DataCache::News));
    QObject context;
    std::optional<bool> result;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"writing .* failed"_s));
    cache.save(DataCache::News, QJsonArray{1, 2}, &context, [&result](bool ok) { result = ok; });
    cache.waitForWrites();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(result, std::optional<bool>(false));
    QVERIFY(QFileInfo(cache.path(DataCache::News)).isDir());
    QCOMPARE(cache.load(DataCache::News).status, DataCache::ReadStatus::NoFile);
}

void TestCache::laterWriteWins()
{
    DataCache cache(m_dir->path());
    for (int i = 0; i < 20; ++i)
        cache.save(DataCache::Hullbook, QJsonObject{{u"n"_s, i}});
    cache.waitForWrites();
    QCOMPARE(Json::at(cache.load(DataCache::Hullbook).document, "n"), QJsonValue(19));
    // Atomic replacement leaves no temporary files behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{DataCache::Hullbook});
}

void TestCache::pendingWritesFinishBeforeDestruction()
{
    const QJsonObject record{{u"tank_id"_s, 1}, {u"wiki"_s, QJsonValue::Null}};
    {
        // The folder and its parents do not exist, so they have to be created on the way. The
        // block ends with writes possibly still pending, and the destructor must finish them.
        DataCache cache(m_dir->filePath(u"not/yet/there"_s));
        for (int i = 0; i < 10; ++i)
            cache.save(DataCache::vehicleFile(QString::number(i)), record);
    }
    DataCache reader(m_dir->filePath(u"not/yet/there"_s));
    for (int i = 0; i < 10; ++i) {
        const auto read = reader.load(QString::number(i) + u"top.dat"_s);
        QVERIFY(read.ok());
        QCOMPARE(read.document, QJsonValue(record));
    }
}

void TestCache::finishWritesKeepsEveryPromise()
{
    // The way out: no event loop will run again. What the writes promised (a
    // count stored once the file is in place, a second write issued by the
    // first one's completion) is done all the same; a gone context still is not called.
    DataCache cache(m_dir->path());
    QObject screen;
    auto closed = std::make_unique<QObject>();
    QStringList done;
    // With no context the callback is tied to no object's lifetime, and finishWrites() must run
    // it. It issues another save() while finishWrites() is at work, so that function has to go on
    // until the new write and its callback are done too.
    cache.save(DataCache::Hullbook, QJsonObject{{u"1"_s, 1}}, nullptr, [&](bool ok) {
        done << u"count stored: %1"_s.arg(ok);
        cache.save(DataCache::vehicleFile(u"1"_s), QJsonObject{}, &screen,
                   [&](bool ok) { done << u"chained: %1"_s.arg(ok); });
    });
    cache.save(DataCache::News, QJsonArray{}, closed.get(), [&](bool) { done << u"closed"_s; });
    closed.reset();

    cache.finishWrites();
    QCOMPARE(done, (QStringList{u"count stored: 1"_s, u"chained: 1"_s}));
    QVERIFY(cache.exists(DataCache::vehicleFile(u"1"_s)));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(done.size(), 2); // nothing left over to run twice
}

void TestCache::purgeRemovesOnlyDatFiles()
{
    DataCache cache(m_dir->path());
    // ".dat" is a hidden name made of the suffix alone. The kept names show the limits of the
    // match: the suffix must be at the end, in lower case and with its dot.
    const QStringList removed{DataCache::Hullbook,
                              DataCache::Guides,
                              DataCache::Achievements,
                              DataCache::Forum,
                              DataCache::News,
                              DataCache::vehicleFile(u"3329"_s),
                              u".dat"_s};
    const QStringList kept{u"notes.txt"_s, u"hullbook.dat.bak"_s, u"UPPER.DAT"_s, u"dat"_s};
    for (const QString &name : removed + kept)
        writeRaw(cache.path(name), "x");
    QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(u"folder.dat"_s));
    QVERIFY(dir.mkdir(u"sub"_s));
    writeRaw(dir.filePath(u"sub/inner.dat"_s), "x");

    cache.purge();

    QStringList expectedFiles = kept;
    expectedFiles.sort();
    QStringList actualFiles = dir.entryList(QDir::Files | QDir::Hidden);
    actualFiles.sort();
    QCOMPARE(actualFiles, expectedFiles);
    QVERIFY(QFileInfo(dir.filePath(u"folder.dat"_s)).isDir());
    QVERIFY(QFile::exists(dir.filePath(u"sub/inner.dat"_s))); // not recursive

    DataCache nowhere(m_dir->filePath(u"absent"_s));
    nowhere.purge(); // a missing folder is not an error
}

void TestCache::removeOne()
{
    DataCache cache(m_dir->path());
    cache.save(DataCache::Guides, QJsonArray{});
    cache.save(DataCache::News, QJsonArray{});
    cache.waitForWrites();
    cache.remove(DataCache::Guides);
    cache.remove(DataCache::Guides); // already gone: ignored
    QVERIFY(!cache.exists(DataCache::Guides));
    QVERIFY(cache.exists(DataCache::News));
}

void TestCache::unsafeNamesStayInFolder()
{
    const QString folder = m_dir->filePath(u"cache"_s);
    DataCache cache(folder);
    writeRaw(m_dir->filePath(u"outside.dat"_s), DataCache::encode(QJsonArray{1}));

    QCOMPARE(DataCache::vehicleFile(u"../outside"_s), u"../outsidetop.dat"_s);
    // One name that climbs out, one with a subfolder, the parent folder itself and the empty name.
    // load() answers NoFile for them, as for a file that is not there.
    for (const QString &name : {u"../outside.dat"_s, u"sub/x.dat"_s, u".."_s, QString()}) {
        QVERIFY2(!DataCache::isSafeFileName(name), qPrintable(name));
        QCOMPARE(cache.load(name).status, DataCache::ReadStatus::NoFile);
        QVERIFY(!cache.exists(name));
    }
    cache.remove(u"../outside.dat"_s);
    QVERIFY(QFile::exists(m_dir->filePath(u"outside.dat"_s)));

    std::optional<bool> result;
    QObject context;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"not writing cache file"_s));
    cache.save(u"../escaped.dat"_s, QJsonArray{}, &context, [&result](bool ok) { result = ok; });
    cache.waitForWrites();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(result, std::optional<bool>(false));
    QVERIFY(!QFile::exists(m_dir->filePath(u"escaped.dat"_s)));
    QVERIFY(DataCache::isSafeFileName(DataCache::vehicleFile(u"3329"_s)));
}

void TestCache::defaultFolderIsAppData()
{
    // init() has turned test mode on, so both sides of the comparison name the test location
    // rather than the user's folder.
    DataCache cache;
    QCOMPARE(cache.directory(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QVERIFY(cache.directory() !=
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(cache.path(DataCache::Hullbook), QDir(cache.directory()).filePath(u"hullbook.dat"_s));
}

QTEST_GUILESS_MAIN(TestCache)
#include "tst_cache.moc"
