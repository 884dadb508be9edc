#pragma once

#include <QtGlobal>

// Orders the answers of a screen's requests: each request takes a ticket, and
// only the answer carrying the latest ticket is applied. A newer request, a
// Cancel or a region change supersedes everything in flight, so an older answer
// (success or failure) changes nothing and raises no alert.
//
//     const auto ticket = m_latest.next();
//     http.get(..., [this, ticket](auto answer) {
//         if (!m_latest.isCurrent(ticket)) return; // superseded
//         ...
//     });
class LatestRequest
{
public:
    using Ticket = quint64;

    // A ticket for a request about to be sent; every earlier ticket is stale.
    Ticket next() { return ++m_latest; }
    // Makes every ticket handed out so far stale (Cancel, region change).
    void supersede() { ++m_latest; }
    bool isCurrent(Ticket ticket) const { return ticket == m_latest; }

private:
    Ticket m_latest = 0;
};
