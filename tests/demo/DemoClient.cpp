/*
 * Sends blocking HTTP requests to the demo server on the local machine and turns each reply into a
 * DemoAnswer. The calls for queries, raw targets and forms only build a target or body and pass it
 * to request. That one opens a new client each time, so calls share nothing but the port.
 */
#include "DemoClient.h"

#include "DemoServer.h"

#include <httplib.h>

#include <QUrl>

using namespace Qt::StringLiterals;

// The pairs (a, "x y") and (b, "&") become a=x%20y&b=%26.
QByteArray DemoClient::encode(const DemoPairs &pairs)
{
    QByteArray out;
    for (const auto &p : pairs) {
        if (!out.isEmpty())
            out += '&';
        out += p.first.toUtf8().toPercentEncoding() + '=' + p.second.toUtf8().toPercentEncoding();
    }
    return out;
}

DemoAnswer DemoClient::request(const QByteArray &method, const QByteArray &target, const QByteArray &body,
                               const QByteArray &contentType) const
{
    httplib::Client client("127.0.0.1", m_port);
    client.set_connection_timeout(5);
    client.set_read_timeout(20);
    client.set_url_encode(false); // targets go on the wire exactly as given
    // The control routes take changes only with their header; the tests of
    // that refusal send their requests without this client.
    httplib::Headers headers;
    if (target.startsWith("/_control/"))
        headers.emplace(DemoServer::ControlHeader, "1");
    // Any method other than GET and DELETE goes out as a POST, and only a POST carries the body.
    httplib::Result result = method == "GET" ? client.Get(target.toStdString(), headers)
                             : method == "DELETE" ? client.Delete(target.toStdString(), headers)
                                                  : client.Post(target.toStdString(), headers, body.toStdString(),
                                                                contentType.toStdString());
    DemoAnswer answer;
    // With no response the answer keeps its defaults: transportOk false, status 0.
    if (!result)
        return answer;
    answer.transportOk = true;
    answer.status = result->status;
    answer.contentType = QByteArray::fromStdString(result->get_header_value("Content-Type"));
    answer.body = QByteArray::fromStdString(result->body);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(answer.body, &error);
    // A body that is broken JSON or an array leaves isJson false; its bytes stay in body.
    if (error.error == QJsonParseError::NoError && doc.isObject()) {
        answer.isJson = true;
        answer.json = doc.object();
    }
    return answer;
}

DemoAnswer DemoClient::get(const QString &path, const DemoPairs &query) const
{
    // The path is not percent-encoded, unlike the pairs.
    QByteArray target = path.toUtf8();
    if (!query.isEmpty())
        target += '?' + encode(query);
    return request("GET", target);
}

DemoAnswer DemoClient::getRaw(const QByteArray &target) const
{
    return request("GET", target);
}

DemoAnswer DemoClient::post(const QString &path, const DemoPairs &form) const
{
    return request("POST", path.toUtf8(), encode(form), "application/x-www-form-urlencoded");
}

DemoAnswer DemoClient::api(const QString &path, const DemoPairs &query) const
{
    DemoPairs pairs{{u"application_id"_s, NaKey}};
    pairs.append(query);
    return get(path, pairs);
}
