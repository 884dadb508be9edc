/*
 * Stands in for the system during the tour: addresses and mails are recorded and logged, nothing
 * is opened, and success is reported.
 */
#include "TourSystemServices.h"

#include "ShellLog.h"

using namespace Qt::StringLiterals;

void TourSystemServices::openUrl(const QUrl &url, std::function<void(bool ok)> done)
{
    m_urls.append(url);
    qCInfo(lcShell).noquote() << u"Tour: would open %1"_s.arg(url.toDisplayString());
    // Runs before openUrl returns, and may be empty.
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
