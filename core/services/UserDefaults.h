#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

// The persisted user choices (one INI file in the app's config folder).
class UserDefaults
{
public:
    // Keys used across screens.
    static inline const QString RegionServer = QStringLiteral("regionServer");
    static inline const QString HullbookCount = QStringLiteral("hullbookCount");
    static inline const QString PlayerSegmentIndex = QStringLiteral("playerSegmentIndex");
    static inline const QString PlayerStats = QStringLiteral("playerStats");

    // Empty path: "ironvale.ini" in QStandardPaths::AppConfigLocation.
    explicit UserDefaults(const QString &filePath = {});
    ~UserDefaults();

    QVariant objectForKey(const QString &key) const; // invalid QVariant when absent
    QString stringForKey(const QString &key) const;  // empty when absent
    qint64 integerForKey(const QString &key) const;  // 0 when absent
    bool boolForKey(const QString &key) const;       // false when absent
    bool contains(const QString &key) const;
    void setObject(const QString &key, const QVariant &value);
    void removeObjectForKey(const QString &key);
    // Writes pending changes to the file; false when they could not be stored
    // (the config folder is a file or not writable, the file is a folder, ...).
    bool synchronize();
    // Removes every setting the program has stored.
    void removePersistentDomain();
    QString filePath() const;

private:
    std::unique_ptr<QSettings> m_settings;
};
