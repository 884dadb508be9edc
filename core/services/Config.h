#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

class QCommandLineParser;

// Every address, host and key the program talks to, plus run options.
// Layers, lowest first: built-in defaults < config file < IRONVALE_* environment
// < command line. Keys (api.<region>.key) are secrets: never logged.
class Config
{
public:
    // Setting names.
    static inline const QString ContentBase = QStringLiteral("content.base");
    static inline const QString WebOfficial = QStringLiteral("web.official");
    static inline const QString WebFacebook = QStringLiteral("web.facebook");
    static inline const QString WebGooglePlus = QStringLiteral("web.googleplus");
    static inline const QString WebTwitter = QStringLiteral("web.twitter");
    static inline const QString WebYouTube = QStringLiteral("web.youtube");
    static inline const QString WebBlog = QStringLiteral("web.blog");
    static inline const QString FeedHumour = QStringLiteral("feed.humour");
    static inline const QString MailFeedback = QStringLiteral("mail.feedback");
    static inline const QString StoreId = QStringLiteral("store.id");
    static inline const QString StoreSearch = QStringLiteral("store.search");
    static inline const QString StoreSeller = QStringLiteral("store.seller");
    static inline const QString StoreProduct = QStringLiteral("store.product");
    // Loopback port of the in-process demo backend (--demo); a stable port keeps
    // the picture addresses in its cached answers valid from one run to the next.
    static inline const QString DemoPort = QStringLiteral("demo.port");
    // Battles every account of the in-process demo backend plays before each of
    // its information answers, so a profile opened again shows what changed.
    static inline const QString DemoGrowth = QStringLiteral("demo.growth");
    // Largest answer body read from a server, in megabytes; a larger one fails.
    static inline const QString HttpAnswerMb = QStringLiteral("http.answer.mb");
    // Milliseconds a request to a server may go without an answer before it
    // fails; a request takes at most four times as long in all.
    static inline const QString HttpTimeLimitMs = QStringLiteral("http.timelimit.ms");
    // Largest picture read from a server, in megabytes; a larger one is refused.
    static inline const QString HttpPictureMb = QStringLiteral("http.picture.mb");
    // Seconds the in-app browser's loading overlay stays up at most.
    static inline const QString BrowserLoadLimit = QStringLiteral("browser.loadlimit");
    static QString apiHostKey(const QString &region);  // "api.na.host"
    static QString apiKeyKey(const QString &region);   // "api.na.key"

    Config(); // built-in defaults only

    QString value(const QString &name) const;
    void set(const QString &name, const QString &value);
    bool has(const QString &name) const;
    QStringList names() const; // sorted; names only, never values
    // "name = value" lines for diagnostics; values of secrets shown as "<secret>".
    QString describe() const;
    // True for the names that hold secrets (every "*.key").
    static bool isSecret(const QString &name);

    QString apiHost(const QString &region) const; // region code "NA", "EU", "RU", "ASIA"
    QString apiKey(const QString &region) const;
    // Every application key, for redaction.
    QStringList secrets() const;

    // Reads "key = value" lines (INI without sections; '#' comments).
    bool loadFile(const QString &path, QString *error = nullptr);
    // IRONVALE_API_NA_HOST → api.na.host, IRONVALE_CONTENT_BASE → content.base, ...
    void loadEnvironment(const QHash<QString, QString> &environment);
    void loadProcessEnvironment();
    // "IRONVALE_API_NA_HOST" → "api.na.host"; empty for other variables.
    static QString nameForEnvironmentVariable(const QString &variable);
    // Points every host and address at one server (e.g. the demo backend).
    void pointAt(const QUrl &backend);

    // Checks every value: addresses are absolute http or https addresses with a
    // host, ports and sizes are in range, keys are 32 hexadecimal digits, and so
    // on. False and `error` naming the first bad setting (never a secret's value).
    bool validate(QString *error = nullptr) const;
    // http.answer.mb in bytes.
    qint64 answerLimitBytes() const;
    int timeLimitMs() const;
    // http.picture.mb in bytes.
    qint64 pictureLimitBytes() const;
    // browser.loadlimit in seconds.
    int browserLoadLimitSeconds() const;
    // What is wrong with `value` as an address the program loads or opens (an
    // absolute http or https address with a host); empty when it is fine.
    static QString addressProblem(const QString &value);

    // Run options from the command line.
    bool demo = false;
    QString tourDirectory;
    QString language;         // empty: system locale
    QString profileDirectory; // --profile DIR: every file of the program under DIR
    QUrl backend;             // --backend URL, when given
    // The in-process demo backend serves this run: --demo, or a tour that was
    // not pointed at a server of its own.
    bool usesDemoBackend() const { return demo || (!tourDirectory.isEmpty() && backend.isEmpty()); }
    // An ironvale:// link given on the command line (by the desktop entry's
    // handler, for example), to open once the window is up; empty for none.
    QString openLink;
    static inline const QString LinkScheme = QStringLiteral("ironvale");

    // Parses the command line (--help and --version exit through the parser).
    // Order: defaults, --config FILE (or ironvale.conf in the profile folder with
    // --profile, else in the config folder), environment, then --backend URL and
    // --set name=value options. The result is validated.
    static Config fromCommandLine(const QStringList &arguments,
                                  const QHash<QString, QString> &environment);
    // The same without exiting on bad input: false and `error` set instead
    // (--help and --version still exit). Unknown --set names are errors, and so
    // are values that do not validate.
    static bool parseCommandLine(Config &config, const QStringList &arguments,
                                 const QHash<QString, QString> &environment,
                                 QString *error = nullptr);
    // Whether the command line asks for --help or --version (which then need
    // no display, so they are answered before the GUI starts).
    static bool asksForHelpOrVersion(int argc, char **argv);
    // ironvale.conf in QStandardPaths::AppConfigLocation.
    static QString defaultConfigFile();

private:
    QHash<QString, QString> m_values;
};
