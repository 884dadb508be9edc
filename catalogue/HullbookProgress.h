#pragma once

#include <QJsonValue>

#include <optional>

// Download progress of the vehicle list, held once for the whole program and
// shared by every catalogue screen: the number of the next page to request, the
// page count seen in the latest answer, and the fraction the overlay shows.
// The application owns the one the program uses and hands it to the catalogue
// screens it registers; a test builds its own.
struct HullbookProgress
{
    static constexpr int PageSize = 100;
    // More vehicles than any catalogue holds: a total beyond it is no count.
    static constexpr qint64 MaxVehicles = 100000;

    int pageCounter = 0;         // 0 at start and after every purge
    int pageCount = 0;           // 0 until an answer has been seen
    bool pageCountKnown = false; // an answer with a sane total has been seen
    double progress = 0;         // 0 to 1

    // Back to the start-up state (the purge resets the page counter only).
    void reset() { *this = HullbookProgress{}; }

    // The vehicle total of an answer's meta.total when it is a sane count: a
    // finite number, not negative, at most MaxVehicles. Anything else is no
    // count at all.
    static std::optional<qint64> saneTotal(const QJsonValue &total);
    // Pages of PageSize records that `total` vehicles fill.
    static int pagesFor(qint64 total) { return int((total + PageSize - 1) / PageSize); }
};
