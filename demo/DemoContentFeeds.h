#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace demo {

// Feeds written the ways real sites publish them, for trying the reader on
// each: "radio" (RSS 1.0 / RDF with Dublin Core dates), "podcast" (RSS 2.0 in
// a default namespace, dates in North American zones and two-digit years,
// iTunes and media pictures), "fans-latin1" (Windows-1252 bytes declared as
// ISO-8859-1), "releases" (Atom with xml:base and relative links) and
// "gallery" (enclosure, media:thumbnail and media:content pictures). The
// bytes of the named feed, or nullopt for another name.
std::optional<QByteArray> publishedFeed(const QString &name, const QString &base);

} // namespace demo
