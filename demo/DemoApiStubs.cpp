/*
 * Answers nine `DemoApi` endpoints with the same error, reading neither the parameters nor the
 * world. DemoApiCommunity.cpp defines the same nine methods, so only one of the two files can be
 * linked into a program.
 */
#include "DemoApi.h"

using namespace Qt::StringLiterals;

namespace demo {

namespace {
QJsonObject notYet()
{
    // No parameter name is passed, as none was looked at.
    return errorEnvelope(504, u"SOURCE_NOT_AVAILABLE"_s);
}
} // namespace

QJsonObject DemoApi::achievements(const Params &, const QString &) { return notYet(); }
QJsonObject DemoApi::accountList(const Params &, const QString &) { return notYet(); }
QJsonObject DemoApi::accountInfo(const Params &, const QString &) { return notYet(); }
QJsonObject DemoApi::accountTanks(const Params &, const QString &) { return notYet(); }
QJsonObject DemoApi::accountAchievements(const Params &, const QString &) { return notYet(); }
QJsonObject DemoApi::clansList(const Params &, const QString &) { return notYet(); }
QJsonObject DemoApi::clansInfo(const Params &, const QString &) { return notYet(); }
QJsonObject DemoApi::guides(const Params &, const QString &) { return notYet(); }
QJsonObject DemoApi::rss(const Params &, const QString &) { return notYet(); }

} // namespace demo
