#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

// The localization table: a literal is its own key; a key without entry is
// returned unchanged.
class Localizer
{
public:
    Localizer();
    ~Localizer();

    // Loads ":/i18n/ironvale_<language>.qm" (e.g. "ru"); false when there is no table.
    bool loadLanguage(const QString &language);
    // Loads a .qm file from a path (tests, and a translator's own table).
    bool loadFile(const QString &qmPath);
    void clear();
    QString language() const; // empty when no table is loaded

    QString localizedText(const QString &key) const;

private:
    std::unique_ptr<QTranslator> m_translator;
    QString m_language;
};
