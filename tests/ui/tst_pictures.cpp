// The bundled pictures at both scales: each "<stem>.<ext>" under :/images has
// its "<stem>@2x.<ext>" (the file a Qt Quick Image takes on a 2x display) at
// exactly twice its size, and no @2x file is without its picture. Pictures
// from a server are shown within their byte and decoded-size limits; of one
// past them nothing is kept, in memory or on disk.
#include "LoopbackServer.h"
#include "services/NetworkAccess.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QNetworkDiskCache>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>


using namespace Qt::StringLiterals;

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

// The beginning of a PNG file that announces a picture of w × h pixels.
QByteArray pngHeader(quint32 w, quint32 h)
{
    const QByteArray header = bigEndian(w) + bigEndian(h) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", QByteArray(64, 'x'))
        + pngChunk("IEND", {});
}

// A PNG of random pixels, w × h.
QByteArray noisePng(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, QRandomGenerator::global()->generate());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A loopback server of pictures that counts what it is asked for.
// /noise?w=W&h=H[&pad=N][&chunked=1]: a real picture, N zero bytes after it;
// /header?w=W&h=H: a picture's header announcing W × H pixels.
class PictureServer
{
public:
    PictureServer()
    {
        m_server.routes.Get(R"(/(noise|header))", [this](const httplib::Request &req, httplib::Response &res) {
            count(req.path);
            const int w = std::stoi(req.get_param_value("w"));
            const int h = std::stoi(req.get_param_value("h"));
            QByteArray body = req.path == "/noise" ? noisePng(w, h) : pngHeader(quint32(w), quint32(h));
            if (req.has_param("pad"))
                body += QByteArray(std::stoi(req.get_param_value("pad")), '\0');
            if (req.get_param_value("chunked") != "1") {
                res.set_content(body.toStdString(), "image/png");
                return;
            }
            auto shared = std::make_shared<QByteArray>(body);
            res.set_chunked_content_provider("image/png", [shared](size_t offset, httplib::DataSink &sink) {
                const size_t piece = std::min<size_t>(4096, size_t(shared->size()) - offset);
                if (piece > 0 && !sink.write(shared->constData() + offset, piece))
                    return false;
                if (offset + piece == size_t(shared->size()))
                    sink.done();
                return true;
            });
        });
        m_server.start();
    }
    int asked(const std::string &path)
    {
        QMutexLocker lock(&m_mutex);
        return m_counts[path];
    }

    int port() const { return m_server.port; }

private:
    void count(const std::string &path)
    {
        QMutexLocker lock(&m_mutex);
        ++m_counts[path];
    }

    LoopbackServer m_server;
    QMutex m_mutex;
    std::map<std::string, int> m_counts;
};

// Loads `url` into a Qt Quick Image and waits for the outcome (Image.Ready
// or Image.Error).
int loadStatus(QQmlEngine &engine, const QUrl &url)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
    std::unique_ptr<QObject> image(component.create());
    if (!image)
        return -1;
    image->setProperty("source", url);
    QTest::qWaitFor([&] { return image->property("status").toInt() != 2; }, 30000); // not Loading
    return image->property("status").toInt();
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureAtBothScales()
    {
        static const QRegularExpression doubled(u"^(.+)@2x(\\.[a-z]+)$"_s);
        QStringList names;
        for (QDirIterator it(u":/images"_s, QDir::Files); it.hasNext();)
            names << it.next().section(u'/', -1);
        QVERIFY(!names.isEmpty());

        QStringList problems;
        for (const QString &name : std::as_const(names)) {
            const auto match = doubled.match(name);
            if (match.hasMatch()) {
                if (!names.contains(match.captured(1) + match.captured(2)))
                    problems << name + u": no picture at one scale"_s;
                continue;
            }
            const QString twice = QFileInfo(name).completeBaseName() + u"@2x."_s + QFileInfo(name).suffix();
            if (!names.contains(twice)) {
                problems << name + u": no @2x file"_s;
                continue;
            }
            const QSize one = QImageReader(u":/images/"_s + name).size();
            const QSize two = QImageReader(u":/images/"_s + twice).size();
            if (one.isEmpty() || two != one * 2)
                problems << u"%1: %2x%3, its @2x %4x%5"_s.arg(name).arg(one.width()).arg(one.height())
                                .arg(two.width()).arg(two.height());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void remotePicturesWithinTheirLimits_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("shown");
        // Under a limit of 16 KB; a 32 × 32 picture of noise is some 4 KB.
        QTest::newRow("within the limits") << u"/noise?w=32&h=32"_s << true;
        QTest::newRow("past the byte limit, announced") << u"/noise?w=32&h=32&pad=20000"_s << false;
        QTest::newRow("past the byte limit, in pieces") << u"/noise?w=32&h=32&pad=20000&chunked=1"_s << false;
        QTest::newRow("small file, huge once decoded") << u"/header?w=20000&h=20000"_s << false;
        QTest::newRow("small file, huge once decoded, in pieces")
            << u"/header?w=30000&h=9000&chunked=1"_s << false;
    }
    void remotePicturesWithinTheirLimits()
    {
        QFETCH(QString, query);
        QFETCH(bool, shown);
        QStandardPaths::setTestModeEnabled(true);
        QDir(NetworkAccess::imageCacheDirectory()).removeRecursively();
        PictureServer server;
        QVERIFY(server.port() > 0);
        NetworkAccess::setPictureLimit(16 * 1024);
        const auto restore = qScopeGuard([] { NetworkAccess::setPictureLimit(NetworkAccess::DefaultPictureLimit); });
        IronvaleNetworkAccessManagerFactory factory;
        const QUrl url(u"http://127.0.0.1:%1"_s.arg(server.port()) + query + u"&n="_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        const std::string path = url.path().toStdString();
        {
            QQmlEngine engine;
            engine.setNetworkAccessManagerFactory(&factory);
            QCOMPARE(loadStatus(engine, url), shown ? 1 : 3); // Ready : Error
            // Shown again from memory; a refused one is asked for anew.
            QCOMPARE(loadStatus(engine, url), shown ? 1 : 3);
            QCOMPARE(server.asked(path), shown ? 1 : 2);
        }
        // The disk cache keeps a picture shown, and nothing of one refused.
        QNetworkDiskCache cache;
        cache.setCacheDirectory(NetworkAccess::imageCacheDirectory());
        QCOMPARE(cache.metaData(url).isValid(), shown);
        if (!shown)
            QCOMPARE(cache.cacheSize(), qint64(0));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
