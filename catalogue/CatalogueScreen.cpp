// CatalogueScreen: set-up, the wiring of its parts, the grid's layout.
#include "CatalogueScreen.h"

#include "ui/StackRule.h"

#include "services/Device.h"
#include "services/ProgressOverlay.h"
#include "services/Services.h"

#include <cmath>

using namespace Qt::StringLiterals;

CatalogueScreen::CatalogueScreen(Services &services, HullbookProgress &progress, QObject *parent)
    : Screen(services, u"CatalogueScreen"_s, u"Ironvale/Catalogue"_s, parent),
      m_grid(new HullbookModel(this)),
      m_loading(new HullbookLoading(services, progress, *m_grid, this)),
      m_filter(new HullbookFilter(services, *m_grid, this)),
      m_search(new HullbookSearch(*m_filter, *m_grid, this)),
      m_pick(new HullbookPick(services, *this, *m_grid))
{
    connect(m_loading, &HullbookLoading::listRestarted, m_search, &HullbookSearch::resetSearch);
    connect(m_pick, &HullbookPick::reloadAsked, m_loading, &HullbookLoading::Reload);
    connect(&services.device, &Device::changed, this, [this] {
        // Rotation or a new window size: the layout is recomputed and the grid redrawn.
        emit layoutChanged();
        m_grid->redraw();
    });
}

CatalogueScreen::~CatalogueScreen() = default;

void CatalogueScreen::setUp()
{
    Services &s = services();
    s.overlay.dismiss();
    setTitle(localizedText(u"Hullbook"_s));
    m_pick->clearRecord(); // zqTANK: a new empty record
    emit layoutChanged(); // the background and item sizes for this device
    // The pull-to-refresh animation is started and at once stopped, once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_loading->setRefreshing(true);
            m_loading->setRefreshing(false);
        },
        Qt::QueuedConnection);
    s.overlay.setBackgroundColor(QColor(Qt::transparent));
    s.overlay.setForegroundColor(QColor(Qt::white));
    m_filter->filterAndSortSetup();
    removeStacks();
    m_loading->checkAndLoad();
}

QSizeF CatalogueScreen::itemSize(qreal screenWidth, bool tablet, bool landscape)
{
    const int columns = tablet ? (landscape ? 6 : 4) : (landscape ? 4 : 2);
    const qreal side = std::floor(screenWidth / columns - 10);
    return {side, side * 0.84};
}

QSizeF CatalogueScreen::currentItemSize() const
{
    const Device &d = services().device;
    return itemSize(d.width(), d.isTablet(), d.isLandscape());
}

void CatalogueScreen::setContainer(Screen *container)
{
    m_container = container;
    m_pick->setContainer(container);
}

void CatalogueScreen::removeStacks()
{
    applyStackRule(services().navigator, m_container ? m_container.data() : this);
}
