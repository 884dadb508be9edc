#include "ProfilePhotos.h"

#include "ProfileColumn.h"
#include "VehicleLog.h"
#include "ui/Screen.h"
#include "vocabulary/Helper.h"

using namespace Qt::StringLiterals;

ProfilePhotos::ProfilePhotos(Screen &owner, ProfileColumn *column1, ProfileColumn *column2, Push push,
                             QObject *parent)
    : QObject(parent)
    , m_owner(owner)
    , m_columns{column1, column2}
    , m_push(std::move(push))
{
}

void ProfilePhotos::showColumn(int column)
{
    if (column == 1 || column == 2)
        show(m_columns[column - 1]->unit());
}

void ProfilePhotos::show(const QJsonObject &itemOrRecord)
{
    const auto tr = [this](const QString &key) { return m_owner.localizedText(key); };
    m_photos = VehicleNotes::galleryPhotos(itemOrRecord, tr, &Helper::checkImageExists);
    auto *browser = new PhotoBrowser(m_owner.services(), this);
    browser->configureFor(int(m_photos.size()));
    browser->setCurrentPhotoIndex(0);
    m_push(browser);
}

std::optional<VehicleNotes::Photo> ProfilePhotos::photoAt(int index) const
{
    qCInfo(lcVehicle).noquote() << u"loading the index : %1 with %2"_s.arg(index).arg(m_photos.size());
    return thumbnailAt(index);
}

std::optional<VehicleNotes::Photo> ProfilePhotos::thumbnailAt(int index) const
{
    if (index < 0 || index >= m_photos.size())
        return std::nullopt;
    return m_photos.at(index);
}

void ProfilePhotos::photoShown(int index)
{
    qCInfo(lcVehicle).noquote() << u"Did start viewing photo at index %1"_s.arg(index);
}
