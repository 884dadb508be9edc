#pragma once

#include <QString>

// HTML to plain text, for the titles and summaries of feed items. Pure text
// work: nothing is fetched or run. Comments, script and style blocks and tags
// are removed (a '>' inside a quoted attribute value does not end a tag),
// character entities decoded — every named one HTML5 defines, numeric ones
// with 128–159 read as Windows-1252 like browsers do — after the tags are gone,
// so a decoded "<b>" stays text, and every run of white space becomes one blank.
namespace HtmlText {

QString toPlainText(const QString &html);
// One entity's text without '&' and ';' ("amp", "ograve", "#8212", "#x2014");
// null when unknown.
QString decodeEntity(QStringView name);

} // namespace HtmlText
