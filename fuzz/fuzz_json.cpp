// The JSON readings every screen uses on server answers: parsing, member
// paths, and the text, integer and number readings of every value, of any kind.
#include "FuzzSupport.h"

#include "json/Json.h"

#include <cmath>

namespace {

void readAll(const QJsonValue &v, int depth)
{
    const QString text = Json::text(v);
    const qint64 integer = Json::integer(v, -1);
    const double number = Json::number(v, 0.5);
    if (v.isBool())
        Fuzz::require(integer == (v.toBool() ? 1 : 0) && text == (v.toBool() ? u"1" : u"0"),
                      "a boolean reads as 1 or 0");
    if (v.isNull() || v.isUndefined())
        Fuzz::require(text.isEmpty() && integer == -1 && number == 0.5, "null and missing read as nothing");
    if (v.isString()) {
        const QString folded = TextFold::fold(v.toString());
        Fuzz::require(TextFold::containsFolded(folded, v.toString()), "a text contains itself, folded");
    }
    if (depth > 64)
        return;
    if (v.isArray()) {
        const QJsonArray array = v.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            Fuzz::require(Json::atIndex(v, i) == array.at(i), "an index reads its element");
            readAll(array.at(i), depth + 1);
        }
        Fuzz::require(Json::atIndex(v, array.size()).isUndefined(), "past the end is missing");
    } else if (v.isObject()) {
        const QJsonObject object = v.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            Fuzz::require(Json::at(v, it.key()) == it.value(), "a member path reads its member");
            readAll(it.value(), depth + 1);
            // One step further: whatever the member is.
            Json::at(v, it.key(), u"0"_qs, 0);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const QJsonValue v = Json::parse(Fuzz::bytes(data, size), &error);
    if (v.isUndefined()) {
        Fuzz::require(!error.isEmpty(), "a failed parse says why");
        return 0;
    }
    readAll(v, 0);
    // Written and read again, the document settles: a second round changes nothing.
    const QByteArray once = Json::serialize(v);
    const QJsonValue again = Json::parse(once);
    Fuzz::require(!again.isUndefined(), "what is written parses");
    Fuzz::require(Json::serialize(again) == once, "a written document reads back as written");
    return 0;
}
