#include "PhotoBrowser.h"

#include "services/Navigator.h"
#include "services/Services.h"
#include "ui/Pictures.h"

using namespace Qt::StringLiterals;

PhotoBrowser::PhotoBrowser(Services &services, PhotoSource *delegate, QObject *parent)
    : Screen(services, u"PhotoBrowser"_s, u"Ironvale/Vehicle"_s, parent)
    , m_delegateObject(dynamic_cast<QObject *>(delegate))
    , m_delegate(delegate)
{
}

PhotoSource *PhotoBrowser::delegate() const
{
    // The delegate is the gallery of the profile screen below; it may be gone once trimmed away.
    return m_delegateObject ? m_delegate : nullptr;
}

void PhotoBrowser::configureFor(int photoCount)
{
    // With zero or one photo the grid and arrows stay off, and the browser opens on the single
    // picture.
    const bool several = photoCount > 1;
    displayNavArrows = several;
    enableGrid = several;
    startOnGrid = several;
    m_grid = startOnGrid;
    emit changed();
}

void PhotoBrowser::setCurrentPhotoIndex(int index)
{
    m_index = index;
    emit changed();
}

int PhotoBrowser::count() const
{
    const PhotoSource *d = delegate();
    return d ? d->photoTotal() : 0;
}

QVariantList PhotoBrowser::photosForView() const
{
    QVariantList list;
    const PhotoSource *d = delegate();
    const int n = count();
    for (int i = 0; i < n; ++i) {
        const auto photo = d->photoAt(i);
        if (!photo)
            continue;
        const QString source = photo->image.isEmpty() ? photo->address : Pictures::bundledSource(photo->image);
        list.append(QVariantMap{{u"source"_s, source}, {u"caption"_s, photo->caption}});
    }
    return list;
}

void PhotoBrowser::setUp()
{
    if (PhotoSource *d = delegate(); d && count() > 0 && !m_grid)
        d->photoShown(m_index);
}

void PhotoBrowser::showPhoto(int index)
{
    if (index < 0 || index >= count())
        return;
    m_index = index;
    m_grid = false;
    emit changed();
    if (PhotoSource *d = delegate())
        d->photoShown(index);
}

void PhotoBrowser::showGrid(bool on)
{
    if (!enableGrid)
        on = false;
    m_grid = on;
    emit changed();
}

void PhotoBrowser::next()
{
    showPhoto(m_index + 1);
}

void PhotoBrowser::previous()
{
    showPhoto(m_index - 1);
}

void PhotoBrowser::dismissBrowser()
{
    if (!enableSwipeToDismiss)
        return;
    Navigator &nav = services().navigator;
    const int tab = nav.tabOf(this);
    // Popping removes the top screen of a tab, so it happens just when that screen is this
    // browser; a second dismissal cannot close the screen below.
    if (tab >= 0 && nav.top(tab) == this)
        nav.pop(tab);
}
