#ifndef STANDINPIPELINE_H
#define STANDINPIPELINE_H

#include "StandinContext.h"
#include "StandinHttp.h"
#include "StandinQueue.h"
#include "StandinWorkers.h"

#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

class StandinCheckpointer;
class StandinDocuments;
class StandinLongReads;
class StandinTransfers;
struct StandinJob;

// The path of every request, in its order. On the server's thread: it is read (StandinHttp), its
// route found, its session looked up and its place in the queue taken. On a worker: its rights
// checked and its work done on the worker's own connection to the store, within one transaction
// (reads in parallel, each seeing the store as it was when it began; writes one at a time), and its
// answer made. On the server's thread again: the answer sent. The server's thread never touches
// the store once it serves; it only reads requests, chooses whose turn it is and writes answers.
//
// Some requests take more than one turn: a log-in's password is checked on threads of its own
// between its two turns; a long list waits for its turn and room among the long reads, and is then
// read whole on a reader; a long delete is written a slice at a time, each slice a turn of the
// writer; a report's document is made on the documents' threads once its rows are read; a
// download's file is looked up on a reader and sent within the shares of downloads.
class StandinPipeline : public QObject
{
public:
    struct Setup
    {
        // The server's own services; each worker gets a copy pointing at its own connections.
        StandinServices services;
        // The store opened at start: the workers' connections share its declarations.
        StandinStore *store = nullptr;
        // Gives a writing connection what it keeps (the rows no remove takes).
        std::function<void(StandinStore &, StandinServices &)> keepRows;
    };

    StandinPipeline(const Setup &setup, QObject *parent);
    ~StandinPipeline() override;

    // Starts the workers, then allows the store no more calls from this thread.
    bool start(QString *error);
    void setHttp(StandinHttp *http);

    // The handler of every request StandinHttp reads.
    void take(const StandinRequest &request, const StandinHttp::Respond &respond);
    // What a request may send, judged from its head.
    StandinHttp::BodyPolicy bodyPolicy(const StandinRequest &head, qint64 length);
    // One of the share's requests waiting for their turn gives its place to a newcomer.
    bool giveWay(const QString &share);

    // Runs the task on the writer, between two requests, within a transaction, and waits for it:
    // the server's own use of the store once it serves. Whether what it wrote was stored (logged
    // when not).
    bool onWriter(const StandinWorkers::Task &task);
    // The same without waiting for it: the thread asking goes on at once, and `notStored` is called
    // on it later when what the task wrote could not be stored.
    void onWriterLater(StandinWorkers::Task task, std::function<void()> notStored = {});
    bool serving() const { return m_workers != nullptr; }
    // Requests whose slow part waits for its turn (paced log-ins).
    int waitingRequests() const { return int(m_paced.size()); }

private:
    using Job = std::shared_ptr<StandinJob>;

    // On the server's thread, in the order a request meets them.
    void takeDownload(const StandinRequest &request, const StandinHttp::Respond &respond);
    void takePage(const StandinRequest &request, const StandinRoute &route,
                  const StandinHttp::Respond &respond);
    std::optional<StandinResponse> refusedPost(const StandinRequest &request, const StandinRoute **route);
    Job makeJob(const StandinRequest &request, const StandinRoute &route,
                const StandinHttp::Respond &respond);
    void enqueue(const Job &job);
    void dispatch();
    bool stillWanted(const Job &job);
    bool refusedAtTurn(const Job &job);
    void runOn(int worker, const Job &job);

    // On the worker, within its transaction.
    void work(StandinJob &job, StandinPlace &place);
    void runRoute(StandinJob &job);
    void runPage(StandinJob &job);
    void findFile(StandinJob &job);
    void finishBackground(StandinJob &job);
    void readSlice(StandinJob &job);
    StandinResult listResult(StandinContext &ctx);
    QByteArray listEnd(StandinJob &job, const StandinResult &result);
    void writeSlice(StandinJob &job);
    void undoSlice(StandinJob &job);
    void notStored(StandinJob &job, const QString &reason);
    StandinResult run(StandinContext &ctx);
    bool rightsRefused(StandinJob &job);
    void answer(StandinJob &job, const StandinResult &result);
    void makeAnswer(StandinJob &job);
    void publishStoredBytes(StandinPlace &place);

    // On the server's thread once the worker is done.
    void finished(const Job &job, int worker);
    void deliver(const Job &job);
    void background(const Job &job);
    void startDueWork();
    void startLongReads();
    void sendPiece(const Job &job);
    void endStream(const Job &job);
    // What long lists held, freed as they end (their slices, their connections' buffers), is given
    // back to the system a moment after they end.
    void trimSoon();
    void makeDocument(const Job &job);
    void emptyLogWhenIdle();
    bool restartLog();
    void sendDownload(const Job &job);

    Setup m_setup;
    const YVStandinSettings &m_settings;
    StandinHttp *m_http = nullptr;
    std::unique_ptr<StandinCheckpointer> m_checkpointer;
    std::unique_ptr<StandinWorkers> m_workers;
    StandinQueue m_queue;
    std::unique_ptr<StandinLongReads> m_longReads;
    std::deque<Job> m_longReady;        // long reads' slices whose turn is given, for the next readers
    QHash<StandinJob *, Job> m_streams; // long lists whose answers are under way
    QSet<QString> m_longRoutes;         // "group/service" of the routes that answered a long list
    std::unique_ptr<StandinDocuments> m_documents;
    std::unique_ptr<StandinTransfers> m_transfers;
    QThreadPool m_hashing;
    std::deque<Job> m_paced; // log-ins waiting for their turn to be checked
    QTimer m_pacedTimer;
    QTimer m_idleTimer; // started whenever a worker is done: the server has been idle since
    // The write-ahead log past the size at which it should begin again (restartLog): the readers are
    // held while Wanted, until those under way are done, and while the writer has it begin again.
    enum class LogRestart { None, Wanted, Running };
    LogRestart m_logRestart = LogRestart::None;
    qint64 m_logRestartAbove = 0;
    qint64 m_logBytes = 0; // as the writer's last turn left it
    QTimer m_trimTimer; // started when a long list ends
    quint64 m_order = 0;
    quint64 m_storedBytesChanges = ~quint64(0); // the writer's: when it last counted them
};

#endif
