#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

class QDateTime;

#include <functional>

// The operating system: the system browser, the mail composer, the device.
// Faked in unit tests.
class SystemServices
{
public:
    virtual ~SystemServices() = default;
    // Opens an address outside the app; `done` gets whether the system took it.
    virtual void openUrl(const QUrl &url, std::function<void(bool ok)> done) = 0;
    virtual bool canSendMail() const = 0;
    // Opens a new mail with recipients, subject and a plain-text body.
    virtual bool composeMail(const QStringList &to, const QString &subject, const QString &body) = 0;
    virtual QString deviceModel() const = 0;  // readable model name
    virtual QString systemName() const = 0;   // operating system name
    virtual QString systemVersion() const = 0;
    virtual QStringList preferredLanguages() const = 0;
    // Puts a text on the clipboard: as plain text, and under `mimeType` too
    // when one is given (for example "text/csv").
    virtual void copyToClipboard(const QString &text, const QString &mimeType = {}) = 0;
    // Saves a picture as a PNG file in the user's pictures folder, named
    // `baseName` with the date and time; its path, or empty when it could not be written.
    virtual QString savePicture(const QImage &image, const QString &baseName) = 0;
};

// The real one: QDesktopServices, a mailto: address, DMI and QSysInfo.
class DesktopSystemServices : public SystemServices
{
public:
    void openUrl(const QUrl &url, std::function<void(bool ok)> done) override;
    bool canSendMail() const override { return true; }
    bool composeMail(const QStringList &to, const QString &subject, const QString &body) override;
    // The machine's product name (DMI), else "Desktop".
    QString deviceModel() const override;
    QString systemName() const override;
    QString systemVersion() const override;
    QStringList preferredLanguages() const override;
    void copyToClipboard(const QString &text, const QString &mimeType = {}) override;
    QString savePicture(const QImage &image, const QString &baseName) override;
    // A free "<baseName>-<yyyyMMdd-HHmmss>[-n].png" path in `folder`.
    static QString picturePath(const QString &folder, const QString &baseName, const QDateTime &when);
    // The mailto: address composeMail opens (recipients, subject and body percent-encoded).
    // The product name the file at `path` holds (a DMI product_name), else
    // "Desktop": never the operating system or the host name.
    static QString modelFromProductName(const QString &path);
    static QUrl mailtoUrl(const QStringList &to, const QString &subject, const QString &body);
};
