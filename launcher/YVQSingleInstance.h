#ifndef YVQSINGLEINSTANCE_H
#define YVQSINGLEINSTANCE_H

#include <QString>
#include <memory>

class FileLock;

// Only one client runs per user session: a lock file named after "mutex_yorvan_pms__" in the
// runtime folder, held (flock) as long as the process lives and released by the system when it
// dies, however it dies.
class YVQSingleInstance
{
public:
    YVQSingleInstance();
    ~YVQSingleInstance();

    // False when another running instance holds the lock.
    bool tryLock();
    QString lockFilePath() const;

private:
    QString m_path;
    std::unique_ptr<FileLock> m_lock;
};

#endif
