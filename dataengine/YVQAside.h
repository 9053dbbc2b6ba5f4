#ifndef YVQASIDE_H
#define YVQASIDE_H

#include "yvqdataengine_global.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <utility>

// Work that would hold the event loop too long (reading a long answer, making the rows of a long
// list) done on a worker thread. The work must touch nothing but what it is given; its result is
// handed to `then` on the context's thread once the event loop comes round there, and not at all
// when the context has gone by then.
namespace YVQAside {

// The workers' pool: two threads, waited for when the program ends.
YVQDATAENGINE_EXPORT QThreadPool *pool();

template<class T> void run(QObject *context, std::function<T()> work, std::function<void(T)> then)
{
    auto promise = std::make_shared<QPromise<T>>();
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        // Taken out of the future: the result is then's alone, and freed where then lets go of it.
        if (watcher->future().resultCount() > 0)
            then(watcher->future().takeResult());
    });
    watcher->setFuture(promise->future());
    pool()->start([promise, work = std::move(work)] {
        promise->start();
        promise->addResult(work());
        promise->finish();
    });
}

// Lets go of a value on a worker: what only it still holds (the rows of a long list, a long answer
// nobody wants any more) is freed there rather than on the thread that gives it up.
template<class T> void dispose(T value)
{
    pool()->start([value = std::move(value)]() mutable {
        const T gone = std::move(value);
        Q_UNUSED(gone)
    });
}

} // namespace YVQAside

#endif
