#include "ui/Screen.h"

#include "services/Device.h"
#include "services/Services.h"
#include "ui/Pictures.h"
#include "vocabulary/Vocabulary.h"

using namespace Qt::StringLiterals;

Screen::Screen(Services &services, const QString &className, const QString &qmlModule,
               QObject *parent, const QString &viewName)
    : QObject(parent), m_services(services), m_className(className),
      m_viewSource(u"qrc:/qt/qml/"_s + qmlModule + u'/' +
                   (viewName.isEmpty() ? className : viewName) + u"View.qml"_s)
{
    setObjectName(className);
    // background() is worked out from the device at each call, so a device change only needs the
    // signal.
    connect(&services.device, &Device::changed, this, &Screen::backgroundChanged);
}

QString Screen::background() const
{
    return Pictures::bundledSource(Vocabulary::backgroundImage(m_services.device.isTablet()));
}

void Screen::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void Screen::setNavigationBarHidden(bool hidden)
{
    if (m_navigationBarHidden == hidden)
        return;
    m_navigationBarHidden = hidden;
    // The title and the bar's visibility share this one signal.
    emit titleChanged();
}

void Screen::setLeftBarButton(const ButtonState &button, std::function<void()> action)
{
    m_left = button;
    m_leftAction = std::move(action);
    // Sent without comparing, since std::function values cannot be compared; button and action are
    // both in place by then.
    emit barButtonsChanged();
}

void Screen::setRightBarButton(const ButtonState &button, std::function<void()> action)
{
    m_right = button;
    m_rightAction = std::move(action);
    emit barButtonsChanged();
}

void Screen::clearRightBarButton()
{
    m_right = ButtonState();
    m_rightAction = nullptr;
    emit barButtonsChanged();
}

// Side 0 is the left button and 1 the right; another number, or a button without an action, does
// nothing.
void Screen::triggerBarButton(int side)
{
    // A copy: the action may replace the bar button it belongs to.
    const std::function<void()> action = side == 0   ? m_leftAction
                                         : side == 1 ? m_rightAction
                                                     : nullptr;
    if (action)
        action();
}

void Screen::setUpOnce()
{
    if (m_setUp)
        return;
    m_setUp = true;
    setUp();
}

QString Screen::localizedText(const QString &key) const
{
    return m_services.localizedText(key);
}
