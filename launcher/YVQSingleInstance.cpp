#include "YVQSingleInstance.h"

#include "FileLock.h"

#include <QDir>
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
    // Held through the open file, not judged by what the file says: a start killed between making
    // the file and writing its process number into it leaves an empty file, which a lock judged by
    // its content could never tell from a live one, and no client would start again.
    m_lock = std::make_unique<FileLock>(m_path);
    return m_lock->tryLock();
}
