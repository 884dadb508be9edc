#include "services/SystemServices.h"

#include "services/HttpClient.h"

#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QSysInfo>

using namespace Qt::StringLiterals;

void DesktopSystemServices::openUrl(const QUrl &url, std::function<void(bool ok)> done)
{
    const bool ok = url.isValid() && QDesktopServices::openUrl(url);
    if (done)
        done(ok);
}

QUrl DesktopSystemServices::mailtoUrl(const QStringList &to, const QString &subject,
                                      const QString &body)
{
    QByteArray encoded = "mailto:";
    for (qsizetype i = 0; i < to.size(); ++i) {
        if (i > 0)
            encoded += ',';
        encoded += to.at(i).trimmed().toUtf8().toPercentEncoding("@+");
    }
    encoded += "?subject=" + HttpEncoding::percentEncode(subject);
    encoded += "&body=" + HttpEncoding::percentEncode(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

bool DesktopSystemServices::composeMail(const QStringList &to, const QString &subject,
                                        const QString &body)
{
    return QDesktopServices::openUrl(mailtoUrl(to, subject, body));
}

QString DesktopSystemServices::deviceModel() const
{
    return modelFromProductName(u"/sys/class/dmi/id/product_name"_s);
}

QString DesktopSystemServices::modelFromProductName(const QString &path)
{
    // What boards without a real name report in place of one.
    static const QStringList placeholders{u"To Be Filled By O.E.M."_s, u"System Product Name"_s,
                                          u"Default string"_s, u"Not Applicable"_s, u"None"_s};
    QFile dmi(path);
    if (dmi.open(QIODevice::ReadOnly)) {
        const QString name = QString::fromUtf8(dmi.read(256)).simplified();
        if (!name.isEmpty() && !placeholders.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return u"Desktop"_s;
}

QString DesktopSystemServices::systemName() const
{
    const QString type = QSysInfo::productType();
    return type.isEmpty() || type == u"unknown"_s ? QSysInfo::kernelType() : type;
}

QString DesktopSystemServices::systemVersion() const
{
    const QString version = QSysInfo::productVersion();
    return version.isEmpty() || version == u"unknown"_s ? QSysInfo::kernelVersion() : version;
}

QStringList DesktopSystemServices::preferredLanguages() const
{
    return QLocale::system().uiLanguages();
}
