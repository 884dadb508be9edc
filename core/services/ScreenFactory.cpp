/*
 * Maps names to functions that build screens; registering a name again replaces its maker, and an
 * empty maker is ignored.
 */
#include "services/ScreenFactory.h"

#include "ui/Screen.h"

void ScreenFactory::registerScreen(const QString &name, Maker maker)
{
    if (maker)
        m_makers.insert(name, std::move(maker));
}

Screen *ScreenFactory::create(const QString &name, Services &services) const
{
    const auto it = m_makers.constFind(name);
    if (it == m_makers.constEnd())
        return nullptr;
    return (*it)(services);
}
