#include "BoardTour.h"

#include "BoardLink.h"
#include "BoardScreens.h"
#include "ComparisonBoardScreen.h"
#include "Tour.h"
#include "services/AlertPresenter.h"
#include "services/MenuPresenter.h"
#include "services/Navigator.h"
#include "services/Services.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr int Tab = 2;

QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (!item || (item->objectName() == name && item->isVisible()))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// Scrolls the board shown down by `y` points; false without a board on screen.
bool scrollBoard(qreal y)
{
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        auto *window = qobject_cast<QQuickWindow *>(w);
        if (QQuickItem *scroll = window ? findNamed(window->contentItem(), u"boardScroll"_s) : nullptr) {
            scroll->setProperty("contentY", y);
            return true;
        }
    }
    return false;
}

ComparisonBoardScreen *topBoard(Services &s)
{
    return qobject_cast<ComparisonBoardScreen *>(s.navigator.top(Tab));
}

void addLayoutSteps(Tour &tour, Services &s, const QString &layout)
{
    Tour *t = &tour;
    Services *sp = &s;
    // Three entries: 59393 twice (stock, and with its last gun), and 273.
    tour.addStep(u"board-"_s + layout, [sp, t] {
        Tour::closeOverlays(*sp);
        sp->navigator.popToRoot(Tab);
        BoardEntryChoice first, second, third;
        first.tankId = second.tankId = u"59393"_s;
        third.tankId = u"273"_s;
        if (!openBoardLink(*sp, BoardLink::encode({first, second, third})))
            t->fail(u"the board link did not open"_s);
    }, 2500);
    tour.addStep(u"board-gun-list-"_s + layout, [sp, t] {
        ComparisonBoardScreen *board = topBoard(*sp);
        if (!board || board->count() != 3)
            return t->fail(u"no board of three entries on top"_s);
        board->tapModuleButton(1, int(ModuleKind::Gun), QRectF(140, 320, 130, 30));
        if (!sp->menus.isOpen())
            t->fail(u"the gun list of the second entry did not open"_s);
    }, 900);
    tour.addStep(u"board-setups-"_s + layout, [sp, t] {
        if (sp->menus.isOpen())
            sp->menus.choose(int(sp->menus.request().items.size()) - 1);
        Tour::closeOverlays(*sp);
        ComparisonBoardScreen *board = topBoard(*sp);
        if (!board)
            return t->fail(u"no board on top"_s);
        if (board->setupText(1) == board->setupText(0))
            t->fail(u"the second entry kept the stock setup"_s);
    }, 2000);
    // Scrolled down: the names of the entries stay on top.
    tour.addStep(u"board-scrolled-"_s + layout, [sp, t] {
        Tour::closeOverlays(*sp);
        if (!scrollBoard(420))
            t->fail(u"no board to scroll"_s);
    }, 900);
    tour.addStep(u"board-penetration-"_s + layout, [sp, t] {
        scrollBoard(0);
        ComparisonBoardScreen *board = topBoard(*sp);
        if (!board)
            return t->fail(u"no board on top"_s);
        board->setSegment(1);
        board->penetration()->setAttacker(2);
        board->penetration()->setTarget(0);
        if (board->penetration()->chances().isEmpty())
            t->fail(u"no penetration table"_s);
    }, 900);
    tour.addStep(u"board-share-menu-"_s + layout, [sp, t] {
        ComparisonBoardScreen *board = topBoard(*sp);
        if (!board)
            return t->fail(u"no board on top"_s);
        board->setSegment(0);
        board->share()->presentMenu();
        if (!sp->menus.isOpen())
            t->fail(u"the share menu did not open"_s);
    }, 900);
    // "Save as picture": the tour keeps the board's picture with its own.
    tour.addStep(u"board-saved-"_s + layout, [sp, t] {
        if (sp->menus.isOpen())
            sp->menus.choose(2);
        ComparisonBoardScreen *board = topBoard(*sp);
        if (!board || !board->share()->status().contains(u".png"_s))
            t->fail(u"the board's picture was not saved"_s);
    }, 900);
    // The board of a link is a shared board beside the user's own: keeping it
    // asks first once the user has a board of their own.
    tour.addStep(u"board-keep-asks-"_s + layout, [sp, t] {
        ComparisonBoardScreen *board = topBoard(*sp);
        if (!board || !board->isShared())
            return t->fail(u"the link did not open a shared board"_s);
        board->keepAsMyBoard();
        if (sp->alerts.isShowing())
            return;
        // No own board yet: kept at once; the next link then asks.
        BoardEntryChoice one;
        one.tankId = u"273"_s;
        if (!openBoardLink(*sp, BoardLink::encode({one})))
            return t->fail(u"the second link did not open"_s);
        if (ComparisonBoardScreen *second = topBoard(*sp); second && second != board)
            second->keepAsMyBoard();
        if (!sp->alerts.isShowing())
            t->fail(u"keeping a shared board over the own one did not ask"_s);
    }, 1200);
}

} // namespace

void addBoardTourSteps(Tour &tour, Services &services)
{
    Services *s = &services;
    addLayoutSteps(tour, services, u"phone"_s);
    tour.addStep(u"board-tablet"_s, [s] {
        Tour::closeOverlays(*s);
        s->navigator.popToRoot(Tab);
        Tour::resizeWindow(1024, 768);
    }, 800);
    addLayoutSteps(tour, services, u"tablet"_s);
    tour.addStep(u"board-done"_s, [s] {
        Tour::closeOverlays(*s);
        s->navigator.popToRoot(Tab);
        Tour::resizeWindow(390, 844);
    }, 600);
}
