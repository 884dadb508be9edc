#pragma once

#include <QJsonValue>
#include <QRectF>
#include <QString>
#include <QUrl>

class Localizer;

// Small stateless text, image and geometry functions every screen calls.
namespace Helper {

QString getNation(const QString &code);         // "ussr" → "nRU"; unknown unchanged
QString getTierImage(const QString &tier);      // "10" → "10tier.png"; other text unchanged
QString rankToImage(const QString &role);       // "" for an unknown role
QString getPrettyDate(const QJsonValue &seconds); // "dd.MM.yyyy" in local time
QString getPrettyDate(double seconds);
QString separateStringOnCap(const QString &text); // "heavyTank" → "Heavy Tank"
// localizedText(text), "_" → " ", every word capitalised.
// `fromServer`: the text is a word of a server's answer (Localizer::localizedServerWord).
QString customString(const QString &text, const Localizer &localizer, bool fromServer = false);
QString getDigitsFromString(const QString &text);
// True when a text holds ".jpeg", ".png", ".gif" or ".jpg"; false for JSON null
// (logs "string '<null>'"); true for a missing value (Undefined).
bool isImagePath(const QJsonValue &value);
// Last path part; "<name>.png" or "<name>.jpg" when bundled, else "".
QString checkImageExists(const QString &pathOrAddress);
// True for an absolute http or https address with a host: the only kind of
// address from outside (a server answer, a feed, a page) that is loaded or opened.
bool isWebAddress(const QUrl &url);
// Capitalises every blank-separated word: first letter upper, rest lower.
QString capitalized(const QString &text);

// Geometry: the directions are as stated, whatever the names suggest.
QRectF moveFrameLeft(const QRectF &r, int n);  // x + n
QRectF moveFrameRight(const QRectF &r, int n); // x − n
QRectF cutFrameLeft(const QRectF &r, int n);   // width − n, x + n
QRectF moveFrameDown(const QRectF &r, int n);  // y − n

} // namespace Helper
