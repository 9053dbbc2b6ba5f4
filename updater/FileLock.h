#ifndef FILELOCK_H
#define FILELOCK_H

#include <QString>

// A lock held through an open file (flock): the system lets it go when its process ends, however
// it ends, so a lock file that a killed process left behind is never taken for a live one and
// never has to be judged stale. Only a lock that a running process holds refuses.
class FileLock
{
public:
    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // False when a running process holds the lock, or the lock file cannot be opened.
    bool tryLock();
    // Removes the lock file and lets the lock go.
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

#endif
