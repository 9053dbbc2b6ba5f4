// Whose turn it is, on the rules alone: the next request is the oldest of the user whose last turn
// on that kind of worker came longest ago, a log-in's work goes first, a newcomer waits for at most
// one turn of each worker however many requests others queue, no user holds every reader, and a
// newcomer takes the place of the newest waiting request of a user (never a log-in's, nor one whose
// work has begun).
// Long reads: one of a user's at a time, users in turn, each with room reserved; when the room is
// taken a user holding less takes it from the user holding the most, whose oldest unsent answer
// goes, and a read that finds none is refused. Log-ins: a guess waits its turn, and a flood of
// guesses from the address every local client shares neither refuses nor holds back long a name
// nobody is guessing.
#include "StandinJob.h"
#include "StandinLongReads.h"
#include "StandinQueue.h"
#include "StandinThrottle.h"

#include <QtTest>

namespace {

const StandinRoute kRoute;

std::shared_ptr<StandinJob> job(const QString &user, quint64 order, bool writes = false, bool login = false,
                                bool longLane = false)
{
    auto j =
        std::make_shared<StandinJob>(StandinRequest(), kRoute, StandinServices(), StandinHttp::Respond());
    j->user = user;
    j->order = order;
    j->writes = writes;
    j->login = login;
    j->longLane = longLane;
    return j;
}

// "user:order" of the jobs.
QStringList named(const std::deque<std::shared_ptr<StandinJob>> &jobs)
{
    QStringList out;
    for (const auto &j : jobs)
        out << QStringLiteral("%1:%2").arg(j->user).arg(j->order);
    return out;
}

QString named(const std::shared_ptr<StandinJob> &j)
{
    return j ? QStringLiteral("%1:%2").arg(j->user).arg(j->order) : QStringLiteral("none");
}

} // namespace

class TestStandinTurns : public QObject
{
    Q_OBJECT

private slots:
    void nextIsOfWhoWasServedLeastLately_data();
    void nextIsOfWhoWasServedLeastLately();
    void newcomerWaitsOneTurnOfEachWorker_data();
    void newcomerWaitsOneTurnOfEachWorker();
    void noUserHoldsEveryReader();
    void newestWaitingGivesWay();
    void longReadsOneOfAUserAtATimeInTurn();
    void floodOfGuessesLeavesAnUnguessedNameIn_data();
    void floodOfGuessesLeavesAnUnguessedNameIn();
};

void TestStandinTurns::nextIsOfWhoWasServedLeastLately_data()
{
    QTest::addColumn<QStringList>("waiting"); // "user:order[:w][:l][:L]" (writes, log-in, lane of lists)
    QTest::addColumn<QStringList>("served");  // turns begun, in order: "user[:w][:L]" (writer, lists)
    QTest::addColumn<QStringList>("done");    // of those, ended: "user[:w]"
    QTest::addColumn<bool>("writes");         // taken for the writer
    QTest::addColumn<QString>("next");
    QTest::newRow("the oldest of equals")
        << QStringList{"a:2", "b:1", "a:3"} << QStringList() << QStringList() << false << "b:1";
    QTest::newRow("who holds a worker waits behind who holds none")
        << QStringList{"a:1", "a:2", "b:3"} << QStringList{"a"} << QStringList() << false << "b:3";
    QTest::newRow("of two served, who was served first")
        << QStringList{"a:5", "b:4"} << QStringList{"a", "b"} << QStringList{"a", "b"} << false << "a:5";
    QTest::newRow("served and done, still behind who was not")
        << QStringList{"a:1", "b:2"} << QStringList{"a"} << QStringList{"a"} << false << "b:2";
    QTest::newRow("a turn on the writer leaves the readers' turns")
        << QStringList{"a:1", "b:2"} << QStringList{"a:w"} << QStringList() << false << "a:1";
    QTest::newRow("the writer alike")
        << QStringList{"a:1:w", "b:2:w"} << QStringList{"b:w", "a:w"} << QStringList() << true << "b:2";
    QTest::newRow("a log-in before every write") << QStringList{"a:1:w", "@127.0.0.1:5:w:l", "b:2:w"}
                                                 << QStringList() << QStringList() << true << "@127.0.0.1:5";
    QTest::newRow("a log-in however lately its address was served")
        << QStringList{"a:1:w", "@127.0.0.1:5:w:l"} << QStringList{"@127.0.0.1:w", "@127.0.0.1:w"}
        << QStringList() << true << "@127.0.0.1:5";
    QTest::newRow("reads and writes wait apart")
        << QStringList{"a:1:w", "b:2"} << QStringList() << QStringList() << true << "a:1";
    QTest::newRow("none waiting") << QStringList{"a:1:w"} << QStringList() << QStringList() << false
                                  << "none";
    QTest::newRow("a small read not behind its user's lists")
        << QStringList{"a:1:L", "a:2:L", "a:3", "b:4"} << QStringList{"a:L"} << QStringList() << false
        << "a:3";
    QTest::newRow("his lists in turn with his small reads")
        << QStringList{"a:1:L", "a:3"} << QStringList{"a"} << QStringList{"a"} << false << "a:1";
    QTest::newRow("both lanes share his readers")
        << QStringList{"a:1:L", "a:2", "b:3"} << QStringList{"a:L", "a:L", "a"} << QStringList() << false
        << "b:3";
}

void TestStandinTurns::nextIsOfWhoWasServedLeastLately()
{
    QFETCH(QStringList, waiting);
    QFETCH(QStringList, served);
    QFETCH(QStringList, done);
    QFETCH(bool, writes);
    QFETCH(QString, next);
    StandinQueue queue(3);
    for (const QString &w : waiting) {
        const QStringList p = w.split(QLatin1Char(':'));
        queue.push(job(p[0], p[1].toULongLong(), p.contains("w"), p.contains("l"), p.contains("L")));
    }
    for (const QString &s : served) {
        const QStringList p = s.split(QLatin1Char(':'));
        queue.started(p[0], p.contains("w"), p.contains("L"));
    }
    for (const QString &d : done) {
        const QStringList p = d.split(QLatin1Char(':'));
        queue.ended(p[0], p.contains("w"), p.contains("L"));
    }
    QCOMPARE(named(queue.take(writes)), next);
}

void TestStandinTurns::newcomerWaitsOneTurnOfEachWorker_data()
{
    QTest::addColumn<bool>("writes");
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("users"); // each queuing `queued` requests, as many again as each is served
    QTest::addColumn<int>("queued");
    QTest::newRow("four readers, five users of sixteen") << false << 4 << 5 << 16;
    QTest::newRow("four readers, fifteen users of sixteen") << false << 4 << 15 << 16;
    QTest::newRow("the writer, fifteen users' long writes") << true << 1 << 15 << 1;
}

// Workers busy with the requests of users who queue more as each is served (a window renewing its
// lists, a long write's next slice): a newcomer's one request is taken within the next turn of
// each worker, and so is his next one, however long the others' queues.
void TestStandinTurns::newcomerWaitsOneTurnOfEachWorker()
{
    QFETCH(bool, writes);
    QFETCH(int, workers);
    QFETCH(int, users);
    QFETCH(int, queued);
    StandinQueue queue(writes ? 1 : workers - 1);
    quint64 order = 0;
    for (int round = 0; round < queued; ++round) {
        for (int u = 0; u < users; ++u)
            queue.push(job(QStringLiteral("u%1").arg(u), ++order, writes));
    }
    std::deque<std::shared_ptr<StandinJob>> running;
    // A worker ends its request, its user asks again, and it takes the next.
    const auto turn = [&] {
        if (int(running.size()) == workers) {
            const auto ended = running.front();
            running.pop_front();
            // Asked again before the turn ends, as the server queues a long write's next slice.
            if (ended->user != QLatin1String("newcomer"))
                queue.push(job(ended->user, ++order, writes));
            queue.ended(ended->user, writes);
        }
        const auto next = queue.take(writes);
        if (next) {
            queue.started(next->user, writes);
            running.push_back(next);
        }
        return next;
    };
    for (int i = 0; i < 3 * workers * users; ++i)
        QVERIFY(turn());
    for (int request = 0; request < 3; ++request) {
        queue.push(job(QStringLiteral("newcomer"), ++order, writes));
        int turns = 0;
        for (;;) {
            const auto next = turn();
            QVERIFY(next);
            ++turns;
            if (next->user == QLatin1String("newcomer"))
                break;
            QVERIFY2(turns <= workers, qPrintable(QString::number(turns)));
        }
        // He asks again once answered, after the others' next turns: a newcomer again.
        for (int i = 0; i < workers; ++i)
            QVERIFY(turn());
    }
}

// A user's reads hold all readers but one: another's read finds that one.
void TestStandinTurns::noUserHoldsEveryReader()
{
    StandinQueue queue(2);
    for (quint64 i = 1; i <= 4; ++i)
        queue.push(job("a", i));
    QCOMPARE(named(queue.take(false)), QStringLiteral("a:1"));
    queue.started("a", false);
    QCOMPARE(named(queue.take(false)), QStringLiteral("a:2"));
    queue.started("a", false);
    QCOMPARE(named(queue.take(false)), QStringLiteral("none"));
    queue.push(job("b", 9));
    QCOMPARE(named(queue.take(false)), QStringLiteral("b:9"));
    queue.ended("a", false);
    QCOMPARE(named(queue.take(false)), QStringLiteral("a:3"));
    QCOMPARE(queue.size(), 1);
}

void TestStandinTurns::newestWaitingGivesWay()
{
    StandinQueue queue(3);
    queue.push(job("a", 1));
    queue.push(job("a", 2, true));
    queue.push(job("a", 3, true, true));
    const auto begun = job("a", 4, true);
    begun->stage = StandinJob::Stage::Slice;
    queue.push(begun);
    // Neither the log-in's work nor the slice of a long delete under way gives way; the newest of
    // the others does.
    QCOMPARE(named(queue.yieldNewest("a")), QStringLiteral("a:2"));
    QCOMPARE(named(queue.yieldNewest("a")), QStringLiteral("a:1"));
    QCOMPARE(named(queue.yieldNewest("a")), QStringLiteral("none"));
    QCOMPARE(named(queue.yieldNewest("b")), QStringLiteral("none"));
    QCOMPARE(queue.size(), 2);
}

void TestStandinTurns::longReadsOneOfAUserAtATimeInTurn()
{
    StandinLongReads reads(2);
    for (const auto &j : {job("a", 1), job("a", 2), job("a", 3), job("b", 4), job("c", 5)})
        reads.ask(j);
    std::deque<std::shared_ptr<StandinJob>> start;
    reads.take(&start);
    // Two at once, one of a user's: a, then b, while a's next waits behind c.
    QCOMPARE(named(start), (QStringList{"a:1", "b:4"}));
    QVERIFY(reads.holds("a"));
    start.clear();
    reads.finished("a");
    reads.take(&start);
    QCOMPARE(named(start), (QStringList{"c:5"}));
    start.clear();
    reads.finished("b");
    reads.take(&start);
    QCOMPARE(named(start), (QStringList{"a:2"}));
    QCOMPARE(reads.waiting(), 1);
    QCOMPARE(named(reads.yieldNewest("a")), QStringLiteral("a:3"));
}

void TestStandinTurns::floodOfGuessesLeavesAnUnguessedNameIn_data()
{
    QTest::addColumn<int>("guessers"); // attempts at invented names arriving each second
    QTest::newRow("sixty threads") << 60;
    QTest::newRow("six hundred") << 600;
}

// Guesses at invented names from 127.0.0.1, the address every local client shares, arrive every
// second for two minutes. The officer's attempt, whenever it comes, is never refused and its turn
// lies at most the ceiling ahead, so that with its check he is in within twice the ceiling. The
// flood stays paced: beyond the address's free attempts no guess is checked at once, each waits,
// and a name guessed past its own free attempts is refused as before.
void TestStandinTurns::floodOfGuessesLeavesAnUnguessedNameIn()
{
    QFETCH(int, guessers);
    const int nameFree = 5;
    const int addressFree = 20;
    const qint64 ceiling = 15;
    StandinThrottle throttle;
    throttle.configure(nameFree, addressFree, ceiling);
    const QString address = QStringLiteral("127.0.0.1");
    const qint64 start = 1000000;
    int atOnce = 0;
    int guesses = 0;
    QMultiMap<qint64, StandinThrottle::Ticket> waiting; // by turn
    for (qint64 now = start; now < start + 120; ++now) {
        // The checks whose turn has come fail.
        while (!waiting.isEmpty() && waiting.firstKey() <= now)
            throttle.checked(waiting.take(waiting.firstKey()), false, now);
        for (int i = 0; i < guessers; ++i) {
            const StandinThrottle::Ticket t =
                throttle.arrive(QStringLiteral("C001-nobody%1").arg(guesses++), address, now);
            QVERIFY(!t.refused);
            QVERIFY2(t.turn - now <= ceiling, qPrintable(QString::number(t.turn - now)));
            atOnce += t.turn == now ? 1 : 0;
            waiting.insert(t.turn, t);
        }
        if ((now - start) % 7 == 0) {
            const StandinThrottle::Ticket officer =
                throttle.arrive(QStringLiteral("C001-officer"), address, now);
            QVERIFY(!officer.refused);
            QVERIFY2(officer.turn - now <= ceiling, qPrintable(QString::number(officer.turn - now)));
            throttle.checked(officer, true, officer.turn);
        }
    }
    // Past the address's free attempts, and the few turns before its spacing reached the ceiling,
    // every guess waited.
    QVERIFY2(atOnce <= addressFree + 8, qPrintable(QString::number(atOnce)));
    // Guesses at one name all at once: a few are checked, a few wait their turns, the rest are
    // refused unchecked.
    const qint64 now = start + 120;
    int refused = 0;
    for (int i = 0; i < 20; ++i) {
        const StandinThrottle::Ticket t = throttle.arrive(QStringLiteral("C001-admin"), address, now);
        if (i < nameFree)
            QVERIFY(!t.refused);
        refused += t.refused ? 1 : 0;
    }
    QVERIFY2(refused >= 20 - nameFree - 5, qPrintable(QString::number(refused)));
}

QTEST_GUILESS_MAIN(TestStandinTurns)
#include "tst_standin_turns.moc"
