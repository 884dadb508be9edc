// The local store's reader of what it finds on disk: any bytes as a stored
// record's data read as an object or as none, and any bytes as the database
// file open as a store (the file whole, set aside as damaged, or left alone
// with the store off) that answers every read.
//
// Input: the first byte picks the record data (even) or the whole file (odd).
#include "FuzzSupport.h"

#include "store/LocalStore.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir *dir = new QTemporaryDir;
    return *dir;
}

// Runs the event loop until `done` holds (or a long while passed).
template<class Done>
void waitFor(Done done)
{
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    tick.start(1);
    if (!done())
        loop.exec();
}

void readRecordData(const QByteArray &stored)
{
    const std::optional<QJsonObject> data = LocalStore::recordData(stored);
    if (!data)
        return;
    // What the store writes of an object, it reads back as that object.
    const QByteArray written = QJsonDocument(*data).toJson(QJsonDocument::Compact);
    const std::optional<QJsonObject> again = LocalStore::recordData(written);
    Fuzz::require(again.has_value(), "a written record reads");
    Fuzz::require(QJsonDocument(*again).toJson(QJsonDocument::Compact) == written,
                  "a record reads back as it was written");
}

void openFile(const QByteArray &content)
{
    QDir dir(folder().path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        QFileInfo(dir.filePath(name)).isDir() ? QDir(dir.filePath(name)).removeRecursively()
                                              : dir.remove(name);
    const QString file = dir.filePath(QStringLiteral("ironvale.sqlite"));
    {
        QFile f(file);
        Fuzz::require(f.open(QIODevice::WriteOnly), "the input is written");
        f.write(content);
    }
    LocalStore store(file);
    waitFor([&] { return store.state() != LocalStore::State::Opening; });
    Fuzz::require(store.state() != LocalStore::State::Opening, "the opening ends");
    if (store.problem() == LocalStore::Problem::Replaced) {
        QFile aside(store.setAsideFile());
        Fuzz::require(aside.open(QIODevice::ReadOnly) && aside.readAll() == content,
                      "a damaged file is kept aside as it was");
        Fuzz::require(store.isOpen(), "a new file replaces a damaged one");
    }
    if (!store.isOpen()) {
        QFile kept(file);
        Fuzz::require(kept.open(QIODevice::ReadOnly) && kept.readAll() == content,
                      "a file the store does not use is left as it was");
    }
    // Every read answers, from whatever rows the file holds.
    int answers = 0;
    QObject context;
    store.snapshots(QStringLiteral("EU"), 7, &context, [&](const auto &) { ++answers; });
    store.record(LocalStore::Player, QStringLiteral("EU"), QStringLiteral("7"), &context,
                 [&](const auto &) { ++answers; });
    for (const LocalStore::Favourite &f : store.favourites())
        Fuzz::require(store.isFavourite(f.kind, f.region, f.key), "a listed favourite is starred");
    waitFor([&] { return answers == 2; });
    Fuzz::require(answers == 2, "every read answers");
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
    if (data[0] % 2 == 0)
        readRecordData(input);
    else
        openFile(input);
    return 0;
}
