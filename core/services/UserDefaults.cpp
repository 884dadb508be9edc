/*
 * Keeps settings in one QSettings object on an INI file, opened by the constructor and shared by
 * the methods here. Setters change that object, while synchronize, removePersistentDomain and the
 * destructor push the changes to the file. The typed getters cope with two forms of a value: the
 * type it was set with, and the text it becomes once read back from the file.
 */
#include "services/UserDefaults.h"

#include "services/Profile.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

using namespace Qt::StringLiterals;

UserDefaults::UserDefaults(const QString &filePath)
{
    const QString path = filePath.isEmpty() ? Profile::standard().settingsFile : filePath;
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
    // A value that still has the type it was set with converts directly; text goes through the
    // parser below.
    if (value.typeId() != QMetaType::QString)
        return value.toLongLong();
    // Values read back from the file are text: a stored boolean comes back as
    // "true" (1); anything else gives its leading decimal integer ("12abc" → 12).
    const QString text = value.toString();
    if (text.trimmed() == u"true"_s)
        return 1;
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    qint64 result = 0;
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        const int digit = text.at(i).unicode() - u'0';
        // The test comes before the multiplication because signed overflow is undefined. A number
        // too large stays at Max, and further digits keep it there: 922337203685477580 followed by
        // 7 is exactly Max, followed by 8 it is capped.
        result = result > (Max - digit) / 10 ? Max : result * 10 + digit;
    }
    return negative ? -result : result;
}

bool UserDefaults::boolForKey(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (value.typeId() != QMetaType::QString)
        return value.toBool();
    // Text is true when it starts with Y, y, T, t or a digit 1–9 (after blanks,
    // a sign and leading zeros): "true", "yes", "1" are true; "false", "0", "EU" are not.
    const QString text = value.toString();
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    // With the zeros gone the first significant character decides: "007" stops at 7 and is true,
    // "-0" runs out of text and is false, "0.5" stops at the point and is false.
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text.at(i);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

bool UserDefaults::contains(const QString &key) const
{
    return m_settings->contains(key);
}

void UserDefaults::setObject(const QString &key, const QVariant &value)
{
    // Storing an invalid value removes the key, so contains() is false afterwards and the getters
    // give their values for an absent key.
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

bool UserDefaults::synchronize()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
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
