#include "ProfileLoader.h"

#include "VehicleLog.h"
#include "VehicleNotes.h"
#include "api/ContentServer.h"
#include "api/GameApi.h"
#include "cache/DataCache.h"
#include "json/Json.h"
#include "services/HttpClient.h"
#include "services/ProgressOverlay.h"
#include "services/Localizer.h"
#include "services/Services.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ProfileLoader::ProfileLoader(Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

ProfileLoader::~ProfileLoader()
{
    // The screen closed with a profile request in flight: its answer will not
    // reach a screen, so the window-blocking overlay goes now.
    if (m_inFlight > 0)
        m_services.overlay.dismiss();
}

QString ProfileLoader::notesRequestId(const QString &vehicleId)
{
    return vehicleId == u"59393"_s ? u"51345"_s : vehicleId;
}

QJsonArray ProfileLoader::notesOf(const UnitRecord &record, const QJsonValue &data)
{
    return VehicleNotes::buildNotes(Json::text(Unit::core(record).value(u"description"_s)), data);
}

void ProfileLoader::requestProfile(int column, const UnitRecord &record, const ModuleIds &modules,
                                   const QString &notesId)
{
    const int c = column == 2 ? 1 : 0;
    const QString vehicleId = Unit::tankId(record);
    const auto sent = [&modules](ModuleKind kind) {
        const QString &id = modules[size_t(kind)];
        return id.isNull() ? QString(u""_s) : id;
    };
    const HttpRequest request = m_services.gameApi().vehicleProfileModules(
        vehicleId, sent(ModuleKind::Radio), sent(ModuleKind::Engine), sent(ModuleKind::Gun),
        sent(ModuleKind::Turret), sent(ModuleKind::Chassis));
    const quint64 ticket = ++m_tickets;
    m_latest[c] = ticket;
    ++m_inFlight;

    QPointer<ProfileLoader> self(this);
    Services *s = &m_services;
    // Bound to the cache rather than the screen: a closed profile's answer is
    // still stored (continueWithoutScreen), but not once the services are gone.
    s->http.send(
        request, s->cache.lifetime(),
        [self, s, column, ticket, record, vehicleId, notesId](const QJsonValue &document) {
            if (!self) {
                continueWithoutScreen(*s, record, vehicleId, notesId, document);
                return;
            }
            if (self->m_latest[column == 2 ? 1 : 0] == ticket) {
                if (document.isObject() && document.toObject().contains(u"error"_s)) {
                    emit self->apiError(column,
                                        Json::text(Json::at(document, u"error"_s, u"message"_s)));
                } else {
                    const QJsonValue profile = Unit::profileOfAnswer(document, vehicleId);
                    if (profile.isObject())
                        emit self->profileArrived(column, profile);
                    else
                        emit self->noProfile(column);
                }
            } else {
                qCInfo(lcVehicle).noquote()
                    << u"Dropped an outdated profile answer for column %1"_s.arg(column);
            }
            if (self)
                self->profileRequestEnded();
        },
        [self, column, ticket](const HttpError &error) {
            if (!self)
                return;
            if (self->m_latest[column == 2 ? 1 : 0] == ticket)
                emit self->profileFailed(column, error.message);
            if (self)
                self->profileRequestEnded();
        });
}

void ProfileLoader::profileRequestEnded()
{
    --m_inFlight;
    m_services.overlay.dismiss();
}

void ProfileLoader::continueWithoutScreen(Services &services, const UnitRecord &record,
                                          const QString &vehicleId, const QString &notesId,
                                          const QJsonValue &document)
{
    const QJsonValue profile = Unit::profileOfAnswer(document, vehicleId);
    // The chain ends here without a profile or with an error in the answer, so no notes are
    // requested and the vehicle's file stays untouched.
    if (!profile.isObject() || Json::isPresent(Json::at(document, u"error"_s)))
        return;
    UnitRecord updated = record;
    // The profile has to go in before the notes request, which captures this record and writes it
    // whether the notes arrive or fail.
    updated.insert(Unit::VehicleProfile, profile);
    // A null loader sends the answer down the saving branch, where the column number is not used,
    // so 0 is just a filler.
    requestNotesFor(services, updated, notesId, nullptr, 0);
}

void ProfileLoader::requestNotes(int column, const UnitRecord &record, const QString &vehicleId)
{
    requestNotesFor(m_services, record, vehicleId, this, column);
}

void ProfileLoader::requestNotesFor(Services &services, const UnitRecord &record,
                                    const QString &vehicleId, ProfileLoader *loader, int column)
{
    QPointer<ProfileLoader> self(loader);
    DataCache *cache = &services.cache;
    const QString language = services.localizer.language();
    // Bound to the cache, not to the screen: a closed profile's notes are still
    // stored, but nothing is once the cache itself is gone.
    services.http.send(
        services.contentServer().wiki(notesRequestId(vehicleId)), services.cache.lifetime(),
        [self, column, vehicleId, record, cache, language](const QJsonValue &document) {
            const QJsonValue data = Json::at(document, u"data"_s);
            if (self) {
                emit self->notesArrived(column, data, vehicleId);
            } else if (!vehicleId.isEmpty()) {
                UnitRecord stored = record;
                if (const QJsonArray list = notesOf(record, data); !list.isEmpty())
                    stored.insert(Unit::Wiki, list);
                cache->save(DataCache::vehicleFile(vehicleId, language), stored);
            }
        },
        [self, column, vehicleId, record, cache, language](const HttpError &error) {
            qCInfo(lcVehicle).noquote() << u"Error X: %1"_s.arg(error.message);
            if (self)
                emit self->notesFailed(column, vehicleId);
            else if (!vehicleId.isEmpty())
                cache->save(DataCache::vehicleFile(vehicleId, language), record);
        });
}

void ProfileLoader::save(const UnitRecord &record, const QString &vehicleId) const
{
    if (vehicleId.isEmpty())
        return;
    m_services.cache.save(DataCache::vehicleFile(vehicleId, m_services.localizer.language()), record);
}

QString ProfileLoader::filePath(const QString &vehicleId) const
{
    return m_services.cache.path(DataCache::vehicleFile(vehicleId, m_services.localizer.language()));
}
