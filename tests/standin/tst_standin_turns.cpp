// Whose turn it is, on the rules alone: the next request is the oldest of the user holding the
// fewest workers, a log-in's work goes first, no user holds every reader, and a newcomer takes the
// place of the newest waiting request of a user (never a log-in's, nor one whose work has begun).
// Long reads: one of a user's at a time, users in turn, each with room reserved; when the room is
// taken a user holding less takes it from the user holding the most, whose oldest unsent answer
// goes, and a read that finds none is refused.
#include "StandinJob.h"
#include "StandinLongReads.h"
#include "StandinQueue.h"

#include <QtTest>

namespace {

const StandinRoute kRoute;

std::shared_ptr<StandinJob> job(const QString &user, quint64 order, bool writes = false, bool login = false)
{
    auto j =
        std::make_shared<StandinJob>(StandinRequest(), kRoute, StandinServices(), StandinHttp::Respond());
    j->user = user;
    j->order = order;
    j->writes = writes;
    j->login = login;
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
    void nextIsTheOldestOfWhoHoldsFewest_data();
    void nextIsTheOldestOfWhoHoldsFewest();
    void noUserHoldsEveryReader();
    void newestWaitingGivesWay();
    void longReadsOneOfAUserAtATimeInTurn();
};

void TestStandinTurns::nextIsTheOldestOfWhoHoldsFewest_data()
{
    QTest::addColumn<QStringList>("waiting"); // "user:order[:w][:l]" (writes, log-in)
    QTest::addColumn<QStringList>("running"); // users holding a worker
    QTest::addColumn<bool>("writes");         // taken for the writer
    QTest::addColumn<QString>("next");
    QTest::newRow("the oldest of equals")
        << QStringList{"a:2", "b:1", "a:3"} << QStringList() << false << "b:1";
    QTest::newRow("who holds fewer goes first")
        << QStringList{"a:1", "a:2", "b:3"} << QStringList{"a"} << false << "b:3";
    QTest::newRow("workers of both kinds count")
        << QStringList{"a:1", "b:2"} << QStringList{"a:w"} << false << "b:2";
    QTest::newRow("a log-in before every write")
        << QStringList{"a:1:w", "@127.0.0.1:5:w:l", "b:2:w"} << QStringList() << true << "@127.0.0.1:5";
    QTest::newRow("a log-in however much its address holds")
        << QStringList{"a:1:w", "@127.0.0.1:5:w:l"} << QStringList{"@127.0.0.1", "@127.0.0.1"} << true
        << "@127.0.0.1:5";
    QTest::newRow("reads and writes wait apart")
        << QStringList{"a:1:w", "b:2"} << QStringList() << true << "a:1";
    QTest::newRow("none waiting") << QStringList{"a:1:w"} << QStringList() << false << "none";
}

void TestStandinTurns::nextIsTheOldestOfWhoHoldsFewest()
{
    QFETCH(QStringList, waiting);
    QFETCH(QStringList, running);
    QFETCH(bool, writes);
    QFETCH(QString, next);
    StandinQueue queue(3);
    for (const QString &w : waiting) {
        const QStringList p = w.split(QLatin1Char(':'));
        queue.push(job(p[0], p[1].toULongLong(), p.contains("w"), p.contains("l")));
    }
    for (const QString &r : running)
        queue.started(r.section(QLatin1Char(':'), 0, 0), r.endsWith(QLatin1String(":w")));
    QCOMPARE(named(queue.take(writes)), next);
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

QTEST_GUILESS_MAIN(TestStandinTurns)
#include "tst_standin_turns.moc"
