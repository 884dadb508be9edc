#pragma once

#include <QDateTime>
#include <QStringView>

// The dates feeds carry, as publishers write them.
namespace FeedDates {

// RFC 822 / 2822 ("Thu, 18 Dec 2025 09:00:00 PST"): any zone RFC 822 names
// (UT, GMT, Z, the North American zones, the military letters) or a numeric
// offset with or without a colon; two- and three-digit years (00–49 are
// 20xx, 50–999 are 1900 onwards); month and weekday names full or short in
// any case, the weekday ignored; a missing blank after the comma and a
// trailing comment such as "(UTC)" are read too. RFC 3339 / ISO 8601
// ("2025-12-18T09:00:00.5+01:00"), with or without fraction and zone.
// A date without a zone is taken as UTC. Invalid when neither form reads.
QDateTime parse(QStringView text);

} // namespace FeedDates
