#include "cache/DataCache.h"

#include "services/Log.h"
#include "services/Profile.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Deeper nesting than any document of ours: a corrupt file, not a catalogue.
constexpr int MaximumDepth = 1024;

// Reads one value from the stream straight into JSON, accepting only what a
// decoded JSON document can hold: maps with text keys, arrays, text, integers,
// finite doubles, booleans and null. Anything else sets `error`.
class JsonReader
{
public:
    explicit JsonReader(const QByteArray &bytes) : m_reader(bytes) {}

    std::optional<QJsonValue> document(QString *error)
    {
        std::optional<QJsonValue> value = read(0);
        if (value && m_reader.lastError() != QCborError::NoError)
            value.reset();
        if (!value) {
            *error = m_error.isEmpty() ? m_reader.lastError().toString() : m_error;
            return std::nullopt;
        }
        if (m_reader.currentOffset() != m_size) {
            *error = u"garbage after the end of the document"_s;
            return std::nullopt;
        }
        return value;
    }
    void setSize(qint64 size) { m_size = size; }

private:
    std::nullopt_t fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return std::nullopt;
    }

    std::optional<QString> readText()
    {
        QString text;
        auto chunk = m_reader.readString();
        while (chunk.status == QCborStreamReader::Ok) {
            if (text.isEmpty())
                text = std::move(chunk.data);
            else
                text += chunk.data;
            chunk = m_reader.readString();
        }
        if (chunk.status == QCborStreamReader::Error)
            return fail(m_reader.lastError().toString());
        return text;
    }

    std::optional<QJsonValue> read(int depth)
    {
        if (m_reader.lastError() != QCborError::NoError)
            return fail(m_reader.lastError().toString());
        if (depth > MaximumDepth)
            return fail(u"nesting too deep"_s);
        switch (m_reader.type()) {
        case QCborStreamReader::UnsignedInteger: {
            const quint64 u = m_reader.toUnsignedInteger();
            m_reader.next();
            if (u <= quint64(std::numeric_limits<qint64>::max()))
                return QJsonValue(qint64(u));
            return QJsonValue(double(u));
        }
        case QCborStreamReader::NegativeInteger: {
            const quint64 magnitude = quint64(m_reader.toNegativeInteger());
            m_reader.next();
            // The stream gives the magnitude: -magnitude is the value.
            if (magnitude <= quint64(std::numeric_limits<qint64>::max()) + 1)
                return QJsonValue(qint64(0 - magnitude));
            return QJsonValue(-double(magnitude));
        }
        case QCborStreamReader::Float16:
        case QCborStreamReader::Float:
        case QCborStreamReader::Double: {
            double d = 0;
            if (m_reader.isFloat16())
                d = double(m_reader.toFloat16());
            else if (m_reader.isFloat())
                d = double(m_reader.toFloat());
            else
                d = m_reader.toDouble();
            m_reader.next();
            if (!std::isfinite(d))
                return fail(u"non-finite number"_s);
            return QJsonValue(d);
        }
        case QCborStreamReader::String: {
            std::optional<QString> text = readText();
            if (!text)
                return std::nullopt;
            return QJsonValue(*text);
        }
        case QCborStreamReader::SimpleType:
            switch (m_reader.toSimpleType()) {
            case QCborSimpleType::False:
                m_reader.next();
                return QJsonValue(false);
            case QCborSimpleType::True:
                m_reader.next();
                return QJsonValue(true);
            case QCborSimpleType::Null:
                m_reader.next();
                return QJsonValue(QJsonValue::Null);
            case QCborSimpleType::Undefined:
                return fail(u"unexpected undefined value"_s);
            default:
                return fail(u"unexpected simple type"_s);
            }
        case QCborStreamReader::Array: {
            if (!m_reader.enterContainer())
                return fail(m_reader.lastError().toString());
            QJsonArray array;
            while (m_reader.lastError() == QCborError::NoError && m_reader.hasNext()) {
                std::optional<QJsonValue> element = read(depth + 1);
                if (!element)
                    return std::nullopt;
                array.append(*element);
            }
            if (m_reader.lastError() != QCborError::NoError || !m_reader.leaveContainer())
                return fail(m_reader.lastError().toString());
            return QJsonValue(array);
        }
        case QCborStreamReader::Map: {
            if (!m_reader.enterContainer())
                return fail(m_reader.lastError().toString());
            QJsonObject object;
            while (m_reader.lastError() == QCborError::NoError && m_reader.hasNext()) {
                if (m_reader.type() != QCborStreamReader::String)
                    return fail(u"map key that is not text"_s);
                std::optional<QString> key = readText();
                if (!key)
                    return std::nullopt;
                if (!m_reader.hasNext())
                    return fail(u"map key without value"_s);
                std::optional<QJsonValue> value = read(depth + 1);
                if (!value)
                    return std::nullopt;
                object.insert(*key, *value);
            }
            if (m_reader.lastError() != QCborError::NoError || !m_reader.leaveContainer())
                return fail(m_reader.lastError().toString());
            return QJsonValue(object);
        }
        case QCborStreamReader::ByteArray:
            return fail(u"unexpected byte string"_s);
        case QCborStreamReader::Tag:
            return fail(u"unexpected tagged value"_s);
        case QCborStreamReader::Invalid:
        default:
            return fail(m_reader.lastError() != QCborError::NoError
                            ? m_reader.lastError().toString()
                            : u"invalid value"_s);
        }
    }

    QCborStreamReader m_reader;
    QString m_error;
    qint64 m_size = -1;
};

} // namespace

QString DataCache::vehicleFile(const QString &vehicleId)
{
    return vehicleId + u"top.dat"_s;
}

DataCache::DataCache(const QString &directory)
    : m_directory(directory.isEmpty() ? Profile::standard().cacheDirectory : directory),
      m_relay(std::make_unique<QObject>())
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
    return !fileName.isEmpty() && fileName != u"."_s && fileName != u".."_s &&
           !fileName.contains(u'/') && !fileName.contains(u'\\') && !fileName.contains(QChar(0));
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
    ++m_issued;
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
            ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                 file.commit();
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

void DataCache::finishWrites()
{
    for (;;) {
        m_writers.waitForDone();
        const quint64 issued = m_issued;
        QCoreApplication::sendPostedEvents(m_relay.get());
        if (m_issued == issued)
            return;
    }
}

QByteArray DataCache::encode(const QJsonValue &document)
{
    return QCborValue::fromJsonValue(document).toCbor();
}

std::optional<QJsonValue> DataCache::decode(const QByteArray &bytes, QString *error)
{
    QString why;
    JsonReader reader(bytes);
    reader.setSize(bytes.size());
    std::optional<QJsonValue> document = reader.document(&why);
    if (error)
        *error = document ? QString() : why;
    return document;
}
