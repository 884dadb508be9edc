#include "AchievementDetailScreen.h"

#include "AchievementText.h"
#include "AchievementsLog.h"

#include "json/Json.h"
#include "services/Device.h"
#include "services/Navigator.h"
#include "services/ScreenFactory.h"
#include "services/Services.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {
constexpr qreal OptionRowHeight = 120;
constexpr qreal PictureRowHeight = 240;
constexpr qreal TextLineHeight = 40;
constexpr int CharactersPerLine = 49;

// Fields the field view never shows (besides every value that is not text).
const QSet<QString> &hiddenFields()
{
    static const QSet<QString> hidden = {u"name_i18n"_s, u"image_big"_s, u"name"_s,
                                         u"type"_s,      u"section"_s,   u"image"_s};
    return hidden;
}
} // namespace

AchievementDetailScreen::AchievementDetailScreen(Services &services, QObject *parent)
    : Screen(services, u"AchievementDetailScreen"_s, u"Ironvale/Achievements"_s, parent),
      m_model(new GroupedListModel(this))
{
}

void AchievementDetailScreen::setShowsRecord(bool fieldView)
{
    if (m_showsRecord == fieldView)
        return;
    m_showsRecord = fieldView;
    emit modeChanged();
}

void AchievementDetailScreen::setRowEntrance(int kind)
{
    if (m_rowEntrance == kind)
        return;
    m_rowEntrance = kind;
    emit modeChanged();
}

void AchievementDetailScreen::activate()
{
    // The rows are built once, when the screen first comes on screen; coming
    // back from a pushed field view leaves them as they are.
    if (m_listShown)
        return;
    m_listShown = true;
    setUpRows();
    reloadData();
    playEntrance();
}

void AchievementDetailScreen::setUpRows()
{
    if (!m_showsRecord)
        return;
    if (m_dataSource2.isEmpty())
        m_dataSource2 = m_dataSource.isEmpty() ? QJsonObject() : m_dataSource.at(0).toObject();
    m_dataSource2Fixed = QJsonObject();
    m_fields.clear();
    dataSourceFixingAddObjectByKey(u"name_i18n"_s);
    dataSourceFixingAddObjectByKey(u"image_big"_s);
    for (auto it = m_dataSource2.constBegin(); it != m_dataSource2.constEnd(); ++it) {
        if (it.value().isString() && !hiddenFields().contains(it.key())) {
            m_dataSource2Fixed.insert(it.key(), it.value());
            m_fields.append({it.key(), it.value()});
        }
    }
    m_dataSource2 = m_dataSource2Fixed;
}

void AchievementDetailScreen::dataSourceFixingAddObjectByKey(const QString &key)
{
    const QJsonValue value = m_dataSource2.value(key);
    if (!Json::isPresent(value))
        return;
    m_dataSource2Fixed.insert(key, value);
    m_fields.append({key, value});
}

int AchievementDetailScreen::count() const
{
    return m_showsRecord ? int(m_fields.size()) : int(m_dataSource.size());
}

qreal AchievementDetailScreen::countChars(int row) const
{
    if (!m_showsRecord)
        return OptionRowHeight;
    if (row < 0 || row >= m_fields.size())
        return TextLineHeight;
    const QJsonValue value = m_fields.at(row).second;
    if (AchievementText::isImageValue(value))
        return PictureRowHeight;
    const qsizetype lines = Json::text(value).size() / CharactersPerLine + 1;
    return qreal(lines) * TextLineHeight;
}

ShowCell AchievementDetailScreen::NormalCell(int row) const
{
    ShowCell cell;
    if (row < 0 || row >= m_dataSource.size())
        return cell;
    const QJsonObject option = m_dataSource.at(row).toObject();
    cell.height = OptionRowHeight;
    cell.setDisclosureIndicator();
    cell.textHalfUp.text = AchievementText::title(option);
    cell.textHalfUp.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    cell.textHalfDown.text = AchievementText::lowerText(option, services().localizer);
    if (cell.textHalfDown.text.isEmpty()) {
        // Nothing below: the name takes the big label.
        cell.textBig1.text = cell.textHalfUp.text;
        cell.textHalfUp.text.clear();
    }
    cell.labelsShifted = true;
    cell.textBig1.alignment = Qt::AlignRight | Qt::AlignVCenter;
    cell.textHalfDown.alignment = Qt::AlignLeft | Qt::AlignTop;
    cell.textHalfDown.lines = 3;
    cell.icon1 = AchievementText::picture(option.value(u"image_big"_s), AchievementText::BlueArrow);
    cell.backgroundColor = QColor(Qt::transparent);
    return cell;
}

ShowCell AchievementDetailScreen::DetailCell(int row) const
{
    ShowCell cell;
    cell.height = countChars(row);
    if (row < 0 || row >= m_fields.size())
        return cell;
    const QJsonValue value = m_fields.at(row).second;
    if (AchievementText::isImageValue(value)) {
        cell.textBig2.text.clear();
        cell.icon2 = AchievementText::picture(value, QString());
    } else {
        cell.icon2 = ImageState();
        cell.textBig2.text = Json::text(value);
        cell.textBig2.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        cell.textBig2.lines = 0;
        cell.labelsShifted = true;
    }
    cell.backgroundColor = QColor(Qt::transparent);
    return cell;
}

ShowCell AchievementDetailScreen::cell(int row) const
{
    if (row < 0 || row >= m_model->rowCount())
        return ShowCell();
    return m_model->row(row).cell;
}

QColor AchievementDetailScreen::rowTint(int row) const
{
    if (m_showsRecord || row % 2 == 0)
        return QColor(Qt::transparent);
    return QColor::fromRgbF(207.0f / 255.0f, 226.0f / 255.0f, 243.0f / 255.0f, 0.05f);
}

void AchievementDetailScreen::reloadData()
{
    QList<QJsonObject> rows;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        if (m_showsRecord)
            rows.append(QJsonObject{{u"key"_s, m_fields.at(i).first}, {u"value"_s, m_fields.at(i).second}});
        else
            rows.append(m_dataSource.at(i).toObject());
    }
    m_model->setSections(GroupedListModel::Sections{{QString(), rows}},
                         [this](const QJsonObject &, int row) {
                             ShowCell cell = m_showsRecord ? DetailCell(row) : NormalCell(row);
                             cell.backgroundColor = rowTint(row);
                             return cell;
                         });
    emit rowsChanged();
}

void AchievementDetailScreen::playEntrance()
{
    QMetaObject::invokeMethod(
        this, [this] { emit rowAnimationRequested(m_rowEntrance); },
        Qt::QueuedConnection);
}

QJsonObject AchievementDetailScreen::optionFields(const QJsonObject &option)
{
    QJsonObject fields = option;
    const QJsonValue nationImages = option.value(u"nation_images"_s);
    if (!Json::isPresent(nationImages))
        return fields;
    const QJsonObject x180 = Json::at(nationImages, u"x180"_s).toObject();
    for (auto it = x180.constBegin(); it != x180.constEnd(); ++it) {
        if (Json::isPresent(it.value()))
            fields.insert(it.key(), it.value()); // each nation's picture becomes a field
        else
            qCInfo(lcAchievements).noquote()
                << u"hehe aKey = %1  obj = %2"_s.arg(it.key(), u"<null>"_s);
    }
    fields.remove(u"nation_images"_s);
    return fields;
}

void AchievementDetailScreen::tapRow(int row)
{
    if (m_showsRecord || row < 0 || row >= m_dataSource.size())
        return;
    m_dataSource3 = optionFields(m_dataSource.at(row).toObject());
    Services &s = services();
    auto *detail = qobject_cast<AchievementDetailScreen *>(s.factory.create(u"AchievementDetailScreen"_s, s));
    if (!detail)
        return;
    detail->setRowEntrance(m_rowEntrance);
    detail->setTitle(title()); // the achievement's name, not the option's
    detail->setDataSource2(m_dataSource3);
    detail->setShowsRecord(true);
    s.navigator.push(detail, true);
}
