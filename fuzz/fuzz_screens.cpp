// Any answers, into the screens: one screen flow (the catalogue and a vehicle,
// a player, a clan, the achievements, the news, forum and guide lists, a
// feed, the store search) is walked with every request answered from the
// input, in turn: a JSON document, a body that is not JSON (which the client
// reports as a parse failure), a raw body for a feed, or a failure. Whatever
// comes, nothing crashes and the progress overlay is gone once every request
// has ended.
//
// Input: the first byte picks the flow; the rest is the answers, one after
// another, parted by a line "~~~".
#include "FuzzSupport.h"

#include "AchievementsScreens.h"
#include "CatalogueScreens.h"
#include "ClansScreens.h"
#include "FeedParser.h"
#include "FeedScreen.h"
#include "FeedsScreens.h"
#include "PlayersScreens.h"
#include "ShellScreens.h"
#include "TestServices.h"
#include "VehicleScreens.h"

#include "json/Json.h"
#include "lists/ListScreen.h"

#include <QThreadPool>

namespace {

struct Flow
{
    const char *screen;
    int tab;
    QString search;     // typed into its search field, when it has one
    QString feed;       // the feed address a reader is opened on
};

const QList<Flow> &flows()
{
    static const QList<Flow> list{
        {"CatalogueScreen", 2, {}, {}},
        {"PlayerSearchScreen", 3, u"playerone"_qs, {}},
        {"ClanSearchScreen", 4, u"ironl"_qs, {}},
        {"AchievementListScreen", 0, {}, {}},
        {"NewsSourcesScreen", 1, {}, {}},
        {"ForumSourcesScreen", 1, {}, {}},
        {"GuidesScreen", 1, {}, {}},
        {"HumourFeedScreen", 1, {}, u"https://feeds.example.test/humour.rss"_qs},
        {"AppGalleryScreen", 0, {}, {}},
    };
    return list;
}

TestServices &rig()
{
    static TestServices *t = [] {
        auto *services = new TestServices;
        registerShellScreens(services->factory);
        registerCatalogueScreens(services->factory);
        registerVehicleScreens(services->factory);
        registerPlayersScreens(services->factory);
        registerClansScreens(services->factory);
        registerAchievementsScreens(services->factory);
        registerFeedsScreens(services->factory);
        return services;
    }();
    return *t;
}

class Answers
{
public:
    explicit Answers(const QByteArray &input)
    {
        static const QByteArray separator("\n~~~\n");
        qsizetype from = 0;
        for (qsizetype at; (at = input.indexOf(separator, from)) >= 0; from = at + separator.size())
            m_chunks.append(input.mid(from, at - from));
        m_chunks.append(input.mid(from));
    }

    // Answers every request still open; false when there was none.
    bool answerPending(FakeHttpClient &http)
    {
        const QList<int> pending = http.pending();
        for (const int index : pending) {
            const QByteArray &chunk = m_chunks.at(m_next++ % m_chunks.size());
            if (chunk.startsWith('!')) {
                http.fail(index, chunk.size() > 1 && chunk.at(1) == '5' ? HttpError::Kind::HttpStatus
                                                                        : HttpError::Kind::Transport,
                          u"No answer"_qs, 500);
            } else if (http.at(index).raw) {
                http.respondRaw(index, chunk);
            } else {
                QString error;
                const QJsonValue document = Json::parse(chunk, &error);
                if (document.isUndefined())
                    http.fail(index, HttpError::Kind::Parse, error);
                else
                    http.respond(index, document);
            }
        }
        return !pending.isEmpty();
    }

private:
    QList<QByteArray> m_chunks;
    qsizetype m_next = 0;
};

// Whether the screen on top of `tab` is a feed reader still reading its feed
// (which it does on the thread pool, handing the items over in turns).
bool reading(TestServices &t, int tab)
{
    const auto *reader = qobject_cast<FeedScreen *>(t.navigator.top(tab));
    return reader && reader->feedParser() && reader->feedParser()->isParsing();
}

// Answers until no request is left open (or the answers have run for long).
void settle(TestServices &t, Answers &answers, int tab)
{
    for (int round = 0; round < 40; ++round) {
        QCoreApplication::processEvents();
        if (!answers.answerPending(t.http)) {
            // A feed is read off this thread: its items too, turn after turn.
            for (int turn = 0; turn < 100000 && t.http.pending().isEmpty() && reading(t, tab); ++turn) {
                QThreadPool::globalInstance()->waitForDone();
                QCoreApplication::processEvents();
            }
            // The local store answers from its own thread: its answers too.
            t.store.waitForWrites();
            QCoreApplication::processEvents();
            if (t.http.pending().isEmpty())
                return;
        }
    }
    // Past the rounds: what is still open fails as past its time limit.
    t.http.abandonAll();
    QCoreApplication::processEvents();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start<QGuiApplication>(argc, argv);
    rig();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    TestServices &t = rig();
    const Flow &flow = flows().at(data[0] % flows().size());
    Answers answers(QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)));

    t.navigator.setCurrentTab(flow.tab);
    Screen *screen = t.factory.create(QString::fromLatin1(flow.screen), t.services);
    Fuzz::require(screen != nullptr, "every flow's screen is registered");
    if (!flow.feed.isEmpty())
        screen->setProperty("feedAddress", flow.feed);
    t.navigator.setRoot(flow.tab, screen);
    screen->setUpOnce();
    if (!flow.search.isEmpty())
        QMetaObject::invokeMethod(screen, "searchEdited", Q_ARG(QString, flow.search));
    settle(t, answers, flow.tab);

    // One tap further down where there is something to tap: the first row or cell
    // (a catalogue's cells are its grid's, their taps its pick's).
    QObject *grid = screen->property("grid").value<QObject *>();
    QObject *pick = screen->property("pick").value<QObject *>();
    const int rows = screen->property("rowCount").isValid() ? screen->property("rowCount").toInt()
                     : grid                                 ? grid->property("count").toInt()
                                                            : screen->property("count").toInt();
    if (rows > 0 && !QMetaObject::invokeMethod(screen, "tapRow", Q_ARG(int, 0)))
        QMetaObject::invokeMethod(pick ? pick : screen, "didSelectItem", Q_ARG(int, 0));
    settle(t, answers, flow.tab);
    Fuzz::require(!t.overlay.isVisible(), "the overlay goes once every request has ended");

    // The next input starts as the first opening did: nothing stored, no screen.
    for (int tab = 0; tab < t.navigator.tabCount(); ++tab)
        t.navigator.setRoot(tab, new Screen(t.services, u"Empty"_qs, u"Ironvale/Core"_qs));
    if (t.navigator.presented())
        t.navigator.dismiss(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t.http.abandonAll();
    t.http.clear();
    t.cache.finishWrites();
    t.cache.purge();
    t.defaults.removePersistentDomain();
    t.alerts.clearHistory();
    registerCatalogueScreens(t.factory); // a fresh page counter for the next input
    return 0;
}
