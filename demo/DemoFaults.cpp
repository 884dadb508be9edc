#include "DemoFaults.h"

#include "DemoHttp.h"

#include <QHash>
#include <QJsonObject>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace demo {

bool Fault::matches(const QString &path) const
{
    if (route.isEmpty())
        return true;
    return prefix ? path.startsWith(route) : path == route;
}

bool Fault::rewritesAnswer() const
{
    return kind == Kind::EmptyData || kind == Kind::SameIds || kind == Kind::Shift || kind == Kind::Total;
}

bool Fault::parse(const QString &spec, Fault *fault, QString *error)
{
    Fault f;
    f.spec = spec.trimmed();
    bool statusGiven = false;
    auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    for (const QString &piece : f.spec.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = piece.indexOf(u'=');
        const QString key = (eq < 0 ? piece : piece.left(eq)).trimmed().toLower();
        const QString value = eq < 0 ? QString() : piece.mid(eq + 1).trimmed();
        bool ok = true;
        if (key == u"route") {
            if (value.isEmpty() || value == u"*") {
                f.route.clear();
            } else if (value.endsWith(u'*')) {
                f.route = value.chopped(1);
                f.prefix = true;
            } else {
                f.route = value;
            }
        } else if (key == u"kind") {
            static const QHash<QString, Kind> kinds = {
                {u"status"_s, Kind::Status}, {u"delay"_s, Kind::Delay}, {u"drop"_s, Kind::Drop},
                {u"truncate"_s, Kind::Truncate}, {u"contenttype"_s, Kind::ContentType},
                {u"html"_s, Kind::Html}, {u"apierror"_s, Kind::ApiError},
                {u"emptydata"_s, Kind::EmptyData}, {u"sameids"_s, Kind::SameIds},
                {u"shift"_s, Kind::Shift}, {u"total"_s, Kind::Total},
                {u"trickle"_s, Kind::Trickle}, {u"pad"_s, Kind::Pad}};
            if (!kinds.contains(value.toLower()))
                return fail(u"unknown fault kind: "_s + value);
            f.kind = kinds.value(value.toLower());
        } else if (key == u"status") {
            f.status = value.toInt(&ok);
            statusGiven = true;
            if (!ok || f.status < 100 || f.status > 599)
                return fail(u"bad status: "_s + value);
        } else if (key == u"ms") {
            f.delayMs = value.toInt(&ok);
            if (!ok || f.delayMs < 0 || f.delayMs > 600000)
                return fail(u"bad delay: "_s + value);
        } else if (key == u"count") {
            f.remaining = value.toInt(&ok);
            if (!ok || f.remaining < 1)
                return fail(u"bad count: "_s + value);
        } else if (key == u"after") {
            f.after = value.toInt(&ok);
            if (!ok || f.after < 0)
                return fail(u"bad after: "_s + value);
        } else if (key == u"by") {
            f.shiftBy = value.toInt(&ok);
            if (!ok || f.shiftBy < 1)
                return fail(u"bad shift: "_s + value);
        } else if (key == u"total") {
            f.total = value.toLongLong(&ok);
            if (!ok || f.total < 0)
                return fail(u"bad total: "_s + value);
        } else if (key == u"step") {
            f.step = value.toLongLong(&ok);
            if (!ok)
                return fail(u"bad step: "_s + value);
        } else if (key == u"fraction") {
            f.fraction = value.toDouble(&ok);
            if (!ok || f.fraction < 0 || f.fraction > 1)
                return fail(u"bad fraction: "_s + value);
        } else if (key == u"code") {
            f.apiCode = value.toInt(&ok);
            if (!ok)
                return fail(u"bad code: "_s + value);
        } else if (key == u"message") {
            if (value.isEmpty())
                return fail(u"empty message"_s);
            f.apiMessage = value;
        } else if (key == u"bytes") {
            f.padBytes = value.toLongLong(&ok);
            if (!ok || f.padBytes < 0 || f.padBytes > (qint64(1) << 31))
                return fail(u"bad byte count: "_s + value);
        } else if (key == u"type") {
            if (value.isEmpty())
                return fail(u"empty content type"_s);
            f.contentType = value.toUtf8();
        } else {
            return fail(u"unknown fault key: "_s + key);
        }
    }
    if (f.kind == Kind::Html && !statusGiven)
        f.status = 200;
    if (fault)
        *fault = f;
    return true;
}

QJsonObject rewriteAnswer(const Fault &fault, const QJsonObject &answer, qint64 page,
                          const std::function<QJsonObject(qint64 page)> &pageAnswer)
{
    if (answer.value(u"status"_s) != u"ok"_s || !answer.value(u"data"_s).isObject())
        return answer;
    QJsonObject rewritten = answer;
    switch (fault.kind) {
    case Fault::Kind::EmptyData:
        rewritten.insert(u"data"_s, QJsonObject());
        break;
    case Fault::Kind::SameIds:
        if (page != 1)
            rewritten.insert(u"data"_s, pageAnswer(1).value(u"data"_s));
        break;
    case Fault::Kind::Shift:
        if (page > 1) {
            // As if records came in front between two requests: the page's last
            // ones move on to the next page, the previous page's last ones come in.
            QJsonObject data = answer.value(u"data"_s).toObject();
            const QJsonObject before = pageAnswer(page - 1).value(u"data"_s).toObject();
            for (int i = 0; i < fault.shiftBy && !data.isEmpty(); ++i)
                data.erase(std::prev(data.end()));
            const QStringList earlier = before.keys();
            for (qsizetype i = qMax<qsizetype>(0, earlier.size() - fault.shiftBy); i < earlier.size(); ++i)
                data.insert(earlier.at(i), before.value(earlier.at(i)));
            rewritten.insert(u"data"_s, data);
        }
        break;
    case Fault::Kind::Total: {
        QJsonObject meta = answer.value(u"meta"_s).toObject();
        const qint64 base = fault.total >= 0 ? fault.total : qint64(meta.value(u"total"_s).toDouble());
        meta.insert(u"total"_s, double(base + fault.step * fault.fired));
        rewritten.insert(u"meta"_s, meta);
        break;
    }
    default:
        break;
    }
    return rewritten;
}

QStringList faultLinesInBody(const QByteArray &body, const QString &contentType)
{
    QStringList specs;
    if (contentType.startsWith(u"application/x-www-form-urlencoded", Qt::CaseInsensitive)) {
        for (const auto &pair : parsePairs(body)) {
            if (pair.first == u"spec")
                specs.append(pair.second);
        }
        // A form without a spec pair, such as "route=/a;kind=drop", falls through and is read as
        // plain lines.
        if (!specs.isEmpty())
            return specs;
    }
    return QString::fromUtf8(body).split(u'\n', Qt::SkipEmptyParts);
}

bool FaultSet::add(const QString &spec, QString *error)
{
    Fault f;
    if (!Fault::parse(spec, &f, error))
        return false;
    QMutexLocker lock(&m_mutex);
    m_faults.append(f);
    return true;
}

void FaultSet::clear()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
}

QList<Fault> FaultSet::fire(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    QList<Fault> fired;
    bool haveMain = false;
    for (auto it = m_faults.begin(); it != m_faults.end();) {
        if (!it->matches(path) || (haveMain && it->kind != Fault::Kind::Delay)) {
            ++it;
            continue;
        }
        if (it->after > 0) {
            --it->after;
            ++it;
            continue;
        }
        if (it->fraction < 1.0 && !m_rng.chance(it->fraction)) {
            ++it;
            continue;
        }
        fired.append(*it);
        ++it->fired;
        if (it->kind != Fault::Kind::Delay)
            haveMain = true;
        if (it->remaining > 0 && --it->remaining == 0)
            it = m_faults.erase(it);
        else
            ++it;
    }
    return fired;
}

QJsonArray FaultSet::describe() const
{
    QMutexLocker lock(&m_mutex);
    QJsonArray list;
    for (const Fault &f : m_faults) {
        // The spec keeps its original count, so the number still left is reported beside it, with
        // null for unlimited.
        list.append(QJsonObject{{u"spec"_s, f.spec},
                                {u"remaining"_s, f.remaining < 0 ? QJsonValue(QJsonValue::Null)
                                                                 : QJsonValue(f.remaining)}});
    }
    return list;
}

} // namespace demo
