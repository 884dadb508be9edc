#pragma once

// Download progress of the vehicle list, held once for the whole program and
// shared by every catalogue screen: the number of the next page to request, the
// page count seen in the latest answer, and the fraction the overlay shows.
struct HullbookProgress
{
    int pageCounter = 0; // 0 at start and after every purge
    int pageCount = 0;   // 0 until an answer has been seen
    double progress = 0; // 0 to 1

    static HullbookProgress &shared();
    // Back to the start-up state (the purge resets the page counter only).
    void reset() { *this = HullbookProgress{}; }
};
