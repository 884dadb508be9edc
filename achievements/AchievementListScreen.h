#pragma once

#include "lists/GroupedListScreen.h"

// The achievement catalogue: every achievement the game awards, grouped by
// its section, searchable by name and section; a tap opens its detail. Opened
// from the main menu (the whole list) or from a medal of a player profile,
// which sets `medalKey` to the medal's API name before the push: every
// processing of data then lists only the matching records.
class AchievementListScreen : public GroupedListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    // An achievement's API name handed over by the opener.
    Q_PROPERTY(QString medalKey READ medalKey WRITE setMedalKey NOTIFY
                   medalKeyChanged)
public:
    // The received filter: name_i18n or name.
    static constexpr int ReceivedKind = 3;
    // The search bar: name_i18n, section or name.
    static constexpr int SearchKind = 4;

    explicit AchievementListScreen(Services &services, QObject *parent = nullptr);

    QString medalKey() const { return m_medalKey; }
    void setMedalKey(const QString &text);

    ShowCell cellForRecord(const QJsonObject &record) const override;

signals:
    void medalKeyChanged();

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
    QString m_medalKey;
};
