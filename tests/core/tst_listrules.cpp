/*
 * Checks the row tint, the exact name match and the guard against late answers. The first two are
 * plain calls fed from tables, while LatestRequest is an object whose tokens lose their validity
 * as soon as next() or supersede() is called.
 */
#include "lists/LatestRequest.h"
#include "lists/ListRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestListRules : public QObject
{
    Q_OBJECT

private slots:
    void rowTint_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("5") << 5 << true;
    }
    void rowTint()
    {
        QFETCH(int, row);
        QFETCH(bool, tinted);
        const QColor c = ListRules::rowTint(row);
        if (!tinted) {
            // An untinted row is recognised by zero alpha alone; its colour channels are left
            // unchecked.
            QCOMPARE(c.alpha(), 0);
            return;
        }
        QCOMPARE(c.red(), 207);
        QCOMPARE(c.green(), 226);
        QCOMPARE(c.blue(), 243);
        // The tolerance allows for alpha kept in whole steps: 26 of 255 is about 0.102, not
        // exactly 0.1.
        QVERIFY(qAbs(c.alphaF() - 0.1) < 0.01);
    }

    void exactMatch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("match");
        QTest::newRow("case-blind") << u"PlayerOne"_s << u"playerone"_s << true;
        QTest::newRow("longer name") << u"PlayerOne2"_s << u"playerone"_s << false;
        QTest::newRow("no name") << QString() << u"playerone"_s << false;
        // An empty search matches no name here, unlike a substring search, where empty text is
        // found everywhere.
        QTest::newRow("empty search") << u"PlayerOne"_s << QString() << false;
        QTest::newRow("cyrillic") << u"Танкист"_s << u"ТАНКИСТ"_s << true;
    }
    void exactMatch()
    {
        QFETCH(QString, name);
        QFETCH(QString, search);
        QFETCH(bool, match);
        QCOMPARE(ListRules::isExactMatch(name, search), match);
    }

    void latestRequest()
    {
        LatestRequest latest;
        const auto a = latest.next();
        const auto b = latest.next();
        QVERIFY(!latest.isCurrent(a)); // the answer to "a" arrives after "ab" was sent
        QVERIFY(latest.isCurrent(b));
        latest.supersede(); // Cancel
        QVERIFY(!latest.isCurrent(b));
    }
};

QTEST_APPLESS_MAIN(TestListRules)
#include "tst_listrules.moc"
