#include "cache/DataCache.h"

#include "services/Log.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Only what a decoded JSON document can hold: maps with text keys, arrays,
// text, integers, finite doubles, booleans and null.
bool holdsOnlyJsonKinds(const QCborValue &value, QString *error)
{
    switch (value.type()) {
    case QCborValue::Integer:
    case QCborValue::String:
    case QCborValue::False:
    case QCborValue::True:
    case QCborValue::Null:
        return true;
    case QCborValue::Double:
        if (std::isfinite(value.toDouble()))
            return true;
        *error = u"non-finite number"_s;
        return false;
    case QCborValue::Array: {
        const QCborArray array = value.toArray();
        for (const QCborValue &element : array) {
            if (!holdsOnlyJsonKinds(element, error))
                return false;
        }
        return true;
    }
    case QCborValue::Map: {
        const QCborMap map = value.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (!it.key().isString()) {
                *error = u"map key that is not text"_s;
                return false;
            }
            if (!holdsOnlyJsonKinds(it.value(), error))
                return false;
        }
        return true;
    }
    case QCborValue::ByteArray:
        *error = u"unexpected byte string"_s;
        return false;
    case QCborValue::Undefined:
        *error = u"unexpected undefined value"_s;
        return false;
    case QCborValue::Invalid:
        *error = u"invalid value"_s;
        return false;
    default:
        if (value.isTag())
            *error = u"unexpected tagged value"_s;
        else if (value.isSimpleType())
            *error = u"unexpected simple type"_s;
        else
            *error = u"unexpected value kind"_s;
        return false;
    }
}

} // namespace

QString DataCache::vehicleFile(const QString &vehicleId)
{
    return vehicleId + u"top.dat"_s;
}

DataCache::DataCache(const QString &directory)
    : m_directory(directory.isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      : directory)
    , m_relay(std::make_unique<QObject>())
{
    // One writer at a time: writes of the same file land in the order they were issued.
    m_writers.setMaxThreadCount(1);
}

DataCache::~DataCache()
{
    waitForWrites();
}

QString DataCache::directory() const
{
    return m_directory;
}

QString DataCache::path(const QString &fileName) const
{
    return QDir(m_directory).filePath(fileName);
}

bool DataCache::isSafeFileName(const QString &fileName)
{
    return !fileName.isEmpty() && fileName != u"."_s && fileName != u".."_s
        && !fileName.contains(u'/') && !fileName.contains(u'\\') && !fileName.contains(QChar(0));
}

bool DataCache::exists(const QString &fileName) const
{
    if (!isSafeFileName(fileName))
        return false;
    const QFileInfo info(path(fileName));
    return info.exists() && info.isFile();
}

void DataCache::save(const QString &fileName, const QJsonValue &document, QObject *context,
                     std::function<void(bool ok)> written)
{
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(context);
    QObject *relay = m_relay.get();
    auto report = [relay, guard, hasContext, written](bool ok) {
        if (!written)
            return;
        QMetaObject::invokeMethod(
            relay,
            [guard, hasContext, written, ok] {
                if (hasContext && !guard)
                    return;
                written(ok);
            },
            Qt::QueuedConnection);
    };

    if (!isSafeFileName(fileName) || document.isUndefined()) {
        qCWarning(lcCache).noquote() << u"not writing cache file '%1'"_s.arg(fileName);
        report(false);
        return;
    }
    const QString target = path(fileName);
    const QString folder = m_directory;
    m_writers.start([target, folder, document, report] {
        bool ok = QDir().mkpath(folder);
        if (ok) {
            const QByteArray bytes = encode(document);
            QSaveFile file(target);
            ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
                && file.commit();
            if (!ok)
                qCWarning(lcCache).noquote()
                    << u"writing %1 failed: %2"_s.arg(target, file.errorString());
        }
        report(ok);
    });
}

DataCache::ReadResult DataCache::load(const QString &fileName) const
{
    ReadResult result;
    if (!exists(fileName))
        return result; // NoFile
    QFile file(path(fileName));
    QString error;
    std::optional<QJsonValue> document;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else {
        document = decode(file.readAll(), &error);
    }
    if (!document) {
        qCInfo(lcCache).noquote() << u"archivedDataWithRootObject: %1"_s.arg(error);
        result.status = ReadStatus::Invalid;
        return result;
    }
    result.status = ReadStatus::Ok;
    result.document = *document;
    return result;
}

void DataCache::remove(const QString &fileName)
{
    if (isSafeFileName(fileName))
        QFile::remove(path(fileName));
}

void DataCache::purge()
{
    const QDir dir(m_directory);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.endsWith(u".dat"_s))
            QFile::remove(dir.filePath(name));
    }
}

void DataCache::waitForWrites()
{
    m_writers.waitForDone();
}

QByteArray DataCache::encode(const QJsonValue &document)
{
    return QCborValue::fromJsonValue(document).toCbor();
}

std::optional<QJsonValue> DataCache::decode(const QByteArray &bytes, QString *error)
{
    QString why;
    QCborStreamReader reader(bytes);
    const QCborValue value = QCborValue::fromCbor(reader);
    if (reader.lastError() != QCborError::NoError) {
        why = reader.lastError().toString();
    } else if (reader.currentOffset() != bytes.size()) {
        why = u"garbage after the end of the document"_s;
    } else if (holdsOnlyJsonKinds(value, &why)) {
        if (error)
            error->clear();
        return value.toJsonValue();
    }
    if (error)
        *error = why;
    return std::nullopt;
}
