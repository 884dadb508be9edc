#include "services/SystemServices.h"

#include "services/HttpClient.h"

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QLocale>
#include <QSysInfo>

using namespace Qt::StringLiterals;

void DesktopSystemServices::openUrl(const QUrl &url, std::function<void(bool ok)> done)
{
    // An invalid address is never passed to the desktop. `done` runs before this method returns,
    // with false in that case.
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
        // Each recipient is encoded alone and the separating comma added afterwards, so a comma
        // inside a recipient becomes %2C and can't split it in two. "@" and "+" stay readable.
        encoded += to.at(i).trimmed().toUtf8().toPercentEncoding("@+");
    }
    encoded += "?subject=" + HttpEncoding::percentEncode(subject);
    encoded += "&body=" + HttpEncoding::percentEncode(body);
    // The text is fully encoded already; strict mode rejects malformed input instead of repairing
    // it.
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
        QString name = QString::fromUtf8(dmi.read(256)).simplified();
        if (!name.isEmpty() && !placeholders.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return u"Desktop"_s;
}

QString DesktopSystemServices::systemName() const
{
    const QString type = QSysInfo::productType();
    // Qt answers "unknown" when it can't identify the system; the kernel's name is used then, as
    // for an empty answer.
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

void DesktopSystemServices::copyToClipboard(const QString &text, const QString &mimeType)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Created only after the clipboard is known to exist, because setMimeData() below takes
    // ownership and nothing else would free it.
    auto *data = new QMimeData;
    // The plain text is set in any case, so programs that don't know the special type can still
    // paste it.
    data->setText(text);
    if (!mimeType.isEmpty())
        data->setData(mimeType, text.toUtf8());
    clipboard->setMimeData(data);
}

QString DesktopSystemServices::picturePath(const QString &folder, const QString &baseName,
                                           const QDateTime &when)
{
    const QString stem = baseName + u"-"_s + when.toString(u"yyyyMMdd-HHmmss"_s);
    QString path = QDir(folder).filePath(stem + u".png"_s);
    // Pictures saved within the same second share a stem: the first gets "stem.png", the next
    // "stem-2.png", then "stem-3.png".
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(stem + u"-"_s + QString::number(n) + u".png"_s);
    return path;
}

QString DesktopSystemServices::savePicture(const QImage &image, const QString &baseName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // mkpath() also succeeds when the folder already exists, so this stops only if there is no
    // folder to write to or no picture.
    if (folder.isEmpty() || image.isNull() || !QDir().mkpath(folder))
        return {};
    const QString path = picturePath(folder, baseName, QDateTime::currentDateTime());
    // The path is returned only after a successful write; an empty string tells the caller that
    // nothing was saved.
    return image.save(path, "PNG") ? path : QString();
}
