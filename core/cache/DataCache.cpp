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
#include <QStandardPaths>
#include <QtCore/private/qcborvalue_p.h>
#include <QtCore/private/qjson_p.h>

#include <cmath>
#include <algorithm>
#include <limits>
#include <vector>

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

    // Call setSize() first: the end check compares the offset with m_size, and its initial -1
    // matches no offset, so every document would be refused.
    std::optional<QJsonValue> document(QString *error)
    {
        std::optional<QJsonValue> value = read(0);
        // The stream can hit an error while stepping past the last value, after that value was
        // already read.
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
    // Keeps only the first reason, so the innermost failure survives while the recursion unwinds.
    // Its return type converts to an empty optional of either kind.
    std::nullopt_t fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return std::nullopt;
    }

    // CBOR text may come in several chunks, so this reads on until the stream reports the end of
    // the string. readString() itself moves to the next item; no next() is needed afterwards.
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
        // Bounds the recursion, so a damaged or deeply nested file ends in an error and not in a
        // stack overflow.
        if (depth > MaximumDepth)
            return fail(u"nesting too deep"_s);
        switch (m_reader.type()) {
        case QCborStreamReader::UnsignedInteger: {
            const quint64 u = m_reader.toUnsignedInteger();
            m_reader.next();
            // Up to 9223372036854775807 the integer stays exact; anything larger becomes a double
            // and may lose its last digits.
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
            // JSON has no infinity or NaN, so either one makes the whole document invalid.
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
            // A stream error also ends this loop, which is why the error is checked again below: a
            // cut-off array must not pass for a short one.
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
                // Keys may arrive in any order here. The insert below sorts them in, and a
                // repeated key keeps its last value.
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

// The quick way in, for files as our own writer stores a JSON document:
// definite lengths, text map keys in the order a JSON object keeps them
// (ascending, no repeats), integers that fit 64 bits, finite numbers, booleans
// and null. One pass fills the containers a JSON document is made of directly,
// with no value in between. On anything else, even a valid document in another
// shape, read() gives up (freeing what it built) and the JsonReader above
// decides.
class DirectReader
{
    // Each string is stored as a ByteData header followed by its bytes, and the header has to
    // start at a multiple of this.
    static constexpr qsizetype Align = alignof(QtCbor::ByteData);

    // String bytes gathered for one container before they are copied into it.
    // Grows once and is reused by every container at the same depth.
    struct Strings
    {
        std::vector<char> buffer;
        qsizetype size = 0;
        qsizetype used = 0; // without alignment gaps, as the container counts it

        // Reserves room for a header and `bytes` characters. With an 8-byte header and 8-byte
        // alignment, "abc" takes 0 to 11; "de" then starts at 16 and ends at 26, so size is 26 but
        // used is 21. The pointer holds only until the next append, which may move the buffer.
        char *append(qsizetype bytes)
        {
            const qsizetype offset = (size + Align - 1) & ~(Align - 1);
            const qsizetype end = offset + qsizetype(sizeof(QtCbor::ByteData)) + bytes;
            if (end > qsizetype(buffer.size()))
                buffer.resize(std::max(size_t(end), 2 * buffer.size()));
            size = end;
            used += qsizetype(sizeof(QtCbor::ByteData)) + bytes;
            return buffer.data() + offset;
        }
    };

public:
    // One more than MaximumDepth, as depths run from 0 to MaximumDepth inclusive. The vector is
    // never resized, so a reference to one depth's entry stays valid while deeper levels are
    // filled.
    explicit DirectReader(QByteArrayView bytes)
        : m_at(reinterpret_cast<const uchar *>(bytes.data())), m_end(m_at + bytes.size()),
          m_strings(MaximumDepth + 1)
    {
    }

    std::optional<QJsonValue> read()
    {
        // The document is the one element of a holder array, so a lone scalar
        // is stored like any other value.
        auto *holder = new QCborContainerPrivate;
        // This is the reference that `owner` takes over below. From then on, leaving read() by
        // either path releases the holder and whatever was stored in it.
        holder->ref.ref();
        const QCborValue owner = QCborContainerPrivate::makeValue(
            QCborValue::Array, -1, holder, QCborContainerPrivate::MoveContainer);
        // Bytes left over after the one value also count as failure.
        if (!fill(holder, 1, false, 0) || m_at != m_end)
            return std::nullopt;
        return QJsonPrivate::Value::fromTrustedCbor(holder->valueAt(0));
    }

private:
    // A head's argument; false for reserved widths, indefinite lengths and short input.
    bool argument(uchar info, quint64 *out)
    {
        // Arguments below 24 sit in the head itself; 24 to 27 announce 1, 2, 4 or 8 more bytes.
        // For 0x19 0x01 0xF4 the info is 25, so two bytes are read and give 500.
        if (info < 24) {
            *out = info;
            return true;
        }
        return info <= 27 && bigEndian(1 << (info - 24), out);
    }

    // The next `width` bytes as a big-endian number; false if they are not there.
    bool bigEndian(int width, quint64 *out)
    {
        if (m_end - m_at < width)
            return false;
        quint64 v = 0;
        for (int i = 0; i < width; ++i)
            v = (v << 8) | m_at[i];
        m_at += width;
        *out = v;
        return true;
    }

    // A float of `width` bytes whose exponent bits are not all set, as a double.
    bool number(int width, QtCbor::Element *out)
    {
        quint64 bits = 0;
        if (!bigEndian(width, &bits))
            return false;
        double value = 0;
        if (width == 2) {
            // All exponent bits set means infinity or NaN, which JSON cannot hold.
            if ((bits & 0x7c00) == 0x7c00)
                return false;
            const quint16 narrow = quint16(bits);
            qfloat16 half;
            // The bits are copied, not converted: 0x3E00 has to become the half 1.5, not the
            // number 15872.
            memcpy(static_cast<void *>(&half), &narrow, sizeof narrow);
            value = double(half);
        } else if (width == 4) {
            if ((bits & 0x7f800000) == 0x7f800000)
                return false;
            const quint32 narrow = quint32(bits);
            float single = 0;
            memcpy(&single, &narrow, sizeof narrow);
            value = double(single);
        } else {
            if ((bits & 0x7ff0000000000000) == 0x7ff0000000000000)
                return false;
            memcpy(&value, &bits, sizeof value);
        }
        *out = QtCbor::Element(qint64(0), QCborValue::Double);
        // The element keeps a double as raw bits in its integer field, so it is copied in the same
        // way.
        memcpy(&out->value, &value, sizeof value);
        return true;
    }

    // Text of `length` bytes at m_at, valid UTF-8, stored in `strings` (the byte
    // data being gathered for one container).
    bool text(quint64 length, Strings &strings, QtCbor::Element *out,
              QByteArrayView *view = nullptr)
    {
        // Compared as unsigned before the cast below, so a huge length in a damaged file cannot
        // turn negative or run past the end.
        if (quint64(m_end - m_at) < length)
            return false;
        const QByteArrayView chars(m_at, qsizetype(length));
        m_at += length;
        uchar any = 0;
        // Gathers the bits of all bytes: if the top bit never occurs, the text is plain ASCII and
        // needs no UTF-8 check.
        for (const char c : chars)
            any |= uchar(c);
        if ((any & 0x80) && !QUtf8StringView(chars).isValidUtf8())
            return false;
        char *at = strings.append(chars.size());
        auto *b = new (at) QtCbor::ByteData;
        b->len = chars.size();
        // The element made next stores the text's offset, not its address, because the buffer may
        // still move and is copied into the container at the end.
        memcpy(b->byte(), chars.data(), size_t(chars.size()));
        // Kept as UTF-8, as the JSON parser keeps text beyond ASCII.
        *out = QtCbor::Element(at - strings.buffer.data(), QCborValue::String,
                               (any & 0x80) ? QtCbor::Element::HasByteData
                                            : QtCbor::Element::HasByteData |
                                                  QtCbor::Element::StringIsAscii);
        if (view)
            *view = chars;
        return true;
    }

    // Whether key `a` sorts strictly before key `b`. Keys are kept as UTF-8,
    // which a JSON object orders by code point: bytewise.
    static bool before(QByteArrayView a, QByteArrayView b)
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return uchar(x) < uchar(y); });
    }

    // Fills `d`, which owns everything stored in it so far, with `count`
    // values (pairs for a map) at nesting `depth`.
    bool fill(QCborContainerPrivate *d, quint64 count, bool map, int depth)
    {
        if (depth > MaximumDepth)
            return false;
        // Each value takes at least one byte: a count beyond the rest is corrupt.
        if (count > quint64(m_end - m_at) / (map ? 2 : 1))
            return false;
        // Sized once up front, so `out` stays valid while children are filled. The check above
        // also keeps 2 * count from overflowing: with 10 bytes left, a map may claim 5 pairs at
        // most.
        d->elements.resize(qsizetype(map ? 2 * count : count));
        QtCbor::Element *out = d->elements.data();
        Strings &strings = m_strings[size_t(depth)];
        // Drops what an earlier container at this depth left behind; that one has already copied
        // its bytes out. Children use the entry one level deeper and cannot disturb this one.
        strings.size = 0;
        strings.used = 0;
        QByteArrayView previous;
        for (quint64 i = 0; i < count; ++i) {
            if (map) {
                quint64 length = 0;
                QByteArrayView key;
                // Major type 3 is text. The head byte is consumed while its length is read, and
                // the key's element goes directly before its value's.
                if (m_at == m_end || (*m_at >> 5) != 3 || !argument(*m_at++ & 0x1f, &length) ||
                    !text(length, strings, out++, &key))
                    return false;
                // Lookups in a JSON object rely on sorted keys, and nothing sorts them here. "a"
                // then "b" passes; "b" then "a", or "a" twice, is left to JsonReader.
                if (i > 0 && !before(previous, key))
                    return false;
                previous = key;
            }
            if (!value(strings, depth, out++))
                return false;
        }
        // An empty string still has a header, so size is zero only when this container holds no
        // text at all.
        if (strings.size > 0) {
            d->data = QByteArray(strings.buffer.data(), strings.size);
            d->usedData = strings.used;
        }
        return true;
    }

    // Reads one value into `out`. The top three bits of the head give the major type, the low five
    // its length or variant.
    bool value(Strings &strings, int depth, QtCbor::Element *out)
    {
        if (m_at == m_end)
            return false;
        const uchar head = *m_at++;
        const uchar major = head >> 5;
        const uchar info = head & 0x1f;
        // Handled before argument(), because here the low bits select a constant or a float width.
        // Undefined, other simple values and the break code end in the default.
        if (major == 7) {
            switch (info) {
            case 20:
                *out = QtCbor::Element(qint64(0), QCborValue::False);
                return true;
            case 21:
                *out = QtCbor::Element(qint64(0), QCborValue::True);
                return true;
            case 22:
                *out = QtCbor::Element(qint64(0), QCborValue::Null);
                return true;
            case 25:
                return number(2, out);
            case 26:
                return number(4, out);
            case 27:
                return number(8, out);
            default:
                return false;
            }
        }
        quint64 n = 0;
        if (!argument(info, &n))
            return false;
        switch (major) {
        case 0: // unsigned integer
        case 1: // negative integer, -1 - n
            // Larger numbers go to JsonReader, which turns them into doubles. The limit also suits
            // negatives: n = 99 gives -100, and the largest n gives exactly the lowest qint64.
            if (n > quint64(std::numeric_limits<qint64>::max()))
                return false;
            *out = QtCbor::Element(major == 0 ? qint64(n) : qint64(-1) - qint64(n),
                                   QCborValue::Integer);
            return true;
        case 3:
            return text(n, strings, out);
        case 4:
        case 5: {
            auto *child = new QCborContainerPrivate;
            child->ref.ref();
            const auto type = major == 4 ? QCborValue::Array : QCborValue::Map;
            // Stored at once, so its parent frees it should anything below fail.
            *out = QtCbor::Element(child, type);
            // The child's text gathers at the next depth, since this container's strings are still
            // being collected.
            return fill(child, n, major == 5, depth + 1);
        }
        default: // byte strings and tags
            return false;
        }
    }

    const uchar *m_at;
    const uchar *m_end;
    std::vector<Strings> m_strings; // one per depth
};

} // namespace

QString DataCache::vehicleFile(const QString &vehicleId, const QString &language)
{
    if (language.isEmpty() || language == u"en"_s)
        return vehicleId + u"top.dat"_s;
    return vehicleId + u"top_"_s + language + u".dat"_s;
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
    // Queued writes hold a bare pointer to the relay, so they have to end before the members are
    // destroyed. Reports not yet delivered are dropped with the relay.
    waitForWrites();
}

QString DataCache::directory() const
{
    return m_directory;
}

// Does not check the name; exists(), save() and remove() do so before they call this.
QString DataCache::path(const QString &fileName) const
{
    return QDir(m_directory).filePath(fileName);
}

// Accepts a single plain name: "42top.dat" passes, while "../42top.dat", "a/b.dat" and an empty
// name do not.
bool DataCache::isSafeFileName(const QString &fileName)
{
    return !fileName.isEmpty() && fileName != u"."_s && fileName != u".."_s &&
           !fileName.contains(u'/') && !fileName.contains(u'\\') && !fileName.contains(QChar(0));
}

// A directory of that name does not count, and a refused name reads as absent.
bool DataCache::exists(const QString &fileName) const
{
    if (!isSafeFileName(fileName))
        return false;
    const QFileInfo info(path(fileName));
    return info.exists() && info.isFile();
}

void DataCache::save(const QString &fileName, const QJsonValue &document, QObject *context,
                     const std::function<void(bool ok)> &written)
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

// Does not wait for queued saves, so a document just passed to save() may still read as missing or
// old. An empty or damaged file gives Invalid, which callers can tell from NoFile.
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

// Acts at once, not through the write queue: a save still pending for this name can create the
// file again. Call waitForWrites() first where that matters.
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
        // Other files in the directory stay, including the temporary ones of a running save, whose
        // names get a suffix after ".dat".
        if (name.endsWith(u".dat"_s))
            QFile::remove(dir.filePath(name));
    }
}

// Covers the disk work only; the callbacks may still be waiting in the event queue.
void DataCache::waitForWrites()
{
    m_writers.waitForDone();
}

// Also delivers the callbacks, so call it on the relay's thread, where their events are posted.
void DataCache::finishWrites()
{
    for (;;) {
        m_writers.waitForDone();
        // Taken before the callbacks run. If one of them saves again, the count goes from, say, 1
        // to 2 and another round waits for that write and its report.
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

// The inverse of encode(). DirectReader gives no reason when it gives up, so the error text comes
// from the second pass, which starts again from the first byte. `error` may be null and is emptied
// on success.
std::optional<QJsonValue> DataCache::decode(const QByteArray &bytes, QString *error)
{
    if (std::optional<QJsonValue> document = DirectReader(bytes).read()) {
        if (error)
            error->clear();
        return document;
    }
    QString why;
    JsonReader reader(bytes);
    reader.setSize(bytes.size());
    std::optional<QJsonValue> document = reader.document(&why);
    if (error)
        *error = document ? QString() : why;
    return document;
}
