// The settings reader: any bytes as the configuration file (or as
// IRONVALE_* environment lines) read or say why not, and neither the
// description of the settings nor a validation message shows a key's value.
//
// Input: the first byte picks the file (even) or the environment (odd).
#include "FuzzSupport.h"

#include "services/Config.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace {

const QString &configFile()
{
    static QTemporaryDir *dir = new QTemporaryDir;
    static const QString file = dir->filePath(QStringLiteral("ironvale.conf"));
    return file;
}

// A key's value must not show in `text` unless some name or value that is no
// secret holds it too (a short "key" may well be part of an address).
void requireNoSecretIn(const Config &config, const QString &text, const char *what)
{
    QString open;
    for (const QString &name : config.names()) {
        open += name + u'\n';
        if (!Config::isSecret(name))
            open += config.value(name) + u'\n';
    }
    for (const QString &name : config.names()) {
        const QString value = config.value(name);
        if (Config::isSecret(name) && value.size() >= 4 && !open.contains(value))
            Fuzz::require(!text.contains(value), what);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input = Fuzz::bytes(data + 1, size - 1);
    Config config;
    if (data[0] % 2 == 0) {
        QFile file(configFile());
        Fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input is written");
        file.write(input);
        file.close();
        QString error;
        if (!config.loadFile(configFile(), &error))
            Fuzz::require(!error.isEmpty(), "a file that does not read says why");
    } else {
        QHash<QString, QString> environment;
        for (const QByteArray &line : input.split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                environment.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        config.loadEnvironment(environment);
    }
    requireNoSecretIn(config, config.describe(), "the description hides every key");
    QString error;
    if (!config.validate(&error)) {
        Fuzz::require(!error.isEmpty(), "a bad setting is named");
        requireNoSecretIn(config, error, "a validation message shows no key");
    } else {
        // What validates gives limits a program can use.
        Fuzz::require(config.answerLimitBytes() > 0, "the answer limit is positive");
        Fuzz::require(config.timeLimitMs() > 0, "the time limit is positive");
    }
    return 0;
}
