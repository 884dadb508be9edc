#pragma once

#include "store/LocalStore.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <optional>

// The local store's answers for tests, waited for on the store's own events
// (its answers come on the event loop). A "busy" answer is passed over: the
// store tries again and answers once more.
namespace StoreWait {

// Calls `ask(context, reply)` and returns the first answer that is not busy
// (an answer with outcome Failed when none came within `timeoutMs`).
template <class T, class Ask>
LocalStore::Answer<T> answer(Ask ask, int timeoutMs = 10000)
{
    QObject context;
    std::optional<LocalStore::Answer<T>> got;
    ask(&context, [&got](const LocalStore::Answer<T> &a) {
        if (a.outcome != LocalStore::Outcome::Busy && !got)
            got = a;
    });
    (void)QTest::qWaitFor([&got] { return got.has_value(); }, timeoutMs);
    return got.value_or(LocalStore::Answer<T>{});
}

inline QList<LocalStore::Snapshot> snapshots(LocalStore &store, const QString &region,
                                             qint64 accountId)
{
    return answer<QList<LocalStore::Snapshot>>([&](QObject *context, auto reply) {
               store.snapshots(region, accountId, context, reply);
           }).value;
}

inline std::optional<LocalStore::Record> record(LocalStore &store, const QString &kind,
                                                const QString &region, const QString &key)
{
    return answer<std::optional<LocalStore::Record>>([&](QObject *context, auto reply) {
               store.record(kind, region, key, context, reply);
           }).value;
}

// Once every piece of work asked so far went through (or waits for a lock),
// its answers delivered.
inline void settle(LocalStore &store)
{
    store.waitForWrites();
    QCoreApplication::sendPostedEvents();
}

// Whether the opening went through, once it ended.
inline bool opened(LocalStore &store, int timeoutMs = 10000)
{
    (void)QTest::qWaitFor([&store] { return store.state() != LocalStore::State::Opening; }, timeoutMs);
    return store.isOpen();
}

} // namespace StoreWait
