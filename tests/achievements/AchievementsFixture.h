#pragma once

#include "json/Json.h"

#include <QFile>
#include <QJsonObject>
#include <QString>
#include <QTest>

// The recorded catalogue answer of tests/data/achievements: two sections of
// battle and class medals, one epic, one record without section, one that is
// not an object, nulls, accents, options and nation pictures with one null.
inline QJsonObject catalogueAnswer()
{
    QFile file(qEnvironmentVariable("IRONVALE_TEST_DATA") + QStringLiteral("/achievements/catalogue.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("missing fixture %s", qPrintable(file.fileName()));
        return {};
    }
    return Json::parse(file.readAll()).toObject();
}

inline QJsonObject catalogueRecord(const QString &key)
{
    return catalogueAnswer().value(QStringLiteral("data")).toObject().value(key).toObject();
}
