/*
 * Exercises a settings store kept in an ini file, mostly by writing through one object and reading
 * the same path through another. QTest runs init before each test function and each data row, so a
 * case starts with an empty temporary folder and no settings file. Inner blocks end the writer's
 * life before the final reread, so those values can only come from disk. The last test checks the
 * default path without writing anything.
 */
#include "services/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDefaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void absentKeys();
    void valuesSurviveReload_data();
    void valuesSurviveReload();
    void removeAndInvalidValue();
    void removePersistentDomain();
    void defaultFileInConfigFolder();

private:
    // Only the temporary folder itself exists beforehand, so the store has to create the settings
    // subfolder when it writes. Usable only after init has set m_dir.
    QString file() const { return m_dir->filePath(u"settings/defaults.ini"_s); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDefaults::init()
{
    QStandardPaths::setTestModeEnabled(true);
    // Replacing the pointer destroys the previous QTemporaryDir, which deletes its folder and the
    // old settings file with it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDefaults::absentKeys()
{
    UserDefaults defaults(file());
    QVERIFY(!defaults.contains(UserDefaults::RegionServer));
    QVERIFY(!defaults.objectForKey(UserDefaults::RegionServer).isValid());
    QCOMPARE(defaults.stringForKey(UserDefaults::RegionServer), QString());
    QCOMPARE(defaults.integerForKey(UserDefaults::HullbookCount), 0);
    QVERIFY(!defaults.boolForKey(u"1.0.0.1"_s));
}

void TestDefaults::valuesSurviveReload_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("asString");
    QTest::addColumn<qint64>("asInteger");
    QTest::addColumn<bool>("asBool");
    // Text that is no number reads as 0 and false. QVariant::toBool would give true for "EU", so
    // boolForKey needs a stricter rule.
    QTest::newRow("region") << UserDefaults::RegionServer << QVariant(u"EU"_s) << u"EU"_s
                            << qint64(0) << false;
    QTest::newRow("vehicle total")
        << UserDefaults::HullbookCount << QVariant(qint64(412)) << u"412"_s << qint64(412) << true;
    // A stored 0 must still count as present, unlike an absent key, which also reads as 0.
    QTest::newRow("zero total") << UserDefaults::HullbookCount << QVariant(0) << u"0"_s << qint64(0)
                                << false;
    QTest::newRow("segment as text")
        << UserDefaults::PlayerSegmentIndex << QVariant(u"2"_s) << u"2"_s << qint64(2) << true;
    // Parsing the text "true" as a number gives 0, so integerForKey needs its own case to return
    // 1.
    QTest::newRow("build flag with dots")
        << u"1.0.0.1"_s << QVariant(true) << u"true"_s << qint64(1) << true;
    // Semicolons, equals signs and quotes have a meaning in ini syntax, so this text survives only
    // if it is escaped on writing.
    QTest::newRow("text with separators")
        << UserDefaults::PlayerStats << QVariant(u"all; clan = \"x\""_s) << u"all; clan = \"x\""_s
        << qint64(0) << false;
}

void TestDefaults::valuesSurviveReload()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, asString);
    QFETCH(qint64, asInteger);
    QFETCH(bool, asBool);
    {
        UserDefaults defaults(file());
        defaults.setObject(key, value);
        QVERIFY(defaults.contains(key));
        defaults.synchronize();
    }
    QVERIFY(QFile::exists(file()));
    const UserDefaults reread(file());
    QVERIFY(reread.contains(key));
    QCOMPARE(reread.stringForKey(key), asString);
    QCOMPARE(reread.integerForKey(key), asInteger);
    QCOMPARE(reread.boolForKey(key), asBool);
}

void TestDefaults::removeAndInvalidValue()
{
    UserDefaults defaults(file());
    defaults.setObject(UserDefaults::RegionServer, u"RU"_s);
    defaults.setObject(UserDefaults::PlayerStats, u"all"_s);
    defaults.removeObjectForKey(UserDefaults::RegionServer);
    defaults.setObject(UserDefaults::PlayerStats, QVariant()); // no value: removed
    QVERIFY(!defaults.contains(UserDefaults::RegionServer));
    QVERIFY(!defaults.contains(UserDefaults::PlayerStats));
}

void TestDefaults::removePersistentDomain()
{
    {
        UserDefaults defaults(file());
        for (const QString &key :
             {UserDefaults::RegionServer, UserDefaults::HullbookCount,
              UserDefaults::PlayerSegmentIndex, UserDefaults::PlayerStats, u"1.0.0.1"_s})
            defaults.setObject(key, u"1"_s);
        // Puts the five keys on disk first. Without this, the check through other would pass even
        // if the wipe never touched the file.
        defaults.synchronize();

        defaults.removePersistentDomain();
        QVERIFY(!defaults.contains(UserDefaults::RegionServer));
        QVERIFY(!defaults.contains(u"1.0.0.1"_s));
        // The wipe is on disk at once, without a separate synchronize.
        const UserDefaults other(file());
        QVERIFY(!other.contains(UserDefaults::HullbookCount));

        // The object stays usable after a wipe, and a later write must not bring the old keys
        // back.
        defaults.setObject(u"1.0.0.1"_s, true);
        defaults.synchronize();
    }
    const UserDefaults reread(file());
    QVERIFY(reread.boolForKey(u"1.0.0.1"_s));
    QVERIFY(!reread.contains(UserDefaults::RegionServer));
    QVERIFY(!reread.contains(UserDefaults::PlayerStats));
}

void TestDefaults::defaultFileInConfigFolder()
{
    const UserDefaults defaults;
    QCOMPARE(defaults.filePath(),
             QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                 .filePath(u"ironvale.ini"_s));
}

QTEST_GUILESS_MAIN(TestDefaults)
#include "tst_defaults.moc"
