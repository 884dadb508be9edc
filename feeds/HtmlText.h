#pragma once

#include <QString>

// HTML to plain text, for the titles and summaries of feed items. Pure text
// work: nothing is fetched or run. Comments, script and style blocks and tags
// are removed, character entities decoded (after the tags are gone, so a
// decoded "<b>" stays text), and every run of white space becomes one blank.
namespace HtmlText {

QString toPlainText(const QString &html);
// One entity's text without '&' and ';' ("amp", "#8212", "#x2014"); null when unknown.
QString decodeEntity(QStringView name);

} // namespace HtmlText
