// The profile screen's notes (INFO view), the per-vehicle cache write and the
// picture gallery.
#include "TankVC.h"

#include "VehicleLog.h"
#include "api/ContentServer.h"
#include "cache/DataCache.h"
#include "json/Json.h"
#include "services/Device.h"
#include "services/HttpClient.h"
#include "services/Navigator.h"
#include "services/Services.h"
#include "vocabulary/Helper.h"

#include <QRandomGenerator>
#include <QTimer>

using namespace Qt::StringLiterals;

QJsonArray TankVC::notesOf(const UnitRecord &record, const QJsonValue &data)
{
    return VehicleNotes::buildNotes(Json::text(Unit::core(record).value(u"description"_s)), data);
}

void TankVC::requestNotes(Services &services, const UnitRecord &record, const QString &vehicleId,
                          QPointer<TankVC> screen, int column)
{
    // Vehicle 59393's notes are kept under 51345; its record stays under its own id.
    const QString requestId = vehicleId == u"59393"_s ? u"51345"_s : vehicleId;
    // No context: the answer is handled after the screen has closed too. The
    // closed screen's view is left alone, but the record is still written.
    DataCache *cache = &services.cache;
    services.http.send(
        services.contentServer().wiki(requestId), nullptr,
        [screen, column, vehicleId, record, cache](const QJsonValue &document) {
            const QJsonValue data = Json::at(document, u"data"_s);
            if (screen)
                screen->processData(data, column, vehicleId);
            else if (!vehicleId.isEmpty()) {
                UnitRecord stored = record;
                if (const QJsonArray list = notesOf(record, data); !list.isEmpty())
                    stored.insert(Unit::Wiki, list);
                cache->save(DataCache::vehicleFile(vehicleId), stored);
            }
        },
        [screen, column, vehicleId, record, cache](const HttpError &error) {
            qCInfo(lcVehicle).noquote() << u"Error X: %1"_s.arg(error.message);
            if (screen)
                screen->saveData(screen->col(column).unit, vehicleId);
            else if (!vehicleId.isEmpty())
                cache->save(DataCache::vehicleFile(vehicleId), record);
        });
}

void TankVC::loadFromMySQL(int column, const QString &vehicleId)
{
    if (validColumn(column))
        requestNotes(services(), col(column).unit, vehicleId, this, column);
}

void TankVC::processData(const QJsonValue &data, int column, const QString &vehicleId)
{
    if (!validColumn(column))
        return;
    Column &c = col(column);
    const QJsonArray list = notesOf(c.unit, data);
    if (!list.isEmpty()) {
        if (!c.zqTANK)
            c.zqTANK = c.unit;
        c.zqTANK->insert(Unit::Wiki, list);
        c.unit = *c.zqTANK;
    }
    saveData(c.unit, vehicleId);
}

void TankVC::saveData(const UnitRecord &record, const QString &vehicleId)
{
    if (vehicleId.isEmpty())
        return;
    services().cache.save(DataCache::vehicleFile(vehicleId), record);
}

QString TankVC::getLocalFile3(const QString &vehicleId) const
{
    return services().cache.path(DataCache::vehicleFile(vehicleId));
}

void TankVC::segmentedControlChanged(int index)
{
    m_segment = index == 1 ? 1 : 0;
    m_segment2Visible = m_segment == 1;
    emit modeChanged();
    if (m_segment == 1)
        segmentedControlChanged2(m_segment2);
}

void TankVC::segmentedControlChanged2(int index)
{
    if (index == 1 && !segment2SecondEnabled())
        index = 0;
    m_segment2 = index == 1 ? 1 : 0;
    const UnitRecord &record = m_col[m_segment2].unit;
    m_hasDataSource = record.value(Unit::Wiki).isArray();
    m_dataSource = Unit::wiki(record);
    m_pinchSizes.clear();
    m_animationKind = 4 + int(QRandomGenerator::global()->bounded(4));
    qCInfo(lcVehicle).noquote() << u" anim index = %1"_s.arg(m_animationKind);
    emit modeChanged();
    emit notesChanged();
}

int TankVC::countChars(int row) const
{
    if (row < 0 || row >= m_dataSource.size())
        return 20;
    return VehicleNotes::countChars(m_dataSource.at(row).toObject(), isTablet());
}

ShowCell TankVC::noteCell(int row) const
{
    if (row < 0 || row >= m_dataSource.size())
        return ShowCell();
    ShowCell cell = VehicleNotes::noteCell(m_dataSource.at(row).toObject(), row, isTablet(),
                                           services().device.width());
    if (const auto it = m_pinchSizes.constFind(row); it != m_pinchSizes.constEnd())
        cell.textBig1.fontSize = *it;
    return cell;
}

void TankVC::handlePinch(int row, double scale, bool changing)
{
    if (!changing || row < 0 || row >= m_dataSource.size())
        return;
    const float s = float(scale);
    if (const auto size = VehicleNotes::pinchFontSize(s)) {
        qCInfo(lcVehicle).noquote() << u"scale =  %1"_s.arg(double(s), 0, 'f', 6);
        m_pinchSizes.insert(row, *size);
        emit notesChanged();
    }
}

void TankVC::selectNote(int row)
{
    if (row < 0 || row >= m_dataSource.size())
        return;
    const QJsonObject item = m_dataSource.at(row).toObject();
    const QString img = Json::text(item.value(u"img"_s));
    if (img.isEmpty())
        return;
    qCInfo(lcVehicle).noquote() << u"img =  %1"_s.arg(img);
    initPhotos(item);
}

void TankVC::initPhotosForNote(int row)
{
    selectNote(row);
}

void TankVC::PhotoButton(int column)
{
    if (validColumn(column))
        initPhotos(col(column).unit);
}

void TankVC::initPhotos(const QJsonObject &itemOrRecord)
{
    const auto tr = [this](const QString &key) { return localizedText(key); };
    m_photos = VehicleNotes::galleryPhotos(itemOrRecord, tr, &Helper::checkImageExists);
    auto *browser = new PhotoBrowser(services(), this);
    browser->configureFor(int(m_photos.size()));
    browser->setCurrentPhotoIndex(0);
    const int tab = services().navigator.tabOf(this);
    if (tab >= 0)
        services().navigator.pushOnTab(tab, browser);
    else
        services().navigator.push(browser);
}

std::optional<VehicleNotes::Photo> TankVC::photoAtIndex(int index) const
{
    qCInfo(lcVehicle).noquote() << u"loading the index : %1 with %2"_s.arg(index).arg(m_photos.size());
    if (index < 0 || index >= m_photos.size())
        return std::nullopt;
    return m_photos.at(index);
}

std::optional<VehicleNotes::Photo> TankVC::thumbPhotoAtIndex(int index) const
{
    if (index < 0 || index >= m_photos.size())
        return std::nullopt;
    return m_photos.at(index);
}

void TankVC::didDisplayPhotoAtIndex(int index)
{
    qCInfo(lcVehicle).noquote() << u"Did start viewing photo at index %1"_s.arg(index);
}
