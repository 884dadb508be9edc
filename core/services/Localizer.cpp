#include "services/Localizer.h"

#include "services/Log.h"

#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
// The one context of the program's tables: every literal is its own key.
constexpr char Context[] = "Localizable";
} // namespace

Localizer::Localizer() = default;
Localizer::~Localizer() = default;

bool Localizer::loadLanguage(const QString &language)
{
    const QString path = u":/i18n/ironvale_"_s + language + u".qm"_s;
    if (language.isEmpty() || !QFileInfo::exists(path))
        return false;
    if (!loadFile(path))
        return false;
    // The requested name replaces the one loadFile took from the table or the file name.
    m_language = language;
    return true;
}

bool Localizer::loadFile(const QString &qmPath)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmPath)) {
        qCWarning(lcCore).noquote() << "Localizer: can not load" << qmPath;
        return false;
    }
    m_translator = std::move(translator);
    m_language = m_translator->language();
    // A table that names no language takes it from its file: "ironvale_ru.qm" gives "ru".
    if (m_language.isEmpty())
        m_language = QFileInfo(qmPath).completeBaseName().section(u'_', -1);
    return true;
}

bool Localizer::loadData(const QByteArray &qmData)
{
    auto translator = std::make_unique<QTranslator>();
    // QTranslator reads from the buffer without copying it: keep it alive.
    auto data = std::make_unique<QByteArray>(qmData);
    if (!translator->load(reinterpret_cast<const uchar *>(data->constData()), int(data->size()))) {
        qCWarning(lcCore) << "Localizer: invalid table data";
        return false;
    }
    // The old translator goes first, while the buffer it may read from still exists; only then is
    // that buffer replaced.
    m_translator = std::move(translator);
    m_data = std::move(data);
    m_language = m_translator->language();
    return true;
}

void Localizer::clear()
{
    m_untranslated.clear();
    m_untranslatedSeen.clear();
    m_translator.reset();
    m_data.reset();
    m_language.clear();
}

QString Localizer::language() const
{
    return m_translator ? m_language : QString();
}

QString Localizer::localizedServerWord(const QString &key) const
{
    if (!m_translator || key.isEmpty())
        return key;
    const QString text = m_translator->translate(Context, key.toUtf8().constData());
    // An entry with empty text counts as a miss too.
    return text.isEmpty() ? key : text;
}

QString Localizer::localizedText(const QString &key) const
{
    if (!m_translator || key.isEmpty())
        return key;
    const QByteArray source = key.toUtf8();
    const QString text = m_translator->translate(Context, source.constData());
    if (!text.isEmpty())
        return text;
    // The set makes the repeat check quick, and the list keeps the order in which keys were first
    // asked.
    if (!m_untranslatedSeen.contains(key)) {
        m_untranslatedSeen.insert(key);
        m_untranslated.append(key);
    }
    return key;
}

QString Localizer::localizedPlural(const QString &one, const QString &many, qint64 n) const
{
    QString text = n == 1 || n == -1 ? one : many;
    if (m_translator && !many.isEmpty()) {
        const QByteArray source = many.toUtf8();
        // The table picks the form by the count, an int: past a million only
        // the last digits choose a form.
        const qint64 size = n < 0 ? -n : n;
        const int count = int(size > 1000000 ? size % 1000000 + 1000000 : size);
        const QString translated = m_translator->translate(Context, source.constData(), nullptr, count);
        if (!translated.isEmpty()) {
            text = translated;
        } else if (!m_untranslatedSeen.contains(many)) {
            m_untranslatedSeen.insert(many);
            m_untranslated.append(many);
        }
    }
    return text.replace(u"%n"_s, QLocale().toString(n));
}
