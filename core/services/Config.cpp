#include "services/Config.h"

#include "services/Log.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Lower-cased inside setting names: "ASIA" gives "api.asia.host".
const QStringList regionCodes = {u"NA"_s, u"EU"_s, u"RU"_s, u"ASIA"_s};
const QString environmentPrefix = u"IRONVALE_"_s;

// Settings that hold an address the program loads or opens.
bool isAddress(const QString &name)
{
    return name.endsWith(u".host"_s) || name.startsWith(u"web."_s) || name == Config::ContentBase
        || name == Config::FeedHumour || name == Config::StoreSearch
        || name == Config::StoreProduct;
}

// An integer in [low, high], or nothing.
std::optional<qint64> integerIn(const QString &text, qint64 low, qint64 high)
{
    // Text that is not wholly a number, or that overflows 64 bits, leaves `ok` false; blanks
    // around the number are tolerated.
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// What is wrong with the value of setting `name`; empty when it is fine.
QString problemWith(const QString &name, const QString &value)
{
    static const QRegularExpression hexKey(u"^[0-9a-fA-F]{32}$"_s);
    static const QRegularExpression mail(u"^[^@\\s,;:?&<>\"()\\[\\]]+@[^@\\s,;:?&<>\"()\\[\\]]+$"_s);
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    if (isAddress(name))
        return Config::addressProblem(value);
    if (Config::isSecret(name))
        return hexKey.match(value).hasMatch() ? QString() : u"not 32 hexadecimal digits"_s;
    if (name == Config::DemoPort)
        return integerIn(value, 1, 65535) ? QString() : u"not a port number from 1 to 65535"_s;
    if (name == Config::DemoGrowth)
        return integerIn(value, 0, 100000) ? QString() : u"not a number of battles from 0 to 100000"_s;
    if (name == Config::HttpAnswerMb)
        return integerIn(value, 1, 4096) ? QString() : u"not a whole number of megabytes from 1 to 4096"_s;
    if (name == Config::HttpTimeLimitMs)
        return integerIn(value, 100, 600000) ? QString()
                                             : u"not a whole number of milliseconds from 100 to 600000"_s;
    if (name == Config::HttpPictureMb)
        return integerIn(value, 1, 1024) ? QString() : u"not a whole number of megabytes from 1 to 1024"_s;
    if (name == Config::BrowserLoadLimit)
        return integerIn(value, 1, 600) ? QString() : u"not a whole number of seconds from 1 to 600"_s;
    if (name == Config::MailFeedback)
        return mail.match(value).hasMatch() ? QString() : u"not one mail address"_s;
    if (name == Config::StoreId)
        return digits.match(value).hasMatch() ? QString() : u"not a number"_s;
    if (value.trimmed().isEmpty())
        return u"empty"_s;
    for (const QChar c : value) {
        if (c.category() == QChar::Other_Control)
            return u"holds a control character"_s;
    }
    return {};
}

QString unquoted(QString value)
{
    // Trims outside the quotes and keeps blanks inside them: `" a "` gives ` a `. The length test
    // keeps a lone quote character from counting as both the opening and the closing one.
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString Config::apiHostKey(const QString &region)
{
    return u"api."_s + region.toLower() + u".host"_s;
}

QString Config::apiKeyKey(const QString &region)
{
    return u"api."_s + region.toLower() + u".key"_s;
}

bool Config::isSecret(const QString &name)
{
    return name.endsWith(u".key"_s);
}

Config::Config()
{
    m_values = {
        {apiHostKey(u"NA"_s), u"https://api.ironvale.com"_s},
        {apiHostKey(u"EU"_s), u"https://api.ironvale.eu"_s},
        {apiHostKey(u"RU"_s), u"https://api.ironvale.ru"_s},
        {apiHostKey(u"ASIA"_s), u"https://api.ironvale.asia"_s},
        // Placeholders of the publisher-issued keys; NA and ASIA share one.
        {apiKeyKey(u"NA"_s), u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s},
        {apiKeyKey(u"EU"_s), u"f9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4"_s},
        {apiKeyKey(u"RU"_s), u"0123abcd4567ef890123abcd4567ef89"_s},
        {apiKeyKey(u"ASIA"_s), u"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"_s},
        {ContentBase, u"https://content.ironvale.app/api/IVL/"_s},
        {WebOfficial, u"https://ironvale.app/"_s},
        {WebFacebook, u"https://www.facebook.com/IronvaleGame"_s},
        {WebGooglePlus, u"https://plus.google.com/+IronvaleGame"_s},
        {WebTwitter, u"https://twitter.com/IronvaleGame"_s},
        {WebYouTube, u"https://www.youtube.com/user/IronvaleGame"_s},
        {WebBlog, u"https://blog.ironvale.app/"_s},
        {FeedHumour, u"https://humour.ironvale.app/feed.rss"_s},
        {MailFeedback, u"feedback@ironvale.app"_s},
        {StoreId, u"1040000001"_s},
        {StoreSearch, u"https://itunes.apple.com/search"_s},
        {StoreSeller, u"QORMIAN"_s},
        {StoreProduct, u"https://apps.apple.com/app/id"_s},
        {DemoPort, u"28417"_s},
        {DemoGrowth, u"7"_s},
        {HttpAnswerMb, u"64"_s},
        {HttpTimeLimitMs, u"60000"_s},
        {HttpPictureMb, u"8"_s},
        {BrowserLoadLimit, u"15"_s},
    };
}

QString Config::value(const QString &name) const
{
    // An unknown name gives an empty string, not an error.
    return m_values.value(name);
}

void Config::set(const QString &name, const QString &value)
{
    // Neither the name nor the value is checked here. Loaders test has() first, and values are
    // judged later by validate().
    m_values.insert(name, value);
}

bool Config::has(const QString &name) const
{
    return m_values.contains(name);
}

QStringList Config::names() const
{
    QStringList list = m_values.keys();
    // QHash has no defined order; sorting keeps describe() stable and makes validate() report the
    // same setting first on each run.
    list.sort();
    return list;
}

QString Config::describe() const
{
    QString out;
    for (const QString &name : names()) {
        out += name + u" = "_s + (isSecret(name) ? u"<secret>"_s : value(name)) + u'\n';
    }
    return out;
}

bool Config::validate(QString *error) const
{
    // Stops at the first problem in name order, so with both "demo.port" and "web.blog" wrong, the
    // message is about "demo.port".
    for (const QString &name : names()) {
        const QString problem = problemWith(name, value(name));
        if (problem.isEmpty())
            continue;
        if (error) {
            // A secret's value is never repeated, not even a wrong one.
            *error = isSecret(name) ? u"Invalid setting %1: %2"_s.arg(name, problem)
                                    : u"Invalid setting %1 = \"%2\": %3"_s.arg(name, value(name), problem);
        }
        return false;
    }
    return true;
}

qint64 Config::answerLimitBytes() const
{
    // The fallback serves a Config whose text was set but not validated. The arithmetic is 64-bit:
    // 64 gives 67108864 bytes, and the upper limit of 4096 gives 4294967296, which would not fit
    // in 32 bits.
    return integerIn(value(HttpAnswerMb), 1, 4096).value_or(64) * 1024 * 1024;
}

int Config::timeLimitMs() const
{
    // The cast loses nothing, as the range check caps the value at 600000.
    return int(integerIn(value(HttpTimeLimitMs), 100, 600000).value_or(60000));
}

qint64 Config::pictureLimitBytes() const
{
    return integerIn(value(HttpPictureMb), 1, 1024).value_or(8) * 1024 * 1024;
}

int Config::browserLoadLimitSeconds() const
{
    return int(integerIn(value(BrowserLoadLimit), 1, 600).value_or(15));
}

QString Config::addressProblem(const QString &value)
{
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (value.trimmed() != value || !url.isValid() || url.isRelative()
        || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty())
        return u"not an absolute http or https address"_s;
    return {};
}

QString Config::apiHost(const QString &region) const
{
    return value(apiHostKey(region));
}

QString Config::apiKey(const QString &region) const
{
    return value(apiKeyKey(region));
}

QStringList Config::secrets() const
{
    QStringList list;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        // Regions may share a key, so duplicates are dropped: the defaults hold four keys but give
        // three entries. Empty values are left out because an empty string matches at every
        // position of a text being searched.
        if (isSecret(it.key()) && !it.value().isEmpty() && !list.contains(it.value()))
            list.append(it.value());
    }
    list.sort();
    return list;
}

bool Config::loadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = u"Can not read %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    QTextStream stream(&file);
    int lineNumber = 0;
    QStringList unknown;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        ++lineNumber;
        // Comment marks count only at the start of a line; a '#' further on belongs to the value,
        // as in an address with a fragment.
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) // a section header: names are flat, so skip it
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // Catches both a missing '=' (-1) and an empty name (0).
        if (eq <= 0) {
            if (error)
                *error = u"%1:%2: expected name = value"_s.arg(path).arg(lineNumber);
            return false;
        }
        const QString name = line.left(eq).trimmed();
        // An unknown name is collected for one warning and does not fail the load, unlike --set.
        // The warning lists names without values.
        if (!has(name)) {
            unknown.append(name);
            continue;
        }
        set(name, unquoted(line.mid(eq + 1)));
    }
    if (!unknown.isEmpty())
        qCWarning(lcCore).noquote() << "Config: unknown names ignored in" << path << ":"
                                    << unknown.join(u", "_s);
    qCInfo(lcCore).noquote() << "Config: read" << path;
    return true;
}

void Config::loadEnvironment(const QHash<QString, QString> &environment)
{
    // Unlike file values, these are stored as they are, without trimming or unquoting. Variables
    // with the prefix but an unknown name are skipped silently.
    for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
        const QString name = nameForEnvironmentVariable(it.key());
        if (!name.isEmpty() && has(name))
            set(name, it.value());
    }
}

QString Config::nameForEnvironmentVariable(const QString &variable)
{
    // The prefix is matched case-sensitively, and the bare prefix with nothing after it names no
    // setting.
    if (!variable.startsWith(environmentPrefix) || variable.size() == environmentPrefix.size())
        return {};
    // Each underscore becomes a dot, so IRONVALE_HTTP_ANSWER_MB gives "http.answer.mb". A setting
    // name with an underscore or a capital letter could therefore not be reached from the
    // environment.
    return variable.mid(environmentPrefix.size()).toLower().replace(u'_', u'.');
}

void Config::loadProcessEnvironment()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QHash<QString, QString> values;
    for (const QString &name : env.keys())
        values.insert(name, env.value(name));
    loadEnvironment(values);
}

void Config::pointAt(const QUrl &backend)
{
    const QString base = backend
                             .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                                       | QUrl::RemoveUserInfo)
                             .toString(QUrl::FullyEncoded);
    for (const QString &region : regionCodes)
        set(apiHostKey(region), base);
    set(ContentBase, base + u"/api/IVL/"_s);
    set(WebOfficial, base + u"/web/official"_s);
    set(WebFacebook, base + u"/web/facebook"_s);
    set(WebGooglePlus, base + u"/web/googleplus"_s);
    set(WebTwitter, base + u"/web/twitter"_s);
    set(WebYouTube, base + u"/web/youtube"_s);
    set(WebBlog, base + u"/web/blog"_s);
    set(FeedHumour, base + u"/feeds/humour.rss"_s);
    set(StoreSearch, base + u"/store/search"_s);
    set(StoreProduct, base + u"/store/app/"_s);
}

bool Config::asksForHelpOrVersion(int argc, char **argv)
{
    // Starts after the program name and stops at "--", behind which arguments are positional. It
    // works on the raw arguments, so it needs neither a parser nor an application object.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (argument == option)
                return true;
        }
    }
    return false;
}

QString Config::defaultConfigFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + u"/ironvale.conf"_s;
}

bool Config::parseCommandLine(Config &config, const QStringList &arguments,
                              const QHash<QString, QString> &environment, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Companion application for players of Ironvale"_s);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption configOption(
        u"config"_s, u"Read settings from FILE (default: ironvale.conf in the config folder)."_s,
        u"FILE"_s);
    const QCommandLineOption backendOption(
        u"backend"_s, u"Point every host and address at the server at URL."_s, u"URL"_s);
    const QCommandLineOption setOption(u"set"_s, u"Set one setting (repeatable)."_s,
                                       u"NAME=VALUE"_s);
    const QCommandLineOption demoOption(u"demo"_s, u"Run against the bundled demo server."_s);
    const QCommandLineOption tourOption(
        u"tour"_s, u"Run the scripted tour, saving one picture per step into DIR."_s, u"DIR"_s);
    const QCommandLineOption languageOption(
        u"language"_s, u"Use the localization table of CODE (e.g. ru)."_s, u"CODE"_s);
    const QCommandLineOption profileOption(
        u"profile"_s,
        u"Keep every file (settings, cache, pictures, web data) in DIR; read ironvale.conf there."_s,
        u"DIR"_s);
    parser.addOptions({configOption, backendOption, setOption, demoOption, tourOption,
                       languageOption, profileOption});
    parser.addPositionalArgument(u"link"_s, u"An ironvale:// link to open (a shared comparison board)."_s,
                                 u"[link]"_s);

    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };

    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(helpOption))
        parser.showHelp(0); // exits
    if (parser.isSet(versionOption))
        parser.showVersion(); // exits

    Config result;
    if (parser.isSet(profileOption)) {
        result.profileDirectory = parser.value(profileOption);
        if (result.profileDirectory.isEmpty())
            return fail(u"--profile needs a folder"_s);
    }
    QString fileError;
    if (parser.isSet(configOption)) {
        if (!result.loadFile(parser.value(configOption), &fileError))
            return fail(fileError);
    } else {
        const QString path = result.profileDirectory.isEmpty()
            ? defaultConfigFile()
            : QDir(result.profileDirectory).filePath(u"ironvale.conf"_s);
        if (QFileInfo::exists(path) && !result.loadFile(path, &fileError))
            return fail(fileError);
    }
    result.loadEnvironment(environment);

    if (parser.isSet(backendOption)) {
        // Taken as written: a bare port or host is refused, never guessed at.
        const QString text = parser.value(backendOption);
        const QString problem = addressProblem(text);
        if (!problem.isEmpty())
            return fail(u"Invalid --backend \"%1\": %2"_s.arg(text, problem));
        const QUrl backend(text, QUrl::StrictMode);
        result.pointAt(backend);
        result.backend = backend;
    }
    for (const QString &assignment : parser.values(setOption)) {
        const qsizetype eq = assignment.indexOf(u'=');
        const QString name = eq > 0 ? assignment.left(eq).trimmed() : QString();
        if (name.isEmpty())
            return fail(u"Expected --set NAME=VALUE"_s);
        if (!result.has(name))
            return fail(u"Unknown setting: %1"_s.arg(name));
        result.set(name, assignment.mid(eq + 1));
    }

    QString invalid;
    if (!result.validate(&invalid))
        return fail(invalid);

    result.demo = parser.isSet(demoOption);
    result.tourDirectory = parser.value(tourOption);
    if (parser.isSet(tourOption) && result.tourDirectory.isEmpty())
        return fail(u"--tour needs a folder"_s);
    result.language = parser.value(languageOption);
    // The desktop entry hands a link over as the only argument.
    for (const QString &argument : parser.positionalArguments()) {
        const QUrl url(argument);
        if (url.scheme().compare(LinkScheme, Qt::CaseInsensitive) != 0)
            return fail(u"Not an %1:// link: %2"_s.arg(LinkScheme, argument));
        if (!result.openLink.isEmpty())
            return fail(u"Only one link can be opened at a time"_s);
        result.openLink = argument;
    }
    config = std::move(result);
    return true;
}

Config Config::fromCommandLine(const QStringList &arguments,
                               const QHash<QString, QString> &environment)
{
    Config config;
    QString error;
    if (!parseCommandLine(config, arguments, environment, &error)) {
        // Goes straight to stderr, so the message does not depend on the logging set-up.
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(EXIT_FAILURE);
    }
    return config;
}
