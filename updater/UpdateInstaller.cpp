#include "UpdateInstaller.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QLatin1String kIncomingSuffix(".yvupdate-new");
const QLatin1String kPreviousSuffix(".yvupdate-old");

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
    return text.contains(QLatin1Char('\\')) || text.contains(QChar(0));
}

} // namespace

UpdateInstaller::UpdateInstaller(const QString &installRoot, const QString &stageRoot)
    : m_installRoot(QDir::cleanPath(installRoot))
    , m_stageRoot(stageRoot)
{}

UpdateInstaller::~UpdateInstaller()
{
    if (m_active)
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
    return version.isEmpty() || isSafeFileName(version);
}

QString UpdateInstaller::fileMd5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool UpdateInstaller::beginVersion(const QString &version)
{
    if (m_active)
        discardVersion();
    m_error.clear();
    if (!isSafeVersionName(version))
        return fail(tr("The version name \"%1\" is not acceptable.").arg(version));
    m_version = version;
    m_active = true;
    removeStageFolder();
    return true;
}

bool UpdateInstaller::stageFile(const QString &savedPath, const QString &fileName, const QString &expectedMd5)
{
    if (!m_active)
        return fail(tr("No version is being updated."));

    auto refuse = [&](const QString &message) {
        if (!savedPath.isEmpty())
            QFile::remove(savedPath);
        return fail(message);
    };

    if (!isSafeFileName(fileName))
        return refuse(tr("The file name \"%1\" is not acceptable.").arg(fileName));
    if (savedPath.isEmpty() || !QFileInfo(savedPath).isFile())
        return fail(tr("The file %1 was not downloaded.").arg(fileName));
    if (expectedMd5.trimmed().isEmpty())
        return refuse(tr("The server gave no checksum for %1.").arg(fileName));
    if (fileMd5(savedPath).compare(expectedMd5.trimmed(), Qt::CaseInsensitive) != 0)
        return refuse(tr("The checksum of %1 does not match; the file is damaged.").arg(fileName));

    const QString target = stageFolder() + QLatin1Char('/') + fileName;
    const QFileInfo targetInfo(target);
    if (!QDir().mkpath(targetInfo.absolutePath()))
        return refuse(tr("Cannot create the folder %1.").arg(targetInfo.absolutePath()));
    if (targetInfo.exists() && !QFile::remove(target))
        return refuse(tr("Cannot remove the old staged file %1.").arg(target));
    if (!QFile::rename(savedPath, target)) {
        if (!QFile::copy(savedPath, target))
            return refuse(tr("Cannot stage %1.").arg(fileName));
        QFile::remove(savedPath);
    }
    if (!m_stagedNames.contains(fileName))
        m_stagedNames.append(fileName);
    return true;
}

bool UpdateInstaller::install()
{
    if (!m_active)
        return fail(tr("No version is being updated."));
    m_placed.clear();

    // Copy everything next to its destination first; nothing is replaced before all copies exist.
    for (const QString &name : qAsConst(m_stagedNames)) {
        const QString staged = stageFolder() + QLatin1Char('/') + name;
        Placed placed;
        placed.destination = m_installRoot + QLatin1Char('/') + name;
        placed.incoming = placed.destination + kIncomingSuffix;
        placed.previous = placed.destination + kPreviousSuffix;
        const QFileInfo destination(placed.destination);
        placed.hadPrevious = destination.exists();

        QString problem;
        if (!QFileInfo(staged).isFile())
            problem = tr("The staged file %1 is missing.").arg(name);
        else if (!QFileInfo(destination.absolutePath()).isDir())
            problem = tr("The folder of %1 does not exist in the installation.").arg(name);
        else if (destination.isDir())
            problem = tr("%1 is a folder in the installation.").arg(name);
        else if (QFileInfo::exists(placed.incoming) && !QFile::remove(placed.incoming))
            problem = tr("Cannot write %1.").arg(placed.incoming);
        else if (!QFile::copy(staged, placed.incoming))
            problem = tr("Cannot copy %1 into the installation.").arg(name);
        if (!problem.isEmpty()) {
            removeIncoming();
            return fail(problem);
        }
        m_placed.append(placed);

        QFileDevice::Permissions permissions = QFile::permissions(staged);
        if (placed.hadPrevious)
            permissions = QFile::permissions(placed.destination);
        else if (name.startsWith(QLatin1String("bin/")))
            permissions |=
                QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QFile::setPermissions(placed.incoming, permissions);
    }

    for (Placed &placed : m_placed) {
        if (placed.hadPrevious) {
            if ((QFileInfo::exists(placed.previous) && !QFile::remove(placed.previous)) ||
                !QFile::rename(placed.destination, placed.previous)) {
                const QString message = tr("Cannot replace %1.").arg(placed.destination);
                rollback();
                return fail(message);
            }
            placed.movedAside = true;
        }
        if (!QFile::rename(placed.incoming, placed.destination)) {
            const QString message = tr("Cannot replace %1.").arg(placed.destination);
            rollback();
            return fail(message);
        }
        placed.replaced = true;
    }
    return true;
}

void UpdateInstaller::commit()
{
    for (const Placed &placed : qAsConst(m_placed)) {
        if (placed.hadPrevious)
            QFile::remove(placed.previous);
    }
    m_placed.clear();
    discardVersion();
}

void UpdateInstaller::rollback()
{
    for (int i = m_placed.size() - 1; i >= 0; --i) {
        const Placed &placed = m_placed.at(i);
        if (placed.replaced)
            QFile::remove(placed.destination);
        if (placed.movedAside)
            QFile::rename(placed.previous, placed.destination);
        QFile::remove(placed.incoming);
    }
    m_placed.clear();
}

void UpdateInstaller::discardVersion()
{
    if (!m_placed.isEmpty())
        rollback();
    removeStageFolder();
    m_stagedNames.clear();
    m_active = false;
}

QString UpdateInstaller::version() const
{
    return m_version;
}

QString UpdateInstaller::stageFolder() const
{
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

void UpdateInstaller::removeIncoming()
{
    for (const Placed &placed : qAsConst(m_placed))
        QFile::remove(placed.incoming);
    m_placed.clear();
}

void UpdateInstaller::removeStageFolder()
{
    if (m_stageRoot.isEmpty())
        return;
    QDir(stageFolder()).removeRecursively();
    // Its parents go too as far as they are empty, up to the common update folder.
    const QString limit = QFileInfo(m_stageRoot).absolutePath();
    QString folder = QFileInfo(stageFolder()).absolutePath();
    while (folder.startsWith(limit) && QDir().rmdir(folder) && folder != limit)
        folder = QFileInfo(folder).absolutePath();
}
