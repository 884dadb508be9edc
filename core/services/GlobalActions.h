#pragma once

#include <QString>

class Services;
class QObject;

// Opens an address in the system browser and shows a simple alert on top of
// whatever is on screen. Keeps no state of its own.
class GlobalActions
{
public:
    explicit GlobalActions(Services &services) : m_services(services) {}

    // Logs "Opened url: <address>" or "Fail opening url: <address> !" once the
    // system has answered.
    void openExternally(const QString &address);
    // An alert with the title and message and one closing button per present
    // (non-null) button title, in order. Presented on the top-most screen with
    // a gray tint.
    void showAlert(const QString &title, const QString &message,
                          const QString &firstButton = QString(),
                          const QString &secondButton = QString());
    // Logs " Test !!!".
    void test();

    // Where an alert goes: the presented screen unless it is being dismissed,
    // else the root (the current tab's top screen).
    static QObject *alertPresenter(Services &services);

private:
    Services &m_services;
};
