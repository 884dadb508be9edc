/*
 * Holds the current menu as one request plus an open flag and announces each change through a
 * single signal. Presenting again replaces the whole request.
 */
#include "services/MenuPresenter.h"

#include "ui/Pictures.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

MenuPresenter::MenuPresenter(QObject *parent) : QObject(parent) {}

void MenuPresenter::present(Request request)
{
    m_request = std::move(request);
    m_open = true;
    emit changed();
}

void MenuPresenter::choose(int index)
{
    if (!m_open || index < 0 || index >= m_request.items.size() || !m_request.items.at(index).enabled)
        return;
    // Copied before close(), which resets the request and destroys the item holding the action.
    // Because the action runs last, it can present another menu without having it closed again.
    const std::function<void()> action = m_request.items.at(index).action;
    close();
    if (action)
        action();
}

void MenuPresenter::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_request = Request();
    emit changed();
}

QVariantList MenuPresenter::itemsForView() const
{
    QVariantList items;
    for (const MenuItem &item : m_request.items) {
        items.append(QVariantMap{{u"text"_s, item.text},
                                 {u"image"_s, item.image},
                                 {u"source"_s, Pictures::bundledSource(item.image)},
                                 {u"enabled"_s, item.enabled}});
    }
    return items;
}
