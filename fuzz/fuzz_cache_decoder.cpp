// The cache file decoder: any bytes in a "*.dat" file (damaged, cut short, of
// another kind) read as a document or as invalid, and a document that reads
// writes back to the same bytes it reads as again.
#include "FuzzSupport.h"

#include "cache/DataCache.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const std::optional<QJsonValue> document = DataCache::decode(Fuzz::bytes(data, size), &error);
    if (!document) {
        Fuzz::require(!error.isEmpty(), "an unreadable file says why");
        return 0;
    }
    const QByteArray written = DataCache::encode(*document);
    const std::optional<QJsonValue> again = DataCache::decode(written);
    Fuzz::require(again.has_value(), "what the cache writes, it reads");
    // Compared as bytes: a NaN read from a file is not equal to itself.
    Fuzz::require(DataCache::encode(*again) == written, "a document reads back as it was written");
    return 0;
}
