// Vehicle names and picture addresses from a server, as the Hullbook grid
// prepares them: any vehicle record (or any text as its name, short name,
// picture address, tier and nation) gives a cell whose pictures load only from
// the bundled pictures or an absolute http or https address, and whose name
// is the record's short name as text. The picture resolver itself takes any
// text the same way.
//
// Input: a JSON object is the record; anything else is the text.
#include "FuzzSupport.h"

#include "HullbookModel.h"

#include "json/Json.h"
#include "ui/Pictures.h"

#include <QJsonDocument>

namespace {

// What a view loads: nothing, a bundled picture, or a web address.
void requireLoadable(const ImageState &image, const char *what)
{
    const QString source = image.source();
    if (source.isEmpty())
        return;
    const QString bundled = QStringLiteral("qrc:/images/");
    if (source.startsWith(bundled))
        Fuzz::require(!source.mid(bundled.size()).contains(u'/'), what);
    else // as QML reads a text into an address
        Fuzz::require(Pictures::isWebAddress(QUrl(source)), what);
    Fuzz::require(image.url.isEmpty() || Pictures::isWebAddress(image.url), what);
}

QJsonObject recordOf(const QByteArray &input, const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(input);
    if (document.isObject())
        return document.object();
    return {{QStringLiteral("tank_id"), 1},
            {QStringLiteral("name"), text},
            {QStringLiteral("short_name"), text},
            {QStringLiteral("type"), text},
            {QStringLiteral("is_premium"), text.size() % 2 ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("tier"), text},
            {QStringLiteral("nation"), text},
            {QStringLiteral("images"), QJsonObject{{QStringLiteral("big_icon"), text}}}};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const QString text = QString::fromUtf8(input);

    requireLoadable(Pictures::fromAddress(text, Pictures::Placeholder), "an address loads only from the web");
    requireLoadable(Pictures::picture(text, Pictures::Placeholder), "a picture is bundled or from the web");
    if (Pictures::isWebAddress(text))
        Fuzz::require(Pictures::fromAddress(text, {}).url.isValid(), "a web address is kept");

    const QJsonObject record = recordOf(input, text);
    HullbookModel model;
    model.setCatalogue({record});
    const QString shortName = record.value(QStringLiteral("short_name")).isNull()
                                  ? QString()
                                  : Json::text(record.value(QStringLiteral("short_name")));
    model.setSearchText(shortName);
    model.redraw();
    Fuzz::require(model.count() == 1, "one record, one cell");
    const VehicleCell cell = model.cell(0);
    Fuzz::require(cell.nameLabel.text == shortName, "the name is the short name as text");
    // (A record without an id is one no pick can stop: it never shimmers.)
    Fuzz::require(cell.shimmering == (!shortName.isEmpty() && !cell.tankId.isEmpty()),
                  "a name shimmers when it is the search text");
    for (const ImageState *image : {&cell.picture, &cell.flag, &cell.classIcon, &cell.tierImage})
        requireLoadable(*image, "a cell's picture is bundled or from the web");
    return 0;
}
