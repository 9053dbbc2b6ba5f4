#include "UpdateJournal.h"

#include "FileLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <csignal>
#include <unistd.h>

namespace {

const QLatin1String kIncomingSuffix(".yvupdate-new");
const QLatin1String kPreviousSuffix(".yvupdate-old");
// A journal lists the files of one version; anything far larger is not one of ours.
const qint64 kMaxJournalSize = 16 * 1024 * 1024;

UpdateJournal::StepHook &stepHook()
{
    static UpdateJournal::StepHook hook;
    return hook;
}
int g_step = 0;
bool g_stopped = false;

const char *phaseName(UpdateJournal::Phase phase)
{
    switch (phase) {
    case UpdateJournal::Copying:
        return "copying";
    case UpdateJournal::Replacing:
        return "replacing";
    case UpdateJournal::Committing:
        return "committing";
    }
    return "";
}

bool safeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)))
        return false;
    for (const QString &segment : name.split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

struct Journal
{
    UpdateJournal::Phase phase = UpdateJournal::Copying;
    QList<UpdateJournal::Entry> entries;
};

bool readJournal(const QString &path, Journal *journal)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxJournalSize)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    const QJsonObject root = document.object();
    const QString phase = root.value(QLatin1String("phase")).toString();
    if (phase == QLatin1String(phaseName(UpdateJournal::Copying)))
        journal->phase = UpdateJournal::Copying;
    else if (phase == QLatin1String(phaseName(UpdateJournal::Replacing)))
        journal->phase = UpdateJournal::Replacing;
    else if (phase == QLatin1String(phaseName(UpdateJournal::Committing)))
        journal->phase = UpdateJournal::Committing;
    else
        return false;
    const QJsonArray entries = root.value(QLatin1String("entries")).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject object = value.toObject();
        UpdateJournal::Entry entry;
        entry.name = object.value(QLatin1String("name")).toString();
        entry.sha256 = object.value(QLatin1String("sha256")).toString();
        entry.hadPrevious = object.value(QLatin1String("hadPrevious")).toBool();
        // A journal that names something outside the installation is not followed.
        if (!safeName(entry.name) || entry.sha256.isEmpty())
            return false;
        journal->entries.append(entry);
    }
    return true;
}

// The journal is followed before any library of ours is loaded, so it hashes with Qt alone.
QString fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool isNew(const QString &path, const UpdateJournal::Entry &entry)
{
    return QFileInfo(path).isFile() && fileSha256(path) == entry.sha256;
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// Step-guarded file operations: each is one step of the test seam.
bool removeFile(const QString &path)
{
    if (!exists(path))
        return true;
    return UpdateJournal::step() && QFile::remove(path);
}

// One atomic rename that replaces the target's name (QFile::rename refuses an existing target,
// which would leave a moment without the name).
bool renameFile(const QString &from, const QString &to)
{
    return UpdateJournal::step() &&
           ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Puts the new content of one entry in place; false when it is nowhere to be found.
bool finishEntry(const QString &root, const UpdateJournal::Entry &entry)
{
    const QString destination = root + QLatin1Char('/') + entry.name;
    const QString incoming = UpdateJournal::incomingPath(destination);
    if (isNew(destination, entry))
        return removeFile(incoming);
    if (!isNew(incoming, entry))
        return false;
    // The journal of an older install may not have made the second name yet.
    if (entry.hadPrevious && !exists(UpdateJournal::previousPath(destination)) && exists(destination) &&
        !UpdateJournal::keepPrevious(root, entry))
        return false;
    return UpdateJournal::putInPlace(root, entry);
}

bool undoEntry(const QString &root, const UpdateJournal::Entry &entry)
{
    const QString destination = root + QLatin1Char('/') + entry.name;
    const QString previous = UpdateJournal::previousPath(destination);
    bool ok = true;
    if (exists(previous)) {
        // One rename puts the old file back over the new one. When both names are still links of
        // the old file, the rename changes nothing and the second name simply goes.
        ok = renameFile(previous, destination) && removeFile(previous);
    } else if (!entry.hadPrevious && isNew(destination, entry)) {
        ok = removeFile(destination);
    }
    return ok && removeFile(UpdateJournal::incomingPath(destination));
}

bool removePrevious(const QString &root, const QList<UpdateJournal::Entry> &entries)
{
    for (const UpdateJournal::Entry &entry : entries) {
        if (!removeFile(UpdateJournal::previousPath(root + QLatin1Char('/') + entry.name)))
            return false;
    }
    return true;
}

// Everything else in the update folder is a leftover of an install: its stage folders, a journal
// copy cut short. Only the lock stays until it is let go.
bool removeLeftovers(const QString &folder, const QString &lockPath)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    bool any = false;
    for (const QFileInfo &entry : entries) {
        if (entry.absoluteFilePath() == QFileInfo(lockPath).absoluteFilePath())
            continue;
        any = true;
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
    return any;
}

} // namespace

UpdateJournal::UpdateJournal(const QString &installRoot)
    : m_root(QDir::cleanPath(installRoot))
{}

QString UpdateJournal::updateFolder(const QString &installRoot)
{
    return QDir::cleanPath(installRoot) + QStringLiteral("/data/tmp/update");
}

QString UpdateJournal::journalPath() const
{
    return updateFolder(m_root) + QStringLiteral("/install.journal");
}

QString UpdateJournal::lockPath() const
{
    return updateFolder(m_root) + QStringLiteral("/install.lock");
}

QString UpdateJournal::incomingPath(const QString &destination)
{
    return destination + kIncomingSuffix;
}

QString UpdateJournal::previousPath(const QString &destination)
{
    return destination + kPreviousSuffix;
}

bool UpdateJournal::write(Phase phase, const QList<Entry> &entries)
{
    if (!step())
        return false;
    QJsonArray list;
    for (const Entry &entry : entries)
        list.append(
            QJsonObject{{"name", entry.name}, {"sha256", entry.sha256}, {"hadPrevious", entry.hadPrevious}});
    const QByteArray text =
        QJsonDocument(QJsonObject{{"phase", QLatin1String(phaseName(phase))}, {"entries", list}}).toJson();
    if (!QDir().mkpath(updateFolder(m_root)))
        return false;
    QSaveFile file(journalPath());
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

bool UpdateJournal::remove()
{
    return removeFile(journalPath());
}

bool UpdateJournal::copyFile(const QString &from, const QString &to)
{
    if (!step())
        return false;
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = source.read(buffer, sizeof buffer);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (target.write(buffer, read) != read)
            return false;
    }
    // On disk before the journal says the copies are complete.
    return target.flush() && ::fsync(target.handle()) == 0;
}

bool UpdateJournal::keepPrevious(const QString &installRoot, const Entry &entry)
{
    const QString destination = QDir::cleanPath(installRoot) + QLatin1Char('/') + entry.name;
    const QString previous = previousPath(destination);
    if (!removeFile(previous) || !step())
        return false;
    if (::link(QFile::encodeName(destination).constData(), QFile::encodeName(previous).constData()) == 0)
        return true;
    // A file system without hard links: a copy with the same permission bits does as well.
    return copyFile(destination, previous) &&
           QFile::setPermissions(previous, QFile::permissions(destination));
}

bool UpdateJournal::putInPlace(const QString &installRoot, const Entry &entry)
{
    const QString destination = QDir::cleanPath(installRoot) + QLatin1Char('/') + entry.name;
    return renameFile(incomingPath(destination), destination);
}

bool UpdateJournal::dropCopies(const QString &installRoot, const QList<Entry> &entries)
{
    const QString root = QDir::cleanPath(installRoot);
    for (const Entry &entry : entries) {
        const QString destination = root + QLatin1Char('/') + entry.name;
        if (!removeFile(incomingPath(destination)) || !removeFile(previousPath(destination)))
            return false;
    }
    return true;
}

bool UpdateJournal::undo(const QString &installRoot, const QList<Entry> &entries)
{
    const QString root = QDir::cleanPath(installRoot);
    // Backwards, so the first file replaced is the last put back.
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (!undoEntry(root, entries.at(i)))
            return false;
    }
    return true;
}

bool UpdateJournal::dropPrevious(const QString &installRoot, const QList<Entry> &entries)
{
    return removePrevious(QDir::cleanPath(installRoot), entries);
}

UpdateJournal::Outcome UpdateJournal::recover(const QString &installRoot, QString *report)
{
    auto tell = [report](const QString &text) {
        if (report)
            *report = text;
    };
    UpdateJournal journal(installRoot);
    const QString root = journal.m_root;
    const QString folder = updateFolder(root);
    tell(QString());
    if (!QFileInfo(folder).isDir())
        return NoJournal;

    // Held through an open file: the lock of an updater or a start that was killed is let go by
    // the system, so it never stops a repair.
    FileLock lock(journal.lockPath());
    if (!lock.tryLock()) {
        tell(QStringLiteral("an update is being installed right now"));
        return Busy;
    }
    if (!QFileInfo::exists(journal.journalPath())) {
        // An updater that ended before installing (killed while downloading) left its stage.
        const bool any = removeLeftovers(folder, journal.lockPath());
        lock.unlock();
        QDir().rmdir(folder);
        if (!any)
            return NoJournal;
        tell(QStringLiteral("the files of an unfinished update were removed"));
        return CleanedUp;
    }

    Journal found;
    if (!readJournal(journal.journalPath(), &found)) {
        tell(QStringLiteral("the install journal %1 cannot be read").arg(journal.journalPath()));
        return Failed;
    }

    Outcome outcome = Finished;
    if (found.phase == Copying) {
        // Nothing was replaced yet: only the copies made so far go.
        if (!dropCopies(root, found.entries)) {
            tell(QStringLiteral("cannot remove the copies of an unfinished install"));
            return Failed;
        }
        outcome = CleanedUp;
    } else if (found.phase == Replacing) {
        bool finished = true;
        for (const Entry &entry : qAsConst(found.entries)) {
            if (!finishEntry(root, entry)) {
                finished = false;
                break;
            }
        }
        if (stopped())
            return Failed;
        if (finished) {
            if (!journal.write(Committing, found.entries)) {
                tell(QStringLiteral("cannot record the end of an unfinished install"));
                return Failed;
            }
        } else {
            if (!undo(root, found.entries)) {
                tell(QStringLiteral("cannot take back an unfinished install"));
                return Failed;
            }
            outcome = RolledBack;
        }
    }
    if (outcome == Finished && !removePrevious(root, found.entries)) {
        tell(QStringLiteral("cannot remove the replaced files of an install"));
        return Failed;
    }
    if (!journal.remove()) {
        tell(QStringLiteral("cannot remove the install journal %1").arg(journal.journalPath()));
        return Failed;
    }
    removeLeftovers(folder, journal.lockPath());
    lock.unlock();
    QDir().rmdir(folder);
    switch (outcome) {
    case CleanedUp:
        tell(QStringLiteral("an install that had not replaced any file was undone"));
        break;
    case Finished:
        tell(QStringLiteral("an interrupted install was finished (%1 files)").arg(found.entries.size()));
        break;
    default:
        tell(QStringLiteral("an interrupted install could not be finished; the previous files are back"));
        break;
    }
    return outcome;
}

void UpdateJournal::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
    resetSteps();
}

bool UpdateJournal::step()
{
    if (g_stopped)
        return false;
    ++g_step;
    static const int killAt = qEnvironmentVariableIntValue("YV_INSTALL_KILL_AT_STEP");
    if (killAt > 0 && g_step == killAt)
        ::raise(SIGKILL);
    if (stepHook() && !stepHook()(g_step))
        g_stopped = true;
    return !g_stopped;
}

bool UpdateJournal::stopped()
{
    return g_stopped;
}

void UpdateJournal::resetSteps()
{
    g_step = 0;
    g_stopped = false;
}
