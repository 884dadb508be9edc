/*
 * Stands in for the desktop services during a tour: each request is appended to a list and logged,
 * then reported as successful, so the calling code goes on as usual and a step can check the lists
 * afterwards. Pictures are the exception, as they are really written, into the folder set for the
 * tour.
 */
#include "TourSystemServices.h"

#include "ShellLog.h"

#include <QDateTime>
#include <QDir>

using namespace Qt::StringLiterals;

void TourSystemServices::openUrl(const QUrl &url, std::function<void(bool ok)> done)
{
    m_urls.append(url);
    qCInfo(lcShell).noquote() << u"Tour: would open %1"_s.arg(url.toDisplayString());
    // The callback runs before openUrl() returns, so callers must be ready for an immediate
    // answer.
    if (done)
        done(true);
}

bool TourSystemServices::composeMail(const QStringList &to, const QString &subject,
                                     const QString &body)
{
    m_mails.append(Mail{to, subject, body});
    qCInfo(lcShell).noquote() << u"Tour: would compose a mail to %1"_s.arg(to.join(u", "_s));
    return true;
}

void TourSystemServices::copyToClipboard(const QString &text, const QString &mimeType)
{
    m_clipboard.append(text);
    qCInfo(lcShell).noquote() << u"Tour: would copy %1 characters (%2)"_s.arg(text.size()).arg(
        mimeType.isEmpty() ? u"text/plain"_s : mimeType);
}

QString TourSystemServices::savePicture(const QImage &image, const QString &baseName)
{
    // An empty path tells the caller that nothing was saved: no folder set, a null image, or a
    // folder that cannot be created.
    if (m_pictureFolder.isEmpty() || image.isNull() || !QDir().mkpath(m_pictureFolder))
        return {};
    const QString path = picturePath(m_pictureFolder, baseName, QDateTime::currentDateTime());
    return image.save(path, "PNG") ? path : QString();
}
