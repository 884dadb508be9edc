#pragma once

#include "ModuleTree.h"
#include "UnitRecord.h"

#include <QJsonValue>
#include <QObject>
#include <QString>

#include <array>

class Services;

// The profile screen's requests for its two columns: the profile of a module
// setup, the vehicle's notes that follow a good answer, and the per-vehicle
// file written once the notes have answered.
//
// Each column keeps only the answer to its latest profile request; an older one
// changes nothing. Every ending of a profile request — an answer, an API error,
// a failure, a superseded answer — takes the progress overlay down (the
// catalogue may have left it up), and so does the loader's end while one is in
// flight (the screen closed mid-request).
//
// Requests carry no context object: an answer that arrives after the screen
// has closed still goes on to the notes and the file write, with the record as
// it was sent, and leaves the closed screen alone.
class ProfileLoader : public QObject
{
    Q_OBJECT
public:
    // The chosen module ids of a column, by ModuleKind; a null text is sent empty.
    using ModuleIds = std::array<QString, ModuleKindCount>;

    explicit ProfileLoader(Services &services, QObject *parent = nullptr);
    ~ProfileLoader() override;

    // Asks for the profile of `record`'s vehicle with these modules. `notesId`
    // names the vehicle's notes and file for the chain that follows.
    void requestProfile(int column, const UnitRecord &record, const ModuleIds &modules,
                        const QString &notesId);
    // Asks for a vehicle's notes; `record` is what is written when the answer
    // finds the loader gone (with the notes) or when the request fails.
    void requestNotes(int column, const UnitRecord &record, const QString &vehicleId);
    // Writes the record to its vehicle's file (nothing without an id).
    void save(const UnitRecord &record, const QString &vehicleId) const;
    QString filePath(const QString &vehicleId) const;

    // The id the notes of a vehicle are kept under on the content server:
    // 59393's are under 51345; its record keeps its own id.
    static QString notesRequestId(const QString &vehicleId);
    // The notes list an answer's `data` gives a record: its description first,
    // then the items received; empty when none came.
    static QJsonArray notesOf(const UnitRecord &record, const QJsonValue &data);

    int profileRequestsInFlight() const { return m_inFlight; }

signals:
    // The answer to the column's latest request held the vehicle's profile.
    void profileArrived(int column, const QJsonValue &profile);
    // The latest answer held no profile: an API error (`message` from the
    // answer) or no object for the vehicle.
    void apiError(int column, const QString &message);
    void noProfile(int column);
    // The latest request failed (no answer, or no JSON).
    void profileFailed(int column, const QString &error);
    void notesArrived(int column, const QJsonValue &data, const QString &vehicleId);
    void notesFailed(int column, const QString &vehicleId);

private:
    void profileRequestEnded();
    // The chain of a profile answer that finds the loader gone.
    static void continueWithoutScreen(Services &services, const UnitRecord &record,
                                      const QString &vehicleId, const QString &notesId,
                                      const QJsonValue &document);
    static void requestNotesFor(Services &services, const UnitRecord &record, const QString &vehicleId,
                                ProfileLoader *loader, int column);

    Services &m_services;
    quint64 m_latest[2] = {0, 0};
    quint64 m_tickets = 0;
    int m_inFlight = 0;
};
