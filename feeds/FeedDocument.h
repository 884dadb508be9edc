#pragma once

#include "FeedItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <atomic>

// Reads one RSS 2.0, RSS 1.0 (RDF) or Atom document from its bytes: pure work
// on its inputs, safe on any thread, without recursion.
//
// The bytes are first brought to UTF-8: a byte order mark and blank lines
// before the declaration are skipped, a declared encoding is honoured, and
// undeclared bytes that are not UTF-8 are read as Windows-1252; a byte that
// fits no character becomes U+FFFD and the rest is read. Elements count as the
// feed's own by their local name in the feed's own namespace (none, RSS 1.0's
// or Atom's), so no extension element stands in for a title, link or summary.
// Links are resolved against xml:base or the feed's address.
//
// A damaged document keeps the items read before the damage and names the
// damage in `error`; so do a document nested deeper than MaxDepth and one whose
// entities expand to more text than `textLimit` characters. No external entity
// is ever read.
namespace FeedDocument {

inline constexpr int MaxDepth = 256;

struct Result
{
    FeedInfo info;
    QList<FeedItem> items;
    bool sawRoot = false;
    QString error; // empty when the whole document was read
};

// The document's bytes as UTF-8, with any encoding declaration saying so.
QByteArray toUtf8(QByteArray bytes);

// `cancelled`, when set while reading, ends the read early (its result unused).
Result read(QByteArray bytes, const QUrl &address, qint64 textLimit,
            const std::atomic_bool *cancelled = nullptr);

} // namespace FeedDocument
