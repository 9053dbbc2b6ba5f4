#ifndef STANDINWORKERS_H
#define STANDINWORKERS_H

#include "StandinContext.h"
#include "StandinRights.h"
#include "StandinStore.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class StandinWorkerThread;

// What a worker brings to the requests it runs: its own connection to the store, the rights read
// through a connection outside the request's transaction (so that a grant taken away is seen while
// a long read runs), and the services pointing at both.
struct StandinPlace
{
    bool writes = false;
    StandinStore store;
    std::unique_ptr<StandinStore> rightsStore;
    std::unique_ptr<StandinRights> rights;
    StandinServices services;
};

// The threads every request's work runs on: some that only read, each with a connection of its own
// (they read at once, each the store as it was when its request began), and one that writes, the
// only connection that does. The server's thread hands each a task when it is free and hears back
// through the task itself; it never waits for them but to read the store for itself (runOnWriter).
class StandinWorkers
{
public:
    using Task = std::function<void(StandinPlace &)>;
    // Makes a worker's place on its thread: its connections and services. False with a reason.
    using MakePlace = std::function<bool(StandinPlace &, QString *error)>;

    StandinWorkers(int readers, MakePlace makePlace);
    // Lets the tasks under way finish, then ends the threads.
    ~StandinWorkers();
    StandinWorkers(const StandinWorkers &) = delete;
    StandinWorkers &operator=(const StandinWorkers &) = delete;

    // Starts the threads and waits for their places; false with the first reason one failed for.
    bool start(QString *error);

    int readers() const { return m_readers; }
    // The writer's number; the readers are 0 .. readers() - 1.
    int writer() const { return m_readers; }
    bool idle(int worker) const { return !m_busy.at(worker); }
    // Hands an idle worker its task; it is busy until done() is called for it.
    void run(int worker, Task task);
    void done(int worker) { m_busy[worker] = false; }

    // Runs the task on the writer between two of its requests and waits for it: the server's own
    // reads and writes of the store once it serves (tests' and tools' access).
    void runOnWriter(const Task &task);
    // Runs the task on the writer between two of its requests without waiting for it: the server's
    // own work that no answer waits for (the work of a new day).
    void runOnWriterLater(Task task);

private:
    int m_readers;
    MakePlace m_makePlace;
    std::vector<std::unique_ptr<StandinWorkerThread>> m_threads;
    std::vector<bool> m_busy;
};

#endif
