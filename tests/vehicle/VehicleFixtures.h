/*
 * Reads a JSON file by name from the vehicle folder under IRONVALE_TEST_DATA and returns its
 * top-level object; a file that can't be opened or parsed gives a warning and an empty object, not
 * a failed test.
 */
#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtTest>

// Recorded documents under tests/data/vehicle.
inline QJsonObject vehicleFixture(const QString &name)
{
    const QString dir = qEnvironmentVariable("IRONVALE_TEST_DATA");
    QFile file(dir + QStringLiteral("/vehicle/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "missing fixture" << file.fileName();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "bad fixture" << name << error.errorString();
    return doc.object();
}
