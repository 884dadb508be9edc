#pragma once

#include "services/SystemServices.h"

#include <QList>
#include <QUrl>

// The system as the tour sees it: addresses and mails are recorded, never
// handed to a browser or mail client. Device facts are the real ones.
class TourSystemServices : public DesktopSystemServices
{
public:
    struct Mail
    {
        QStringList to;
        QString subject;
        QString body;
    };

    void openUrl(const QUrl &url, std::function<void(bool ok)> done) override;
    bool canSendMail() const override { return true; }
    bool composeMail(const QStringList &to, const QString &subject, const QString &body) override;
    // Recorded; the clipboard and the pictures folder of the machine stay untouched.
    void copyToClipboard(const QString &text, const QString &mimeType = {}) override;
    QString savePicture(const QImage &image, const QString &baseName) override;
    // The folder the tour's pictures go to (the tour's own); empty: not saved.
    void setPictureFolder(const QString &folder) { m_pictureFolder = folder; }
    const QStringList &clipboard() const { return m_clipboard; }

    const QList<QUrl> &openedUrls() const { return m_urls; }
    const QList<Mail> &mails() const { return m_mails; }

private:
    QList<QUrl> m_urls;
    QList<Mail> m_mails;
    QStringList m_clipboard;
    QString m_pictureFolder;
};
