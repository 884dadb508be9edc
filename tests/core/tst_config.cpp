#include "services/Config.h"
#include "services/Profile.h"

#include "LogCapture.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using Environment = QHash<QString, QString>;
// The alias is needed because a macro would take the comma in QHash<QString, QString> for the
// start of a second argument. The declaration lets the type travel in test data columns.
Q_DECLARE_METATYPE(Environment)

namespace {

const QString naKey = u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s;
const QString euKey = u"f9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4"_s;
const QString ruKey = u"0123abcd4567ef890123abcd4567ef89"_s;

} // namespace

class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults_data();
    void defaults();
    void layering_data();
    void layering();
    void backendPointsEveryAddressAtOneServer();
    void environmentNames_data();
    void environmentNames();
    void configFile();
    void badCommandLines_data();
    void badCommandLines();
    void runOptions();
    void demoBackendServesTheRun_data();
    void demoBackendServesTheRun();
    void profileKeepsEverythingInItsFolder();
    void readmeNamesTheConfigFileRead();
    void secretsNeverShown();

private:
    QString writeFile(const QByteArray &contents);
    QTemporaryDir m_dir;
    int m_files = 0;
};

// Runs once, before the first test and its data function, so writeFile() already has a folder when
// a data row calls it. Test mode must be on before defaultConfigFile() is asked for a path;
// otherwise the remove() below could delete the user's own settings file.
void TestConfig::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // No stray ironvale.conf of an earlier run may take part.
    QFile::remove(Config::defaultConfigFile());
}

// Returns the path of a new file, conf1.conf, conf2.conf and so on, or an empty string if it could
// not be written in full. It does without QVERIFY, which returns no value and so does not fit a
// function with a result.
QString TestConfig::writeFile(const QByteArray &contents)
{
    const QString path = m_dir.filePath(u"conf%1.conf"_s.arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return {};
    return path;
}

void TestConfig::defaults_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("key");
    QTest::newRow("NA") << u"NA"_s << naKey;
    QTest::newRow("EU") << u"EU"_s << euKey;
    QTest::newRow("RU") << u"RU"_s << ruKey;
    QTest::newRow("ASIA shares the NA key") << u"ASIA"_s << naKey;
}

void TestConfig::defaults()
{
    QFETCH(QString, region);
    QFETCH(QString, key);
    const Config config;
    QCOMPARE(config.apiKey(region), key);
    const QUrl host(config.apiHost(region));
    QCOMPARE(host.scheme(), u"https"_s);
    QVERIFY(!host.host().isEmpty());
    QVERIFY(host.path().isEmpty()); // scheme and host, no path
    QVERIFY(config.value(Config::ContentBase).endsWith(u"/api/IVL/"_s));
    QCOMPARE(config.value(Config::StoreSeller), u"QORMIAN"_s);
    QCOMPARE(Config::apiHostKey(region), u"api."_s + region.toLower() + u".host"_s);
}

void TestConfig::layering_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const QByteArray file = "# comment\n; another\n\napi.eu.host = https://file.example\n"
                            "web.blog=\"https://blog.file.example/\"\n";
    const Environment env{{u"IRONVALE_API_EU_HOST"_s, u"https://env.example"_s},
                          {u"IRONVALE_WEB_BLOG"_s, u"https://blog.env.example/"_s}};

    // The rows for api.eu.host add one layer at a time. The value goes from the built-in address
    // to that of the file, the environment, the backend and finally --set, while the lower layers
    // stay in place, so each row shows the newest layer winning over the others.
    QTest::newRow("default") << QByteArray() << Environment() << QStringList() << u"api.eu.host"_s
                             << u"https://api.ironvale.eu"_s;
    QTest::newRow("file over default") << file << Environment() << QStringList()
                                       << u"api.eu.host"_s << u"https://file.example"_s;
    QTest::newRow("quotes stripped") << file << Environment() << QStringList() << u"web.blog"_s
                                     << u"https://blog.file.example/"_s;
    QTest::newRow("environment over file") << file << env << QStringList() << u"api.eu.host"_s
                                           << u"https://env.example"_s;
    QTest::newRow("backend over environment")
        << file << env << QStringList{u"--backend"_s, u"http://127.0.0.1:8123"_s} << u"api.eu.host"_s
        << u"http://127.0.0.1:8123"_s;
    // --set stands before --backend here and still wins: between the two kinds of option only
    // their rank counts, not their position. Among several --set options for one name the later
    // wins, as the next row shows.
    QTest::newRow("set over backend")
        << file << env
        << QStringList{u"--set"_s, u"api.eu.host=https://set.example"_s, u"--backend"_s,
                       u"http://127.0.0.1:8123"_s}
        << u"api.eu.host"_s << u"https://set.example"_s;
    QTest::newRow("last set wins")
        << QByteArray() << Environment()
        << QStringList{u"--set"_s, u"web.blog=https://a.example/"_s, u"--set"_s,
                       u"web.blog=https://b.example/"_s}
        << u"web.blog"_s << u"https://b.example/"_s;
    QTest::newRow("set value may hold '='")
        << QByteArray() << Environment()
        << QStringList{u"--set"_s, u"web.blog=https://x.example/?a=b"_s} << u"web.blog"_s
        << u"https://x.example/?a=b"_s;
    QTest::newRow("keys follow the layers too")
        << QByteArray("api.na.key = 11111111111111111111111111111111\n")
        << Environment{{u"IRONVALE_API_NA_KEY"_s, u"22222222222222222222222222222222"_s}}
        << QStringList() << u"api.na.key"_s << u"22222222222222222222222222222222"_s;
    QTest::newRow("backend keeps keys")
        << QByteArray() << Environment() << QStringList{u"--backend"_s, u"http://127.0.0.1:1"_s}
        << u"api.ru.key"_s << ruKey;
}

void TestConfig::layering()
{
    QFETCH(QByteArray, file);
    QFETCH(Environment, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QStringList args{u"ironvale"_s};
    // Without file contents no --config is passed, and the run is left with the default config
    // file, which initTestCase() has removed.
    if (!file.isEmpty()) {
        const QString path = writeFile(file);
        QVERIFY(!path.isEmpty());
        args << u"--config"_s << path;
    }
    args << arguments;
    Config config;
    QString error;
    QVERIFY2(Config::parseCommandLine(config, args, environment, &error), qPrintable(error));
    QCOMPARE(config.value(name), expected);
}

void TestConfig::backendPointsEveryAddressAtOneServer()
{
    Config config;
    // Only scheme, host and port are taken over. The path and query in this address must vanish,
    // since each setting gets a path of its own on that server.
    config.pointAt(QUrl(u"http://127.0.0.1:8123/ignored/path?q=1"_s));
    const QString base = u"http://127.0.0.1:8123"_s;
    for (const QString &region : {u"NA"_s, u"EU"_s, u"RU"_s, u"ASIA"_s})
        QCOMPARE(config.apiHost(region), base);
    QCOMPARE(config.value(Config::ContentBase), base + u"/api/IVL/"_s);
    QCOMPARE(config.value(Config::WebOfficial), base + u"/web/official"_s);
    QCOMPARE(config.value(Config::WebFacebook), base + u"/web/facebook"_s);
    QCOMPARE(config.value(Config::WebGooglePlus), base + u"/web/googleplus"_s);
    QCOMPARE(config.value(Config::WebTwitter), base + u"/web/twitter"_s);
    QCOMPARE(config.value(Config::WebYouTube), base + u"/web/youtube"_s);
    QCOMPARE(config.value(Config::WebBlog), base + u"/web/blog"_s);
    QCOMPARE(config.value(Config::FeedHumour), base + u"/feeds/humour.rss"_s);
    QCOMPARE(config.value(Config::StoreSearch), base + u"/store/search"_s);
    QCOMPARE(config.value(Config::StoreProduct), base + u"/store/app/"_s);
    // Untouched: keys, mail, seller, store identifier.
    QCOMPARE(config.apiKey(u"EU"_s), euKey);
    QCOMPARE(config.value(Config::MailFeedback), Config().value(Config::MailFeedback));
    QCOMPARE(config.value(Config::StoreSeller), u"QORMIAN"_s);
    QCOMPARE(config.value(Config::StoreId), Config().value(Config::StoreId));
}

// A variable maps to a setting by dropping the prefix IRONVALE_, lowering the case and turning
// underscores into dots: IRONVALE_API_NA_HOST becomes api.na.host. The prefix is matched in upper
// case, and a name that does not qualify gives an empty string.
void TestConfig::environmentNames_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("name");
    QTest::newRow("host") << u"IRONVALE_API_NA_HOST"_s << u"api.na.host"_s;
    QTest::newRow("key") << u"IRONVALE_API_ASIA_KEY"_s << u"api.asia.key"_s;
    QTest::newRow("content") << u"IRONVALE_CONTENT_BASE"_s << u"content.base"_s;
    QTest::newRow("web") << u"IRONVALE_WEB_OFFICIAL"_s << u"web.official"_s;
    QTest::newRow("other program") << u"PATH"_s << QString();
    QTest::newRow("prefix alone") << u"IRONVALE_"_s << QString();
    QTest::newRow("lower-case prefix") << u"ironvale_web_blog"_s << QString();
}

void TestConfig::environmentNames()
{
    QFETCH(QString, variable);
    QFETCH(QString, name);
    QCOMPARE(Config::nameForEnvironmentVariable(variable), name);
}

void TestConfig::configFile()
{
    Config config;
    const QStringList before = config.names();
    QString error;
    // The section header is accepted and skipped, and the unknown name is dropped without failing
    // the load. A file is thus treated more leniently than --set, where an unknown name is an
    // error.
    const QString path = writeFile("[General]\nno.such.setting = x\nweb.official = https://w.example/\n");
    QVERIFY(config.loadFile(path, &error));
    QCOMPARE(config.value(Config::WebOfficial), u"https://w.example/"_s);
    QCOMPARE(config.names(), before); // unknown names are not taken in

    Config untouched;
    QVERIFY(!untouched.loadFile(writeFile("web.official https://w.example/\n"), &error));
    QVERIFY(error.contains(u":1:"_s));
    QVERIFY(!untouched.loadFile(m_dir.filePath(u"missing.conf"_s), &error));
    QVERIFY(!error.isEmpty());

    // Unknown environment variables are ignored.
    Config env;
    env.loadEnvironment({{u"IRONVALE_NO_SUCH"_s, u"x"_s}, {u"HOME"_s, u"/root"_s}});
    QCOMPARE(env.names(), before);
}

void TestConfig::badCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("named"); // what the message must name
    const Environment none;
    auto set = [](const QString &assignment) { return QStringList{u"--set"_s, assignment}; };
    QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << none << u"bogus"_s;
    QTest::newRow("set without '='") << set(u"web.blog"_s) << none << u"NAME=VALUE"_s;
    QTest::newRow("set without name") << set(u"=x"_s) << none << u"NAME=VALUE"_s;
    QTest::newRow("set unknown name") << set(u"web.blgo=x"_s) << none << u"web.blgo"_s;
    QTest::newRow("backend without host") << QStringList{u"--backend"_s, u"http://"_s} << none
                                          << u"backend"_s;
    QTest::newRow("backend of another scheme")
        << QStringList{u"--backend"_s, u"ftp://files.example"_s} << none << u"ftp://files.example"_s;
    // Taken as written: a bare port or host would otherwise be guessed into an
    // address somewhere else.
    for (const QString &backend : {u"43705"_s, u"127.0.0.1:43705"_s, u"localhost"_s, u"/api"_s,
                                   u" http://127.0.0.1:1"_s, u"http:///x"_s})
        QTest::addRow("backend \"%s\"", qPrintable(backend))
            << QStringList{u"--backend"_s, backend} << none << u"--backend"_s;
    QTest::newRow("missing config file") << QStringList{u"--config"_s, u"/nonexistent/x.conf"_s}
                                         << none << u"/nonexistent/x.conf"_s;
    QTest::newRow("empty tour folder") << QStringList{u"--tour"_s, QString()} << none << u"--tour"_s;
    QTest::newRow("empty profile folder") << QStringList{u"--profile"_s, QString()} << none
                                          << u"--profile"_s;

    // Values are checked wherever they come from: command line, environment, file.
    QTest::newRow("port zero") << set(u"demo.port=0"_s) << none << u"demo.port"_s;
    QTest::newRow("port beyond 65535") << set(u"demo.port=65536"_s) << none << u"demo.port"_s;
    QTest::newRow("port not a number")
        << QStringList() << Environment{{u"IRONVALE_DEMO_PORT"_s, u"28417x"_s}} << u"demo.port"_s;
    QTest::newRow("port in the config file")
        << QStringList{u"--config"_s, writeFile("demo.port = -1\n")} << none << u"demo.port"_s;
    QTest::newRow("host without scheme") << set(u"api.eu.host=api.ironvale.eu"_s) << none
                                         << u"api.eu.host"_s;
    QTest::newRow("host of another scheme") << set(u"api.na.host=ftp://api.example"_s) << none
                                            << u"api.na.host"_s;
    QTest::newRow("relative content base")
        << QStringList() << Environment{{u"IRONVALE_CONTENT_BASE"_s, u"/api/IVL/"_s}}
        << u"content.base"_s;
    QTest::newRow("script address") << set(u"web.official=javascript:alert(1)"_s) << none
                                    << u"web.official"_s;
    QTest::newRow("address with a blank before it") << set(u"web.blog= https://b.example/"_s)
                                                    << none << u"web.blog"_s;
    QTest::newRow("empty address") << set(u"web.blog="_s) << none << u"web.blog"_s;
    QTest::newRow("feed without host") << set(u"feed.humour=https:///feed.rss"_s) << none
                                       << u"feed.humour"_s;
    QTest::newRow("key too short") << set(u"api.eu.key=abc123"_s) << none << u"api.eu.key"_s;
    QTest::newRow("two feedback addresses")
        << set(u"mail.feedback=a@x.example,b@x.example"_s) << none << u"mail.feedback"_s;
    QTest::newRow("store id not a number") << set(u"store.id=10400x"_s) << none << u"store.id"_s;
    QTest::newRow("empty seller") << set(u"store.seller="_s) << none << u"store.seller"_s;
    QTest::newRow("answer limit zero") << set(u"http.answer.mb=0"_s) << none
                                       << u"http.answer.mb"_s;
    QTest::newRow("time limit too short") << set(u"http.timelimit.ms=5"_s) << none
                                          << u"http.timelimit.ms"_s;
    for (const QString &limit : {u"abc"_s, u"-5"_s, u"0"_s, u"1e20"_s, u"601"_s, u"2.5"_s, QString()})
        QTest::addRow("browser load limit \"%s\"", qPrintable(limit))
            << set(u"browser.loadlimit="_s + limit) << none << u"browser.loadlimit"_s;
    for (const QString &limit : {u"0"_s, u"-1"_s, u"8MB"_s, u"1025"_s})
        QTest::addRow("picture limit \"%s\"", qPrintable(limit))
            << set(u"http.picture.mb="_s + limit) << none << u"http.picture.mb"_s;
}

void TestConfig::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(Environment, environment);
    QFETCH(QString, named);
    Config config;
    // A marker to show that a refused command line changes nothing. In the row "empty address",
    // for instance, --set names web.blog itself, and the value must still be "kept" afterwards. It
    // is no web address, yet set() stores it, so set() itself does not apply the check on values.
    config.set(Config::WebBlog, u"kept"_s);
    QString error;
    QVERIFY(!Config::parseCommandLine(config, QStringList{u"ironvale"_s} + arguments, environment,
                                      &error));
    QVERIFY2(error.contains(named), qPrintable(error));
    QCOMPARE(config.value(Config::WebBlog), u"kept"_s);
}

void TestConfig::runOptions()
{
    Config config;
    QVERIFY(Config::parseCommandLine(config, {u"ironvale"_s}, {}));
    QVERIFY(!config.demo);
    QVERIFY(config.tourDirectory.isEmpty());
    QVERIFY(config.language.isEmpty());

    QVERIFY(Config::parseCommandLine(
        config, {u"ironvale"_s, u"--demo"_s, u"--tour"_s, u"/tmp/tour"_s, u"--language"_s, u"ru"_s},
        {}));
    QVERIFY(config.demo);
    QCOMPARE(config.tourDirectory, u"/tmp/tour"_s);
    QCOMPARE(config.language, u"ru"_s);
}

// The demo server is used with --demo, and also for a tour that was given no --backend. An
// explicit backend serves a tour itself, while --demo and --backend together still mean the demo
// server.
void TestConfig::demoBackendServesTheRun_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("demo");
    const QString backend = u"http://127.0.0.1:8123"_s;
    QTest::newRow("plain run") << QStringList() << false;
    QTest::newRow("--demo") << QStringList{u"--demo"_s} << true;
    QTest::newRow("--backend") << QStringList{u"--backend"_s, backend} << false;
    QTest::newRow("tour") << QStringList{u"--tour"_s, u"/tmp/t"_s} << true;
    QTest::newRow("tour against a server of its own")
        << QStringList{u"--tour"_s, u"/tmp/t"_s, u"--backend"_s, backend} << false;
    QTest::newRow("--demo wins over --backend")
        << QStringList{u"--demo"_s, u"--backend"_s, backend} << true;
}

void TestConfig::demoBackendServesTheRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, demo);
    Config config;
    QVERIFY(Config::parseCommandLine(config, QStringList{u"ironvale"_s} + arguments, {}));
    QCOMPARE(config.usesDemoBackend(), demo);
    // Holds for the row "--demo wins over --backend" too: the backend is recorded and the
    // addresses point at it, while usesDemoBackend() says true. Code that needs to know who serves
    // the run must ask that function and not look at backend alone.
    if (arguments.contains(u"--backend"_s)) {
        QCOMPARE(config.backend, QUrl(u"http://127.0.0.1:8123"_s));
        QCOMPARE(config.apiHost(u"EU"_s), u"http://127.0.0.1:8123"_s);
    }
}

void TestConfig::profileKeepsEverythingInItsFolder()
{
    // The profile's own ironvale.conf is read; the user's is not.
    QFile user(Config::defaultConfigFile());
    QVERIFY(QDir().mkpath(QFileInfo(user).absolutePath()));
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write("web.blog = https://user.example/\n");
    user.close();
    const QString folder = m_dir.filePath(u"portable"_s);
    QVERIFY(QDir().mkpath(folder));
    QFile own(QDir(folder).filePath(u"ironvale.conf"_s));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("web.blog = https://portable.example/\n");
    own.close();

    Config config;
    QVERIFY(Config::parseCommandLine(config, {u"ironvale"_s, u"--profile"_s, folder}, {}));
    // Removed before the comparisons, because a failing QCOMPARE leaves the function at once and
    // the file would then take part in later tests.
    QFile::remove(user.fileName());
    QCOMPARE(config.profileDirectory, folder);
    QCOMPARE(config.value(Config::WebBlog), u"https://portable.example/"_s);

    const Profile profile = Profile::under(folder);
    const QString root = QDir(folder).absolutePath() + u'/';
    for (const QString &path : {profile.settingsFile, profile.cacheDirectory,
                                profile.imageCacheDirectory, profile.webStorageDirectory,
                                profile.webCacheDirectory})
        QVERIFY2(path.startsWith(root), qPrintable(path));
    // A set drops duplicates, so a size of 5 means that no two of these stores share a path.
    QCOMPARE(QSet<QString>({profile.settingsFile, profile.cacheDirectory,
                            profile.imageCacheDirectory, profile.webStorageDirectory,
                            profile.webCacheDirectory})
                 .size(),
             5);
}

void TestConfig::readmeNamesTheConfigFileRead()
{
    // The folder a user without XDG settings has, written as the README writes it.
    // Named as the program names itself.
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(false);
    QCoreApplication::setOrganizationName(u"Ironvale"_s);
    QCoreApplication::setApplicationName(u"ironvale"_s);
    QString path = Config::defaultConfigFile();
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);
    QStandardPaths::setTestModeEnabled(true);
    if (!xdg.isNull())
        qputenv("XDG_CONFIG_HOME", xdg);
    QVERIFY(path.startsWith(QDir::homePath() + u'/'));
    path.replace(0, QDir::homePath().size(), u"~"_s);

    QFile readme(qEnvironmentVariable("IRONVALE_TEST_DATA") + u"/../../README.md"_s);
    QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.fileName()));
    const QString text = QString::fromUtf8(readme.readAll());
    QVERIFY2(text.contains(u'`' + path + u'`'), qPrintable(path));

    // Every setting is listed in the settings text.
    QStringList unlisted;
    for (const QString &name : Config().names()) {
        if (!text.contains(u'`' + name + u'`'))
            unlisted << name;
    }
    QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(u", "_s)));
}

void TestConfig::secretsNeverShown()
{
    const QString custom = u"cafebabecafebabecafebabecafebabe"_s;
    LogCapture log;
    // The same key is stored under a known name and under an unknown one. A message about the
    // ignored setting may name bogus.key but must not quote its value.
    const QString path = writeFile("api.eu.key = " + custom.toLatin1() + "\nbogus.key = "
                                   + custom.toLatin1() + "\n");
    Config config;
    QVERIFY(Config::parseCommandLine(
        config, {u"ironvale"_s, u"--config"_s, path, u"--set"_s, u"api.ru.key="_s + custom}, {}));
    QCOMPARE(config.apiKey(u"EU"_s), custom);

    const QStringList secrets = config.secrets();
    // Four regions give two secrets: NA and ASIA share the built-in key, while EU (from the file)
    // and RU (from --set) now both have the custom one. Duplicates are dropped, and the NA key
    // comes first.
    QCOMPARE(secrets, (QStringList{naKey, custom}));
    for (const QString &secret : secrets) {
        QVERIFY(!config.names().join(u' ').contains(secret));
        QVERIFY(!config.describe().contains(secret));
        QVERIFY2(!log.all().contains(secret), qPrintable(log.all()));
    }
    QVERIFY(config.describe().contains(u"api.eu.key = <secret>"_s));

    // A key of the wrong form is refused by name, its value not repeated.
    const QString wrong = u"hunter2-my-secret-key"_s;
    QString error;
    QVERIFY(!Config::parseCommandLine(config, {u"ironvale"_s, u"--set"_s, u"api.na.key="_s + wrong},
                                      {}, &error));
    QVERIFY2(error.contains(u"api.na.key"_s), qPrintable(error));
    QVERIFY2(!error.contains(wrong), qPrintable(error));
    // Addresses stay readable, so describe() hides the keys and not simply every value.
    QVERIFY(config.describe().contains(u"api.eu.host = https://api.ironvale.eu"_s));
}

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
