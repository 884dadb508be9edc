// The board link decoder: any text as a shared link (or as the board the
// settings kept) reads as at most four entries of decimal ids and a shell of
// 0 to 2, and what it read writes back to a link that reads the same.
#include "FuzzSupport.h"

#include "BoardLink.h"

namespace {

bool isDecimal(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const BoardLink::Decoded decoded = BoardLink::decode(QString::fromUtf8(Fuzz::bytes(data, size)));
    Fuzz::require(decoded.isBoardLink || (decoded.entries.isEmpty() && decoded.problems.isEmpty()),
                  "only a board link has entries or problems");
    Fuzz::require(decoded.entries.size() <= BoardLink::MaxEntries, "at most four entries");
    for (const BoardEntryChoice &entry : decoded.entries) {
        Fuzz::require(isDecimal(entry.tankId), "a vehicle id is a decimal number");
        for (const QString &module : entry.modules)
            Fuzz::require(module.isNull() || isDecimal(module), "a module id is a decimal number");
        Fuzz::require(entry.shell >= 0 && entry.shell <= 2, "a shell is 0, 1 or 2");
    }
    const QString link = BoardLink::encode(decoded.entries);
    const BoardLink::Decoded again = BoardLink::decode(link);
    Fuzz::require(again.isBoardLink && again.problems.isEmpty(), "a written link reads whole");
    Fuzz::require(again.entries == decoded.entries, "a written link reads as the entries it holds");
    return 0;
}
