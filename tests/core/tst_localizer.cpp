#include "services/Localizer.h"

#include "TestTranslations.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestLocalizer : public QObject
{
    Q_OBJECT

private slots:
    void withoutTableEveryLiteralStandsForItself_data();
    void withoutTableEveryLiteralStandsForItself();
    void bundledRussianTable_data();
    void bundledRussianTable();
    void unknownLanguageKeepsCurrentTable();
    void countsTakeTheirForm_data();
    void countsTakeTheirForm();
    void tableFromMemoryAndClear();
    void brokenTableIsRefused();
};

void TestLocalizer::withoutTableEveryLiteralStandsForItself_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("word") << u"Error"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks kept") << u"  North American Server"_s;
    QTest::newRow("address") << u"https://api.ironvale.com"_s;
    QTest::newRow("non-latin") << u"Меню"_s;
}

void TestLocalizer::withoutTableEveryLiteralStandsForItself()
{
    QFETCH(QString, key);
    // A new object for each row, with nothing loaded, so no table from an earlier row can affect
    // the lookup.
    Localizer localizer;
    QCOMPARE(localizer.localizedText(key), key);
    QVERIFY(localizer.language().isEmpty());
}

void TestLocalizer::bundledRussianTable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("entry") << u"Menu"_s << u"Меню"_s;
    QTest::newRow("alert title") << u"Error"_s << u"Ошибка"_s;
    QTest::newRow("alert message") << u"Can not load data"_s << u"Не удалось загрузить данные"_s;
    // The language code is itself a translatable entry, so looking up "en" tells which language
    // the table is for.
    QTest::newRow("language code") << u"en"_s << u"ru"_s;
    QTest::newRow("leading blank kept") << u" members"_s << u" участников"_s;
    QTest::newRow("no entry") << u"Some text nobody translated"_s
                              << u"Some text nobody translated"_s;
    QTest::newRow("hosts are not in the table") << u"https://api.ironvale.com"_s
                                                << u"https://api.ironvale.com"_s;
    QTest::newRow("keys are not in the table") << u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s
                                               << u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s;
}

void TestLocalizer::bundledRussianTable()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    Localizer localizer;
    QVERIFY(localizer.loadLanguage(u"ru"_s));
    QCOMPARE(localizer.language(), u"ru"_s);
    QCOMPARE(localizer.localizedText(key), expected);
}

void TestLocalizer::countsTakeTheirForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en 1") << QString() << qint64(1) << u"1 battle"_s;
    QTest::newRow("en 0") << QString() << qint64(0) << u"0 battles"_s;
    QTest::newRow("en 2") << QString() << qint64(2) << u"2 battles"_s;
    QTest::newRow("ru 1") << u"ru"_s << qint64(1) << u"1 бой"_s;
    QTest::newRow("ru 3") << u"ru"_s << qint64(3) << u"3 боя"_s;
    QTest::newRow("ru 5") << u"ru"_s << qint64(5) << u"5 боёв"_s;
    QTest::newRow("ru 11") << u"ru"_s << qint64(11) << u"11 боёв"_s;
    QTest::newRow("ru 21") << u"ru"_s << qint64(21) << u"21 бой"_s;
    QTest::newRow("ru 112") << u"ru"_s << qint64(112) << u"112 боёв"_s;
    QTest::newRow("ru past an int") << u"ru"_s << qint64(10000000001) << u"10000000001 бой"_s;
}

void TestLocalizer::countsTakeTheirForm()
{
    QFETCH(QString, language);
    QFETCH(qint64, n);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale::c());
    Localizer localizer;
    if (!language.isEmpty())
        QVERIFY(localizer.loadLanguage(language));
    QCOMPARE(localizer.localizedPlural(u"%n battle"_s, u"%n battles"_s, n), expected);
    QVERIFY(localizer.untranslated().isEmpty());
}

void TestLocalizer::unknownLanguageKeepsCurrentTable()
{
    Localizer localizer;
    // An unknown code and an empty one are both refused; with no earlier table, lookups still
    // return the key.
    QVERIFY(!localizer.loadLanguage(u"xx"_s));
    QVERIFY(!localizer.loadLanguage(QString()));
    QCOMPARE(localizer.localizedText(u"Menu"_s), u"Menu"_s);

    QVERIFY(localizer.loadLanguage(u"ru"_s));
    QVERIFY(!localizer.loadLanguage(u"xx"_s));
    QCOMPARE(localizer.language(), u"ru"_s);
    QCOMPARE(localizer.localizedText(u"Menu"_s), u"Меню"_s);
}

void TestLocalizer::tableFromMemoryAndClear()
{
    QString error;
    // An empty result means the compilation failed, and error then serves as the failure text. The
    // second entry holds an ampersand, angle brackets and quotes, which must come through
    // unescaped.
    const QByteArray qm = TestTranslations::compile(
        {{u"Dismiss"_s, u"Schließen"_s}, {u"a & <b>"_s, u"\"quoted\""_s}}, &error);
    QVERIFY2(!qm.isEmpty(), qPrintable(error));

    Localizer localizer;
    QVERIFY(localizer.loadData(qm));
    QCOMPARE(localizer.localizedText(u"Dismiss"_s), u"Schließen"_s);
    QCOMPARE(localizer.localizedText(u"a & <b>"_s), u"\"quoted\""_s);
    // The table in memory has no entry for this word, so the key comes back even while a table is
    // loaded.
    QCOMPARE(localizer.localizedText(u"Error"_s), u"Error"_s);

    localizer.clear();
    QVERIFY(localizer.language().isEmpty());
    QCOMPARE(localizer.localizedText(u"Dismiss"_s), u"Dismiss"_s);
}

void TestLocalizer::brokenTableIsRefused()
{
    Localizer localizer;
    QVERIFY(localizer.loadLanguage(u"ru"_s));
    // Has to be registered before the call that warns. It keeps the expected warning out of the
    // log and also fails the test if no matching message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Localizer: "_s));
    QVERIFY(!localizer.loadData(QByteArrayLiteral("not a table")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Localizer: can not load"_s));
    QVERIFY(!localizer.loadFile(u"/nonexistent/table.qm"_s));
    // The table loaded before stays in use.
    QCOMPARE(localizer.localizedText(u"Menu"_s), u"Меню"_s);
}

QTEST_GUILESS_MAIN(TestLocalizer)
#include "tst_localizer.moc"
