#include "YVQSingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

YVQSingleInstance::YVQSingleInstance()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_path = QDir(folder).filePath(QStringLiteral("mutex_yorvan_pms__.lock"));
}

YVQSingleInstance::~YVQSingleInstance() = default;

QString YVQSingleInstance::lockFilePath() const
{
    return m_path;
}

bool YVQSingleInstance::tryLock()
{
    m_lock = std::make_unique<QLockFile>(m_path);
    // The lock is never stale while its process lives (a running client may hold it for days);
    // the lock of a process that died is taken over.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}
