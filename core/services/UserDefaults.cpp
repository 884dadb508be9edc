#include "services/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
QString defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(u"ironvale.ini"_s);
}
} // namespace

UserDefaults::UserDefaults(const QString &filePath)
{
    const QString path = filePath.isEmpty() ? defaultFilePath() : filePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

UserDefaults::~UserDefaults()
{
    if (m_settings)
        m_settings->sync();
}

QVariant UserDefaults::objectForKey(const QString &key) const
{
    return m_settings->value(key);
}

QString UserDefaults::stringForKey(const QString &key) const
{
    return m_settings->value(key).toString();
}

qint64 UserDefaults::integerForKey(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    bool ok = false;
    const qint64 i = value.toLongLong(&ok);
    if (ok)
        return i;
    // Stored as text with a fraction or surrounding blanks.
    const double d = value.toString().trimmed().toDouble(&ok);
    return ok ? qint64(d) : 0;
}

bool UserDefaults::boolForKey(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        if (text == u"yes"_s)
            return true;
        bool ok = false;
        const qint64 i = text.toLongLong(&ok);
        if (ok)
            return i != 0;
    }
    return value.toBool();
}

bool UserDefaults::contains(const QString &key) const
{
    return m_settings->contains(key);
}

void UserDefaults::setObject(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        m_settings->remove(key);
        return;
    }
    m_settings->setValue(key, value);
}

void UserDefaults::removeObjectForKey(const QString &key)
{
    m_settings->remove(key);
}

void UserDefaults::synchronize()
{
    m_settings->sync();
}

void UserDefaults::removePersistentDomain()
{
    m_settings->clear();
    m_settings->sync();
}

QString UserDefaults::filePath() const
{
    return m_settings->fileName();
}
