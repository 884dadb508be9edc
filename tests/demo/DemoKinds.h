#pragma once

// JSON kind checks shared by the contract tests.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace kinds {

enum Kind { Null = 1, Bool = 2, Number = 4, String = 8, Array = 16, Object = 32 };

inline int of(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null: return Null;
    case QJsonValue::Bool: return Bool;
    case QJsonValue::Double: return Number;
    case QJsonValue::String: return String;
    case QJsonValue::Array: return Array;
    case QJsonValue::Object: return Object;
    default: return 0; // missing
    }
}

// Member path "a.b.c"; Undefined when a step is missing.
inline QJsonValue at(const QJsonValue &root, const QString &path)
{
    QJsonValue v = root;
    for (const QString &step : path.split(u'.')) {
        if (!v.isObject())
            return QJsonValue(QJsonValue::Undefined);
        v = v.toObject().value(step);
    }
    return v;
}

} // namespace kinds
