#include "ProfileInfo.h"

#include "ProfileColumn.h"
#include "ProfilePhotos.h"
#include "VehicleLog.h"
#include "VehicleNotes.h"
#include "json/Json.h"
#include "ui/Screen.h"
#include "vocabulary/Vocabulary.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

ProfileInfo::ProfileInfo(Screen &owner, ProfileColumn *column1, ProfileColumn *column2, ProfilePhotos &photos,
                         QObject *parent)
    : QObject(parent)
    , m_owner(owner)
    , m_columns{column1, column2}
    , m_photos(photos)
    , m_notes(new VehicleNotesModel(this))
{
}

void ProfileInfo::reset()
{
    m_segmentTitles = {m_owner.localizedText(u"MODULS"_s), m_owner.localizedText(u"INFO"_s)};
    m_segment = 0;
    m_segment2Visible = false;
    m_segment2Titles = {Unit::shortName(m_columns[0]->unit()), Unit::shortName(m_columns[1]->unit())};
    emit modeChanged();
}

void ProfileInfo::segmentedControlChanged(int index)
{
    m_segment = index == 1 ? 1 : 0;
    m_segment2Visible = m_segment == 1;
    emit modeChanged();
    if (m_segment == 1)
        segmentedControlChanged2(m_segment2);
}

QString ProfileInfo::notesPlaceholder() const
{
    return m_notes->rowCount() == 0 ? m_owner.localizedText(u"No notes"_s) : QString();
}

void ProfileInfo::segmentedControlChanged2(int index)
{
    if (index == 1 && !segment2SecondEnabled())
        index = 0;
    m_segment2 = index == 1 ? 1 : 0;
    m_notes->setNotes(Unit::wiki(m_columns[m_segment2]->unit()));
    m_animationKind = 4 + int(QRandomGenerator::global()->bounded(4));
    qCInfo(lcVehicle).noquote() << u" anim index = %1"_s.arg(m_animationKind);
    emit modeChanged();
    emit notesChanged();
}

void ProfileInfo::handlePinch(int row, double scale, bool changing)
{
    if (!changing || row < 0 || row >= m_notes->rowCount())
        return;
    const float s = float(scale);
    if (const auto size = VehicleNotes::pinchFontSize(s)) {
        qCInfo(lcVehicle).noquote() << u"scale =  %1"_s.arg(double(s), 0, 'f', 6);
        m_notes->setTextSize(row, *size);
    }
}

void ProfileInfo::selectNote(int row)
{
    const QJsonObject item = m_notes->item(row);
    const QString img = Json::text(item.value(u"img"_s));
    if (img.isEmpty())
        return;
    qCInfo(lcVehicle).noquote() << u"img =  %1"_s.arg(img);
    m_photos.show(item);
}

LabelState ProfileInfo::segmentNormal() const
{
    LabelState s;
    s.fontFamily = Vocabulary::BoldFontFamily;
    s.fontSize = 18;
    s.color = QColor(255, 249, 184);
    return s;
}

LabelState ProfileInfo::segmentSelected() const
{
    LabelState s = segmentNormal();
    s.color = QColor(Qt::black);
    return s;
}
