#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

// The localization table: a literal is its own key; a key without entry is
// returned unchanged. Entries live in the context "Localizable" of a Qt
// Linguist table (.ts compiled to .qm).
class Localizer
{
public:
    Localizer();
    ~Localizer();

    // Loads ":/i18n/ironvale_<language>.qm" (e.g. "ru"); false when there is no table.
    bool loadLanguage(const QString &language);
    // Loads a .qm file from a path (tests, and a translator's own table).
    bool loadFile(const QString &qmPath);
    // Loads a compiled table held in memory.
    bool loadData(const QByteArray &qmData);
    void clear();
    QString language() const; // empty when no table is loaded

    QString localizedText(const QString &key) const;
    // A text with a count: `many` ("%n battles") is the key, a numerus entry of
    // the table whose form follows `n` by the language's plural rules; without
    // a table `one` ("%n battle") for 1 and `many` else. %n becomes the count
    // in the locale's digits.
    QString localizedPlural(const QString &one, const QString &many, qint64 n) const;
    // The same look-up for a word that comes from a server's answer (a statistics
    // member, a medal's key): the table may not know every one, so a miss is not
    // counted among the untranslated texts.
    QString localizedServerWord(const QString &key) const;
    // The keys looked up while a table was loaded that it has no entry for, in
    // the order first asked (the tour reports them; a finished table has none).
    QStringList untranslated() const { return m_untranslated; }

private:
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QByteArray> m_data; // backing store of a table loaded by loadData
    QString m_language;
    mutable QStringList m_untranslated;
    mutable QSet<QString> m_untranslatedSeen;
};
