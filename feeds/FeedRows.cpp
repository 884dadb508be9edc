#include "FeedRows.h"

#include "HtmlText.h"
#include "vocabulary/Helper.h"

using namespace Qt::StringLiterals;

namespace FeedRows {

QString titleText(const FeedItem &item)
{
    if (!item.title)
        return u"[No Title]"_s;
    return item.converted ? item.plainTitle : HtmlText::toPlainText(*item.title);
}

QString summaryText(const FeedItem &item)
{
    if (!item.summary)
        return u"[No Summary]"_s;
    return item.converted ? item.plainSummary : HtmlText::toPlainText(*item.summary);
}

bool isPictureItem(const QString &title)
{
    return title.contains(u"Картинка"_s, Qt::CaseSensitive)
        || title.contains(u"Пост"_s, Qt::CaseSensitive);
}

int pictureHeight(const QString &rawSummary)
{
    static const QString attribute = u"height=\""_s;
    const qsizetype at = rawSummary.indexOf(attribute);
    if (at < 0)
        return -1;
    const qsizetype from = at + attribute.size();
    const qsizetype end = rawSummary.indexOf(u"\" "_s, from);
    if (end < 0)
        return -1;
    // Leading digits, read with the value held at the limit (no overflow).
    int height = 0;
    // For "2500" the value runs 2, 25, 250 and then stops at 2000.
    for (qsizetype i = from; i < end && rawSummary.at(i).isDigit(); ++i) {
        height = height * 10 + rawSummary.at(i).digitValue();
        if (height >= MaxPictureHeight) {
            height = MaxPictureHeight;
            break;
        }
    }
    return height;
}

QUrl pictureAddress(const QString &rawSummary)
{
    const qsizetype from = rawSummary.indexOf(u"http"_s);
    if (from < 0)
        return {};
    const qsizetype end = rawSummary.indexOf(u"\" "_s, from);
    const QUrl url(rawSummary.mid(from, end < 0 ? -1 : end - from), QUrl::StrictMode);
    return Helper::isWebAddress(url) ? url : QUrl();
}

int pictureRowHeight(const QString &rawSummary)
{
    const int height = pictureHeight(rawSummary);
    // A height of 120 gives a row of 140; -1 marks a missing height and must not be added.
    return height < 0 ? LineHeight : height + LineHeight;
}

} // namespace FeedRows
