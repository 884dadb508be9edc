/*
 * Writes the entries as a Qt .ts file in a temporary folder, runs lrelease on it and returns the
 * bytes of the resulting .qm file. Failing steps share one helper that fills `error`, if given,
 * and yields an empty array. The folder and its files go when the function returns.
 */
#include "TestTranslations.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace TestTranslations {

QByteArray compile(const QMap<QString, QString> &entries, QString *error)
{
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    QTemporaryDir work;
    if (!work.isValid())
        return failed(u"no temporary folder"_s);
    QString ts = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                 u"<TS version=\"2.1\" language=\"xx\">\n<context>\n<name>Localizable</name>\n"_s;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        // Escaping keeps the XML well formed: a key "A & B" is written as "A &amp; B", which
        // lrelease reads back as the original text.
        ts += u"<message><source>"_s + it.key().toHtmlEscaped() + u"</source><translation>"_s
            + it.value().toHtmlEscaped() + u"</translation></message>\n"_s;
    }
    ts += u"</context>\n</TS>\n"_s;

    const QString tsPath = work.filePath(u"table.ts"_s);
    const QString qmPath = work.filePath(u"table.qm"_s);
    QFile tsFile(tsPath);
    if (!tsFile.open(QIODevice::WriteOnly) || tsFile.write(ts.toUtf8()) < 0)
        return failed(u"can not write "_s + tsPath);
    // Closing flushes the buffered text, so lrelease reads the whole file.
    tsFile.close();

    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(QStringLiteral(IRONVALE_LRELEASE), {u"-silent"_s, tsPath, u"-qm"_s, qmPath});
    // A false wait covers both a failed start and a run over 60 seconds. exitCode() means
    // something only after a normal exit, hence the order.
    if (!lrelease.waitForFinished(60000) || lrelease.exitStatus() != QProcess::NormalExit
        || lrelease.exitCode() != 0)
        return failed(u"lrelease failed: "_s + QString::fromLocal8Bit(lrelease.readAll()));
    QFile qmFile(qmPath);
    if (!qmFile.open(QIODevice::ReadOnly))
        return failed(u"lrelease wrote no table"_s);
    return qmFile.readAll();
}

} // namespace TestTranslations
