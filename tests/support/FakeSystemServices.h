/*
 * Replaces the desktop with plain public fields: calls append their arguments to lists in call
 * order, and results come from fields that a test can change before the call. The recording does
 * not depend on the configured result, so a refused action shows up in the lists too.
 */
#pragma once

#include "services/SystemServices.h"

#include <QList>
#include <QUrl>

// The operating system as tests see it: records what the program asked for and
// answers with fixed, configurable values.
class FakeSystemServices : public SystemServices
{
public:
    struct Mail
    {
        QStringList to;
        QString subject;
        QString body;
    };

    void openUrl(const QUrl &url, std::function<void(bool ok)> done) override
    {
        openedUrls.append(url);
        // Runs before openUrl() returns, with the URL already in the list, so a caller must be
        // ready for `done` during its own call.
        if (done)
            done(openResult);
    }
    bool canSendMail() const override { return mailAvailable; }
    bool composeMail(const QStringList &to, const QString &subject, const QString &body) override
    {
        mails.append({to, subject, body});
        // mailAvailable is not consulted here: it only feeds canSendMail(), and a test of a failed
        // composition sets composeResult.
        return composeResult;
    }
    QString deviceModel() const override { return model; }
    QString systemName() const override { return system; }
    QString systemVersion() const override { return version; }
    QStringList preferredLanguages() const override { return languages; }
    void copyToClipboard(const QString &text, const QString &mimeType = {}) override
    {
        clipboard.append({text, mimeType});
    }
    QString savePicture(const QImage &image, const QString &baseName) override
    {
        pictures.append({image, baseName});
        // No file is written; the path is just the configured text, so check `pictures` rather
        // than the disk.
        return savePictureResult;
    }

    // What the program asked for.
    QList<QUrl> openedUrls;
    QList<Mail> mails;
    QList<std::pair<QString, QString>> clipboard; // (text, MIME type)
    QList<std::pair<QImage, QString>> pictures;  // (picture, base name)

    // What the system answers.
    bool openResult = true;
    bool mailAvailable = true;
    bool composeResult = true;
    QString savePictureResult = QStringLiteral("/pictures/board.png");
    QString model = QStringLiteral("Test Model");
    QString system = QStringLiteral("TestOS");
    QString version = QStringLiteral("1.0");
    QStringList languages = {QStringLiteral("en-US")};
};
