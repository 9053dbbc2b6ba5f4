/*
 * Installs a version's files so that they can be taken back until they are committed.
 * beginVersion() takes the lock, stageFile() and stageContent() collect the files in a stage
 * folder, install() copies them beside their destinations and renames them into place, and
 * commit() or rollback() settles the result. m_placed lists the entries of an install not yet
 * settled, while the journal on disk records the phase it has reached. When UpdateJournal reports
 * a stop, the object is abandoned and leaves the disk as it stands for a later recovery.
 */
#include "UpdateInstaller.h"

#include "FileLock.h"
#include "UpdateSignature.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What a file the update adds may do: read by everyone like the files beside it, and run when it
// is a program. The bits of a download (whatever the umask made of them) never matter.
QFileDevice::Permissions addedFilePermissions(const QString &name)
{
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (name.startsWith(QLatin1String("bin/")))
        permissions |=
            QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return permissions;
}

// Splitting keeps empty parts, so "a//b" and "a/" are caught as well as "../a"; a name such as
// "a..b" passes, since only whole segments count.
bool hasUnsafeSegment(const QString &path)
{
    const QStringList segments = path.split(QLatin1Char('/'));
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return true;
    }
    return false;
}

bool hasForbiddenCharacter(const QString &text)
{
    // A null character would end the name early once it reaches the system as a C string.
    return text.contains(QLatin1Char('\\')) || text.contains(QChar(0));
}

} // namespace

UpdateInstaller::UpdateInstaller(const QString &installRoot, const QString &stageRoot)
    : m_installRoot(QDir::cleanPath(installRoot))
    , m_stageRoot(stageRoot)
    , m_journal(installRoot)
{}

UpdateInstaller::~UpdateInstaller()
{
    // An install that was never committed is undone here; an abandoned one is left to its journal.
    if (m_active && !m_abandoned)
        discardVersion();
}

bool UpdateInstaller::isSafeFileName(const QString &fileName)
{
    if (fileName.isEmpty() || hasForbiddenCharacter(fileName))
        return false;
    if (fileName.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(fileName))
        return false;
    return !hasUnsafeSegment(fileName);
}

bool UpdateInstaller::isSafeVersionName(const QString &version)
{
    // An empty version is allowed: its stage folder is then the stage root itself.
    return version.isEmpty() || isSafeFileName(version);
}

QString UpdateInstaller::fileMd5(const QString &path)
{
    QFile file(path);
    // The empty result of an unreadable file can match no checksum, as stageFile() refuses blank
    // ones beforehand.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool UpdateInstaller::beginVersion(const QString &version)
{
    // The version before is dropped, with its uncommitted files, even if the new name is then
    // refused.
    if (m_active)
        discardVersion();
    m_error.clear();
    if (!isSafeVersionName(version))
        return fail(tr("The version name \"%1\" is not acceptable.").arg(version));
    // A journal of an earlier install is followed first; writing over it would lose it.
    if (QFileInfo::exists(m_journal.journalPath())) {
        const UpdateJournal::Outcome outcome = UpdateJournal::recover(m_installRoot);
        if (outcome == UpdateJournal::Busy || outcome == UpdateJournal::Failed)
            return fail(tr("An earlier install is not finished; start the program again."));
    }
    // One updater at a time, and no start-up recovery while this one stages and installs.
    QDir().mkpath(UpdateJournal::updateFolder(m_installRoot));
    m_lock = std::make_unique<FileLock>(m_journal.lockPath());
    if (!m_lock->tryLock()) {
        m_lock.reset();
        return fail(tr("Another update is being installed."));
    }
    m_version = version;
    m_active = true;
    // Clears what an earlier run left under the same version. It needs m_version, which names the
    // folder, and the lock, so that no other updater's files are removed.
    removeStageFolder();
    return true;
}

bool UpdateInstaller::stageFile(const QString &savedPath, const QString &fileName, const QString &expectedMd5,
                                const QString &expectedSha256)
{
    if (!m_active)
        return fail(tr("No version is being updated."));

    // A refused download is deleted, so that it cannot be picked up again; fail() alone serves
    // where there is no file to delete.
    auto refuse = [&](const QString &message) {
        if (!savedPath.isEmpty())
            QFile::remove(savedPath);
        return fail(message);
    };

    if (!isSafeFileName(fileName))
        return refuse(tr("The file name \"%1\" is not acceptable.").arg(fileName));
    if (savedPath.isEmpty() || !QFileInfo(savedPath).isFile())
        return fail(tr("The file %1 was not downloaded.").arg(fileName));
    if (expectedMd5.trimmed().isEmpty() || expectedSha256.trimmed().isEmpty())
        return refuse(tr("The server gave no checksum for %1.").arg(fileName));
    if (fileMd5(savedPath).compare(expectedMd5.trimmed(), Qt::CaseInsensitive) != 0 ||
        UpdateSignature::fileSha256(savedPath).compare(expectedSha256.trimmed(), Qt::CaseInsensitive) != 0)
        return refuse(tr("The checksum of %1 does not match; the file is damaged.").arg(fileName));

    const QString target = stageFolder() + QLatin1Char('/') + fileName;
    const QFileInfo targetInfo(target);
    if (!QDir().mkpath(targetInfo.absolutePath()))
        return refuse(tr("Cannot create the folder %1.").arg(targetInfo.absolutePath()));
    // Neither QFile::rename nor QFile::copy overwrites, so a file staged earlier under this name
    // has to go first.
    if (targetInfo.exists() && !QFile::remove(target))
        return refuse(tr("Cannot remove the old staged file %1.").arg(target));
    if (!QFile::rename(savedPath, target)) {
        if (!QFile::copy(savedPath, target))
            return refuse(tr("Cannot stage %1.").arg(fileName));
        QFile::remove(savedPath);
    }
    // Staging a name again replaces its file and checksum but lists it once, so install() makes
    // one entry per name.
    if (!m_stagedNames.contains(fileName))
        m_stagedNames.append(fileName);
    m_stagedSha256.insert(fileName, expectedSha256.trimmed().toLower());
    return true;
}

// Stages bytes already in memory. There is no expected checksum to compare with; the one recorded
// is taken from the content itself.
bool UpdateInstaller::stageContent(const QString &fileName, const QByteArray &content)
{
    if (!m_active)
        return fail(tr("No version is being updated."));
    if (!isSafeFileName(fileName))
        return fail(tr("The file name \"%1\" is not acceptable.").arg(fileName));
    const QString target = stageFolder() + QLatin1Char('/') + fileName;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return fail(tr("Cannot stage %1.").arg(fileName));
    if (!m_stagedNames.contains(fileName))
        m_stagedNames.append(fileName);
    m_stagedSha256.insert(fileName, UpdateSignature::sha256(content));
    return true;
}

bool UpdateInstaller::install()
{
    // Nothing resets m_abandoned, so an abandoned object never installs again.
    if (m_abandoned)
        return false;
    if (!m_active)
        return fail(tr("No version is being updated."));
    m_placed.clear();

    // Everything is checked before the journal is written: a refused version touches nothing.
    QList<UpdateJournal::Entry> entries;
    for (const QString &name : qAsConst(m_stagedNames)) {
        const QString staged = stageFolder() + QLatin1Char('/') + name;
        const QFileInfo destination(m_installRoot + QLatin1Char('/') + name);
        if (!QFileInfo(staged).isFile())
            return fail(tr("The staged file %1 is missing.").arg(name));
        // Folders are not created in the installation: a file for a new folder refuses the whole
        // version.
        if (!QFileInfo(destination.absolutePath()).isDir())
            return fail(tr("The folder of %1 does not exist in the installation.").arg(name));
        if (destination.isDir())
            return fail(tr("%1 is a folder in the installation.").arg(name));
        // Leftovers of an install from before journals were kept must not be taken for ours.
        for (const QString &leftover : {UpdateJournal::incomingPath(destination.filePath()),
                                        UpdateJournal::previousPath(destination.filePath())}) {
            if (QFileInfo::exists(leftover) && !QFile::remove(leftover))
                return fail(tr("Cannot write %1.").arg(leftover));
        }
        UpdateJournal::Entry entry;
        entry.name = name;
        entry.sha256 = m_stagedSha256.value(name);
        // Noted while the old file is still untouched; it decides below whether permissions are
        // taken over and a previous copy is kept.
        entry.hadPrevious = destination.exists();
        entries.append(entry);
    }

    if (!m_journal.write(UpdateJournal::Copying, entries)) {
        if (UpdateJournal::stopped())
            return abandon();
        return fail(tr("Cannot write the install journal %1.").arg(m_journal.journalPath()));
    }
    // Set before the first copy, so that a failure at any file, even the first, lets the clean-up
    // cover all entries.
    m_placed = entries;

    // Copy everything next to its destination first, and give every file that goes a second name;
    // nothing is replaced before all of that exists.
    for (const UpdateJournal::Entry &entry : qAsConst(entries)) {
        const QString staged = stageFolder() + QLatin1Char('/') + entry.name;
        const QString destination = m_installRoot + QLatin1Char('/') + entry.name;
        const QString incoming = UpdateJournal::incomingPath(destination);
        QString problem;
        // The permissions are set on the copy, before the rename, so the final name never shows a
        // file with the wrong ones. A replaced file hands its own on.
        if (!UpdateJournal::copyFile(staged, incoming) ||
            !QFile::setPermissions(incoming, entry.hadPrevious ? QFile::permissions(destination)
                                                               : addedFilePermissions(entry.name)))
            problem = tr("Cannot copy %1 into the installation.").arg(entry.name);
        else if (entry.hadPrevious && !UpdateJournal::keepPrevious(m_installRoot, entry))
            problem = tr("Cannot keep the previous %1.").arg(entry.name);
        // Asked before the problem is looked at: after a stop no clean-up may run, since the
        // journal has to match what is on disk.
        if (UpdateJournal::stopped())
            return abandon();
        if (!problem.isEmpty()) {
            // No destination has been replaced in this phase, so dropping the copies is enough and
            // rollback() is not needed.
            dropCopies();
            return fail(problem);
        }
    }

    // From this entry on, names may already hold new files, so it must be written before the first
    // rename.
    if (!m_journal.write(UpdateJournal::Replacing, entries)) {
        if (UpdateJournal::stopped())
            return abandon();
        dropCopies();
        return fail(tr("Cannot write the install journal %1.").arg(m_journal.journalPath()));
    }
    // Each new file goes over its old name in one rename: no name is ever missing.
    for (const UpdateJournal::Entry &entry : qAsConst(entries)) {
        const bool ok = UpdateJournal::putInPlace(m_installRoot, entry);
        if (UpdateJournal::stopped())
            return abandon();
        if (!ok) {
            // Undoes the whole list, with the files this loop has not reached yet.
            rollback();
            return fail(tr("Cannot replace %1.").arg(m_installRoot + QLatin1Char('/') + entry.name));
        }
    }
    // The journal and the previous files stay until commit() or rollback().
    return true;
}

void UpdateInstaller::commit()
{
    if (m_abandoned || m_placed.isEmpty()) {
        if (!m_abandoned)
            discardVersion();
        return;
    }
    // Once the commit is journalled, the next start only finishes the clean-up.
    if (m_journal.write(UpdateJournal::Committing, m_placed) &&
        UpdateJournal::dropPrevious(m_installRoot, m_placed))
        m_journal.remove();
    if (UpdateJournal::stopped()) {
        abandon();
        return;
    }
    // Must be emptied before discardVersion(), which would otherwise roll back the files just
    // committed.
    m_placed.clear();
    discardVersion();
}

void UpdateInstaller::rollback()
{
    if (m_abandoned || m_placed.isEmpty())
        return;
    // The journal goes only when everything was undone; otherwise it stays, and the next
    // beginVersion() follows it first.
    if (UpdateJournal::undo(m_installRoot, m_placed))
        m_journal.remove();
    if (UpdateJournal::stopped()) {
        abandon();
        return;
    }
    // The version stays active and its stage folder is kept; only the installation is put back.
    m_placed.clear();
}

// The counterpart of rollback() for the copying phase, with the same rule: the journal is kept
// unless all copies are gone.
void UpdateInstaller::dropCopies()
{
    if (UpdateJournal::dropCopies(m_installRoot, m_placed))
        m_journal.remove();
    if (UpdateJournal::stopped()) {
        abandon();
        return;
    }
    m_placed.clear();
}

void UpdateInstaller::discardVersion()
{
    if (m_abandoned)
        return;
    // Goes first, while the lock is still held, because it changes the installation.
    if (!m_placed.isEmpty())
        rollback();
    m_lock.reset();
    removeStageFolder();
    m_stagedNames.clear();
    m_stagedSha256.clear();
    m_active = false;
}

QString UpdateInstaller::version() const
{
    return m_version;
}

QString UpdateInstaller::stageFolder() const
{
    // Joined without a separator, so the stage root has to bring its own: "/u/stage/" and "2.1"
    // give "/u/stage/2.1".
    return m_stageRoot + m_version;
}

QStringList UpdateInstaller::stagedFileNames() const
{
    return m_stagedNames;
}

QString UpdateInstaller::errorString() const
{
    return m_error;
}

bool UpdateInstaller::fail(const QString &message)
{
    m_error = message;
    return false;
}

// Touches neither the journal nor the copies, and lets the lock go so that a recovery can take it.
// Returns false, like fail(), for install() to pass on.
bool UpdateInstaller::abandon()
{
    m_abandoned = true;
    m_lock.reset();
    return fail(tr("The install was stopped."));
}

void UpdateInstaller::removeStageFolder()
{
    // With an empty root the stage folder would be a path relative to the working directory, and
    // that would be deleted with all it holds.
    if (m_stageRoot.isEmpty())
        return;
    QDir(stageFolder()).removeRecursively();
    // Its parents go too as far as they are empty, up to the common update folder.
    const QString limit = QFileInfo(m_stageRoot).absolutePath();
    QString folder = QFileInfo(stageFolder()).absolutePath();
    // rmdir refuses a folder that is not empty, which ends the climb. For "/u/stage/" and version
    // "a/b" it tries "/u/stage/a", then "/u/stage", the limit, and stops there; the limit itself
    // goes too when empty.
    while (folder.startsWith(limit) && QDir().rmdir(folder) && folder != limit)
        folder = QFileInfo(folder).absolutePath();
}
