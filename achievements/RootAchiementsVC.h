#pragma once

#include "lists/GroupedListScreen.h"

// The achievement catalogue: every achievement the game awards, grouped by
// its section, searchable by name and section; a tap opens its detail. Opened
// from the main menu (the whole list) or from a medal of a player profile,
// which sets `receivedString` to the medal's API name before the push: every
// processing of data then lists only the matching records.
class RootAchiementsVC : public GroupedListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    // An achievement's API name handed over by the opener.
    Q_PROPERTY(QString receivedString READ receivedString WRITE setReceivedString NOTIFY
                   receivedStringChanged)
public:
    // The received filter: name_i18n or name.
    static constexpr int ReceivedKind = 3;
    // The search bar: name_i18n, section or name.
    static constexpr int SearchKind = 4;

    explicit RootAchiementsVC(Services &services, QObject *parent = nullptr);

    QString receivedString() const { return m_receivedString; }
    void setReceivedString(const QString &text);

    ShowCell cellForRecord(const QJsonObject &record) const override;

signals:
    void receivedStringChanged();

protected:
    HttpRequest request() const override;
    // The values of the `data` object; anything else is no list.
    std::optional<QList<QJsonObject>> recordsOf(const QJsonValue &data) const override;
    QStringList searchFields(int kind) const override;
    void didSelectRecord(const QJsonObject &record) override;
    void didProcessData() override;
    void didReceiveAnswer(const QJsonObject &answer) override;
    void logFailure(const QString &message) const override;

private:
    QString m_receivedString;
};
