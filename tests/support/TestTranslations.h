#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace TestTranslations {
// Compiles a "Localizable" table (literal → text) into .qm bytes with lrelease,
// for Localizer::loadData. Empty on failure, with the reason in `error`.
QByteArray compile(const QMap<QString, QString> &entries, QString *error = nullptr);
} // namespace TestTranslations
