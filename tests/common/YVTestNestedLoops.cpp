/*
 * Each round owns its counters and its list of waits. Every finish signal goes through one
 * handler, which checks the answer, lowers the outstanding count and wakes the waits before it
 * acts by its place in the order of finishes. The waits are nested event loops on the call stack,
 * so one handler may still be running while later ones start and end. The run stops at the first
 * round that reports an error.
 */
#include "YVTestNestedLoops.h"

#include "YVTestWait.h"

#include <QEventLoop>
#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

const int kBoxBurst = 20;

class Round
{
public:
    Round(const YVTestNestedLoops::Send &send, const YVTestNestedLoops::Check &check, int *nextId)
        : m_send(send)
        , m_check(check)
        , m_nextId(nextId)
    {
    }

    QString run(int burst)
    {
        for (int i = 0; i < burst; ++i)
            sendOne();
        waitUntil([this] { return m_outstanding == 0; }, QStringLiteral("the round"));
        // An id still at 0 never finished and one at 2 finished again; an earlier error, such as a
        // wait that ran out, is kept over these.
        for (auto it = m_finishes.cbegin(); it != m_finishes.cend(); ++it) {
            if (it.value() != 1)
                note(QStringLiteral("request %1 finished %2 times").arg(it.key()).arg(it.value()));
        }
        return m_error;
    }

private:
    int sendOne()
    {
        const int id = (*m_nextId)++;
        QNetworkReply *reply = m_send(id);
        m_finishes.insert(id, 0);
        ++m_outstanding;
        QObject::connect(reply, &QNetworkReply::finished, &m_context, [this, id, reply] { finished(id, reply); });
        return id;
    }

    void finished(int id, QNetworkReply *reply)
    {
        // A repeated finish only counts for the tally in run(): lowering m_outstanding again would
        // end the waits with an answer still missing.
        if (++m_finishes[id] > 1)
            return;
        const QString wrong = m_check(id, reply, reply->readAll());
        if (!wrong.isEmpty())
            note(QStringLiteral("request %1: %2").arg(id).arg(wrong));
        --m_outstanding;
        wake();
        // Counted before the nested loops below start, so a finish delivered inside them gets the
        // next place.
        const int order = m_finishedCount++;
        if (order == 0) {
            // A modal box, and twenty requests made while it is open.
            for (int i = 0; i < kBoxBurst; ++i)
                sendOne();
            waitUntil([this] { return m_outstanding == 0; }, QStringLiteral("the box"));
            reply->deleteLater();
        } else if (order == 1) {
            const int mine = sendOne();
            waitUntil([this, mine] { return m_finishes.value(mine) > 0; }, QStringLiteral("the sender's wait"));
            reply->deleteLater();
        } else if (order % 3 == 2) {
            delete reply;
        } else {
            reply->deleteLater();
        }
    }

    void waitUntil(const std::function<bool()> &done, const QString &what)
    {
        // A condition already met may have no finish left to wake the loop, which would then run
        // into the time limit.
        if (done())
            return;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
            note(QStringLiteral("%1 waited in vain: %2 answer(s) missing").arg(what).arg(m_outstanding));
            loop.quit();
        });
        limit.start(YVTestWaitMs);
        auto wait = std::make_shared<std::pair<std::function<bool()>, QEventLoop *>>(done, &loop);
        m_waits.append(wait);
        loop.exec();
        m_waits.removeOne(wait);
    }

    void wake()
    {
        // Outer loops are told to quit too, but their exec() returns only after the loops inside
        // have ended.
        for (const auto &wait : std::as_const(m_waits)) {
            if (wait->first())
                wait->second->quit();
        }
    }

    void note(const QString &text)
    {
        if (m_error.isEmpty())
            m_error = text;
    }

    // Receives the replies' signals: none reaches a round that has ended.
    QObject m_context;
    const YVTestNestedLoops::Send &m_send;
    const YVTestNestedLoops::Check &m_check;
    int *m_nextId;
    QHash<int, int> m_finishes;
    int m_outstanding = 0;
    int m_finishedCount = 0;
    QList<std::shared_ptr<std::pair<std::function<bool()>, QEventLoop *>>> m_waits;
    QString m_error;
};

} // namespace

QString YVTestNestedLoops::run(int rounds, int burst, const Send &send, const Check &check, int *sent)
{
    int nextId = 0;
    QString error;
    for (int round = 0; round < rounds && error.isEmpty(); ++round) {
        Round r(send, check, &nextId);
        error = r.run(burst);
        if (!error.isEmpty())
            error = QStringLiteral("round %1: %2").arg(round).arg(error);
    }
    // Ids count up from 0, so nextId is the total: 2 rounds of burst 30 make 2 * (30 + 20 + 1) =
    // 102.
    if (sent)
        *sent = nextId;
    return error;
}
