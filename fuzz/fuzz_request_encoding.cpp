// The request encoding: whatever a user types (a search, a vehicle id from an
// answer) and whatever parameters a screen adds, the query or form body holds
// only unreserved characters and %XX escapes, reads back as the same pairs in
// the same order, goes into the address unchanged, and a message about the
// request never shows the application key.
#include "FuzzSupport.h"

#include "api/ContentServer.h"
#include "api/GameApi.h"
#include "services/Config.h"
#include "services/HttpClient.h"
#include "services/Localizer.h"
#include "services/QtHttpClient.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QUrl>

namespace {

QString text(FuzzedDataProvider &in, size_t maxBytes = 64)
{
    const std::string s = in.ConsumeRandomLengthString(maxBytes);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Every name and value of the pairs as they go out, after a UTF-8 round trip.
QList<std::pair<QString, QString>> readBack(const QByteArray &encoded)
{
    QList<std::pair<QString, QString>> pairs;
    if (encoded.isEmpty())
        return pairs;
    for (const QByteArray &pair : encoded.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        Fuzz::require(eq >= 0, "every pair has its '='");
        pairs.append({QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq))),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1)))});
    }
    return pairs;
}

void check(const HttpRequest &request, const QStringList &secrets)
{
    const QByteArray encoded = HttpEncoding::encodePairs(request.params);
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        if (c == '%') {
            const QByteArray hex = encoded.mid(i + 1, 2);
            Fuzz::require(hex.size() == 2 && hex.toUpper() == hex && QByteArray::fromHex(hex).size() == 1,
                          "an escape is two upper-case hex digits");
            i += 2;
            continue;
        }
        Fuzz::require(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~'
                          || c == '=' || c == '&',
                      "only unreserved characters go out unescaped");
    }
    QList<std::pair<QString, QString>> expected = HttpEncoding::orderedPairs(request.params);
    for (auto &[name, value] : expected) {
        name = QString::fromUtf8(name.toUtf8());
        value = QString::fromUtf8(value.toUtf8());
    }
    Fuzz::require(readBack(encoded) == expected, "the pairs read back as they were, in order");
    const QUrl url = QtHttpClient::requestUrl(request);
    if (request.method == HttpRequest::Method::Get)
        Fuzz::require(url.query(QUrl::FullyEncoded).toLatin1() == encoded, "the address carries the query unchanged");
    else
        Fuzz::require(!url.hasQuery(), "a form goes in the body only");
    // The message of a failed request, as the client words it.
    const QString message = HttpEncoding::redact(url.toString(QUrl::FullyEncoded) + u' ' + url.toDisplayString(),
                                                 secrets);
    for (const QString &secret : secrets)
        Fuzz::require(!message.contains(secret, Qt::CaseInsensitive), "no key in a message");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    static Config config;
    static Localizer localizer;
    // Keys as the configuration holds them: letters and digits.
    QString key;
    for (const char c : in.ConsumeRandomLengthString(24)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += QLatin1Char(c);
    }
    if (key.size() < 4)
        key = u"0123abcd"_qs;
    const QStringList secrets{key};
    const GameApi api(config, localizer);
    const ContentServer content(config, localizer);
    const QString host = u"https://api.example.test"_qs;

    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        check(api.accountList(host, key, text(in)), secrets);
        break;
    case 1:
        check(api.clansInfo(host, key, text(in)), secrets);
        break;
    case 2: {
        const QString ids[6] = {text(in, 16), text(in, 16), text(in, 16), text(in, 16), text(in, 16), text(in, 16)};
        check(api.vehicleProfileModules(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]), secrets);
        break;
    }
    case 3: {
        QStringList ids;
        while (ids.size() < 8 && in.ConsumeBool())
            ids.append(text(in, 16));
        check(content.hullbook(ids), secrets);
        break;
    }
    default: {
        // Any parameters of any kind a screen may add.
        RequestParams params;
        while (params.size() < 8 && in.remaining_bytes() > 0) {
            const QString name = text(in, 16);
            switch (in.ConsumeIntegralInRange(0, 5)) {
            case 0: params.insert(name, text(in)); break;
            case 1: params.insert(name, in.ConsumeIntegral<qint64>()); break;
            case 2: params.insert(name, in.ConsumeFloatingPoint<double>()); break;
            case 3: params.insert(name, in.ConsumeBool()); break;
            case 4: params.insert(name, QStringList{text(in), text(in)}); break;
            default: params.insert(name, QVariantList{in.ConsumeIntegral<int>(), text(in)}); break;
            }
        }
        check(api.request(host, key, GameApi::AccountInfoPath, params), secrets);
        break;
    }
    }
    return 0;
}
