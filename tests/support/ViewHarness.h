#pragma once

#include <functional>

#include "services/AppContext.h"
#include "ui/Screen.h"

#include <QDir>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickView>
#include <QStringList>
#include <QTest>

#include <memory>

// Shows a screen's view offscreen the way the app's screen host does (the
// screen as the view's `screen` property, `context` as QML's `AppContext`, an
// empty one when null) and collects every QML warning it causes. Remote pictures have no server in unit tests: image load errors
// containing `ignoredImageError` are not counted.
class ViewHarness
{
public:
    explicit ViewHarness(QString ignoredImageError = QStringLiteral("QQuickImage"))
        : m_ignored(std::move(ignoredImageError))
    {
    }

    QStringList warnings;
    // When set, the view's engine loads remote pictures through it, as the app's does.
    QQmlNetworkAccessManagerFactory *networkFactory = nullptr;

    std::unique_ptr<QQuickView> show(Screen *screen, QSize size, AppContext *context = nullptr)
    {
        auto view = std::make_unique<QQuickView>();
        if (context)
            context->install(*view->engine());
        if (networkFactory)
            view->engine()->setNetworkAccessManagerFactory(networkFactory);
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QObject::connect(view->engine(), &QQmlEngine::warnings, view.get(),
                         [this](const QList<QQmlError> &list) {
                             for (const QQmlError &e : list) {
                                 if (!m_ignored.isEmpty() && e.description().contains(m_ignored))
                                     continue;
                                 warnings.append(e.toString());
                             }
                         });
        view->setInitialProperties({{QStringLiteral("screen"), QVariant::fromValue<QObject *>(screen)}});
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(screen->viewSource());
        for (const QQmlError &e : view->errors())
            warnings.append(e.toString());
        view->resize(size);
        view->show();
        return view;
    }

    // Lets the view settle (animations, image loads) and, when IRONVALE_VIEW_SHOTS
    // names a folder, keeps a picture of it there.
    static void settle(QQuickView &view, const QString &name, int milliseconds = 400)
    {
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(milliseconds);
        const QString dir = qEnvironmentVariable("IRONVALE_VIEW_SHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            view.grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }

private:
    QString m_ignored;

public:
    // The item called `name` in the visual tree under `root` (delegates included).
    static QQuickItem *find(QQuickItem *root, const QString &name)
    {
        if (!root || root->objectName() == name)
            return root;
        for (QQuickItem *item : root->childItems()) {
            if (QQuickItem *found = find(item, name))
                return found;
        }
        return nullptr;
    }

    // The visible item under `root` whose accessible name (Accessible.name) is
    // `name`, as a screen reader finds it.
    static QQuickItem *findAccessible(QQuickItem *root, const QString &name)
    {
        if (!root || !root->isVisible())
            return nullptr;
        for (QObject *child : root->children()) {
            if (child->inherits("QQuickAccessibleAttached") && child->property("name").toString() == name)
                return root;
        }
        for (QQuickItem *item : root->childItems()) {
            if (QQuickItem *found = findAccessible(item, name))
                return found;
        }
        return nullptr;
    }

    // Taps the middle of the item named `name` to a screen reader, as a user
    // would; false when no such item is shown.
    static bool tap(QQuickWindow &window, const QString &name)
    {
        QQuickItem *item = findAccessible(window.contentItem(), name);
        if (!item)
            return false;
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        return true;
    }

    // The texts drawn under `root`, visible ones only, in tree order.
    static QStringList texts(QQuickItem *root)
    {
        QStringList out;
        if (!root || !root->isVisible())
            return out;
        if (root->inherits("QQuickText")) {
            const QString text = root->property("text").toString();
            if (!text.isEmpty())
                out.append(text);
        }
        for (QQuickItem *item : root->childItems())
            out.append(texts(item));
        return out;
    }
    // The visible items of a type (e.g. "QQuickText") that lie inside the
    // view's window, in tree order.
    static QList<QQuickItem *> shown(QQuickView &view, const char *type)
    {
        QList<QQuickItem *> out;
        const QRectF window(0, 0, view.width(), view.height());
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (!item || !item->isVisible())
                return;
            if (item->inherits(type) && window.intersects(item->mapRectToScene(item->boundingRect())))
                out.append(item);
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        visit(view.rootObject());
        return out;
    }
};

