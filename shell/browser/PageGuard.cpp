// The in-app browser's guard on what pages load, built as a module of its own
// that links the web engine: the program loads it (BrowserProfile) only once
// the shared web profile is made, so that the engine still loads with the
// first page and never at start-up.
#include <QLoggingCategory>
#include <QObject>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPageGuard, "ironvale.shell")

// Pages come from the web; the program's own bundled files (qrc:) are not
// theirs to load, as a picture, a script, a frame or anything else.
class PageGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (info.requestUrl().scheme().compare(u"qrc"_s, Qt::CaseInsensitive) != 0)
            return;
        qCInfo(lcPageGuard).noquote() << u"Refused a page's request for %1"_s.arg(info.requestUrl().toString());
        info.block(true);
    }
};

} // namespace

// Puts the guard on `profile` (a QML WebEngineProfile); false when it is not one.
extern "C" Q_DECL_EXPORT bool ironvaleGuardWebProfile(QObject *profile)
{
    auto *web = qobject_cast<QQuickWebEngineProfile *>(profile);
    if (!web)
        return false;
    web->setUrlRequestInterceptor(new PageGuard(web));
    return true;
}
