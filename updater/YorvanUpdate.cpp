/*
 * Runs the update as a chain of callbacks: currentPageChanged requests the version list, reply
 * passes each list to changeLogsArrived or changeFilesArrived, and startNextDownload and
 * downloadFinishedEvent alternate until installVersion. That step then asks for the next version's
 * files or ends the run. The heads of m_pendingChangeLogs and m_pendingChangeFiles are the version
 * and file being worked on. A refused list or a failed download goes to failUpdate, which discards
 * the version and closes the window. Parsed records live until destruction, because the pending
 * lists and hashes hold plain pointers to them.
 */
#include "YorvanUpdate.h"

#include "UpdateLauncher.h"
#include "UpdateSignature.h"

#include "ChangeFile.h"
#include "ChangeLog.h"
#include "YVQDataEngine.h"
#include "YVQDtoRtn.h"
#include "YVQInstallRoot.h"
#include "YVQMessageBox.h"
#include "YVQSignalObject.h"
#include "YVQTabWidget.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used twice: send gets them with the request, and reply compares the returned name with them to
// tell which list has arrived.
const QLatin1String kChangeLogList("changeLogList");
const QLatin1String kChangeFileList("changeFileList");
// Keys the signed lists add beside the records' own; readers that do not know them skip them.
const QLatin1String kSignature("signature");
const QLatin1String kNewSha256("newSHA256");

// Version numbers are decimal text; anything else counts as 0.
qlonglong versionNumber(const QString &text)
{
    // ok turns false for empty, non-decimal and overflowing text. " 12 " gives 12, while "1.2"
    // gives 0 and so is not picked as an update when the installed number is 0 or more.
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok, 10);
    return ok ? number : 0;
}

QString imagePath(const QString &name)
{
    return YVQInstallRoot::filePath(QStringLiteral("res/images/") + name);
}

} // namespace

YorvanUpdate::YorvanUpdate(const UpdateSettings &settings, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_settings(settings)
    , m_installer(YVQInstallRoot::path(), YVQInstallRoot::filePath(QStringLiteral("data/tmp/update/update")))
{
    setupUi();
    // The window is centred after setupUi has sized it. The screen's own x and y are added because
    // its geometry need not start at 0. A 400 by 300 window on a 1920 by 1080 screen at 0, 0 goes
    // to 760, 390.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
    }
    m_engine = YVQDataEngine::getYVQDataEngine();
}

YorvanUpdate::~YorvanUpdate()
{
    // Both signal objects are null if the user never left the confirm page. The list object is
    // normally given back after each reply, while the download object is held until here.
    releaseListObject();
    if (m_downloadSignalObject)
        m_engine->releaseSignalObject(m_downloadSignalObject);
    // m_records owns the records; the pending lists and the hashes just point to them.
    qDeleteAll(m_records);
}

int YorvanUpdate::currentPage() const
{
    return m_pages->currentIndex();
}

QString YorvanUpdate::statusText() const
{
    return m_statusLabel->text();
}

int YorvanUpdate::progressValue() const
{
    return m_progressBar->value();
}

int YorvanUpdate::progressMaximum() const
{
    return m_progressBar->maximum();
}

void YorvanUpdate::loadTranslator()
{
    const QString folder = YVQInstallRoot::filePath(QStringLiteral("data/translation/chn"));
    if (!QFileInfo(folder).isDir())
        return;
    // installTranslator does not take ownership, so the translator is static in order to outlive
    // this call.
    static QTranslator translator;
    if (translator.load(QStringLiteral("yorvanupdate_zh.qm"), folder))
        QCoreApplication::installTranslator(&translator);
}

void YorvanUpdate::setupUi()
{
    setWindowIcon(QIcon(imagePath(QStringLiteral("TivConfig.png"))));
    setWindowTitle(tr("Yorvan tiv system upgrade"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    m_pages = new YVQTabWidget(this);
    // The tabs must be added in the order of the Page enum, whose values are used as indexes. With
    // the tab bar hidden, the user cannot switch pages by hand.
    m_pages->addTab(createConfirmPage(), tr("Confirm Upgrade"));
    m_pages->addTab(createUpgradePage(), tr("Start Upgrade"));
    m_pages->hideTabBar();
    m_pages->setCurrentIndex(ConfirmPage);
    layout->addWidget(m_pages);
    resize(400, 300);
}

QWidget *YorvanUpdate::createConfirmPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    auto *intro = new QLabel(
        tr("The upgrade program helps you to move up a new version,please click the automatic upgrade button "
           "if you could connectthe internet, or please download the update files and then manually upgrade "
           "the program."),
        page);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *buttons = new QHBoxLayout;
    auto *upgrade = new QPushButton(tr("Automatic upgrade"), page);
    upgrade->setObjectName(QStringLiteral("automaticUpgradeButton"));
    auto *later = new QPushButton(tr("Next time upgrade"), page);
    later->setObjectName(QStringLiteral("nextTimeButton"));
    buttons->addWidget(upgrade);
    buttons->addWidget(later);
    layout->addLayout(buttons);

    connect(upgrade, &QPushButton::clicked, this, &YorvanUpdate::currentPageChanged);
    connect(later, &QPushButton::clicked, this, &YorvanUpdate::closeWindow);
    return page;
}

QWidget *YorvanUpdate::createUpgradePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);

    m_statusLabel = new QLabel(page);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    layout->addWidget(m_statusLabel);
    m_progressBar = new QProgressBar(page);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    layout->addWidget(m_progressBar);
    layout->addItem(new QSpacerItem(50, 50, QSizePolicy::Fixed, QSizePolicy::Fixed));

    // Returns just the icon, the part of the row that changes later. The lambda captures locals by
    // reference, so it must not be kept beyond this function.
    auto addRow = [&](const QString &text) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        auto *icon = new QLabel(page);
        setRowIcon(icon, QStringLiteral("waiting.png"));
        row->addWidget(icon);
        row->addWidget(new QLabel(text, page));
        row->addStretch();
        layout->addLayout(row);
        return icon;
    };
    m_loadIcon = addRow(tr("Load update files"));
    m_installIcon = addRow(tr("Update files"));

    auto *cancelRow = new QHBoxLayout;
    cancelRow->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"), page);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancelRow->addWidget(cancel);
    layout->addLayout(cancelRow);
    connect(cancel, &QPushButton::clicked, this, &YorvanUpdate::cancelUpgrade);
    return page;
}

void YorvanUpdate::setRowIcon(QLabel *label, const QString &imageName)
{
    label->setPixmap(QPixmap(imagePath(imageName)));
}

void YorvanUpdate::keyPressEvent(QKeyEvent *event)
{
    // Escape takes the same way out as the two buttons that decline or cancel, so the main program
    // is started here too.
    if (event->key() == Qt::Key_Escape)
        closeWindow();
}

void YorvanUpdate::currentPageChanged()
{
    // Lets the update start once. A second pass would overwrite the signal objects below without
    // releasing them and send the request again.
    if (m_pages->currentIndex() != ConfirmPage)
        return;
    m_pages->setCurrentIndex(UpgradePage);

    // The list object serves one request and is replaced for the next; the download object is
    // reused for all the files of all versions.
    m_listSignalObject = m_engine->getSignalObject();
    m_downloadSignalObject = m_engine->getSignalObject();
    connect(m_listSignalObject, &YVQSignalObject::notify, this, &YorvanUpdate::reply);
    connect(m_downloadSignalObject, &YVQSignalObject::notify, this, &YorvanUpdate::downloadFinishedEvent);
    if (!m_engine->send(m_listSignalObject, m_settings.updateUrl(), kChangeLogList, QMap<QString, QString>()))
        failUpdate(tr("Cannot ask the update server for the list of versions."), m_settings.updateUrl());
}

void YorvanUpdate::reply(YVQSignalObject *signalObject)
{
    // Ignores a notification from an object that is no longer the current list request. After
    // releaseListObject the member is null, so nothing matches until the next request.
    if (!signalObject || signalObject != m_listSignalObject)
        return;
    const QString key = signalObject->getReturnObjectString();
    if (key == kChangeLogList)
        changeLogsArrived(signalObject);
    else if (key == kChangeFileList)
        changeFilesArrived(signalObject);
}

QString YorvanUpdate::replyProblem(YVQSignalObject *signalObject)
{
    if (signalObject->getReplyStatus() != YVQSignalObject::StatusSuccess) {
        const YVQDtoRtn *rtn = signalObject->getRtn();
        // The text must not be empty, because takeList reads an empty string as success. A failure
        // without a message therefore gives its status number.
        return rtn->message().isEmpty() ? QString::number(signalObject->getReplyStatus()) : rtn->message();
    }
    if (QNetworkReply *reply = signalObject->getNetworkReply()) {
        if (reply->error() != QNetworkReply::NoError)
            return reply->errorString();
    }
    const QVariant data = signalObject->getReplyData();
    if (!data.isValid() || data.isNull())
        return tr("The reply holds no \"%1\".").arg(signalObject->getReturnObjectString());
    return QString();
}

QString YorvanUpdate::takeList(YVQSignalObject *signalObject, YVQDtoObject &prototype,
                               QList<YVQDtoObject *> *parsed, QVariantList *raw)
{
    QString problem = replyProblem(signalObject);
    // The data is copied out before releaseListObject gives the signal object back, so the callers
    // go on with parsed and raw alone.
    const QVariant data = signalObject->getReplyData();
    if (problem.isEmpty() && !prototype.parseList(data, parsed))
        problem = tr("parse failed.");
    // One record is made per element, in order, so the raw elements line up with the records.
    *raw = data.typeId() == QMetaType::QVariantList ? data.toList() : QVariantList{data};
    // The callers pair records and raw elements by index. With unequal counts a signature or
    // checksum could land on the wrong record, or the index could run past the end. A value that
    // is no list was wrapped above and counts as one element.
    if (problem.isEmpty() && raw->size() != parsed->size())
        problem = tr("parse failed.");
    // Done on failure too, so that records from a partly read list are still freed by the
    // destructor.
    m_records.append(*parsed);
    releaseListObject();
    return problem;
}

void YorvanUpdate::changeLogsArrived(YVQSignalObject *signalObject)
{
    QList<YVQDtoObject *> parsed;
    QVariantList raw;
    ChangeLog prototype(nullptr);
    const QString problem = takeList(signalObject, prototype, &parsed, &raw);
    if (!problem.isEmpty()) {
        failUpdate(tr("Cannot read the list of versions from the update server."), problem);
        return;
    }

    // Without a known installed version there is nothing to compare the list with, so the run ends
    // before a version is picked.
    if (m_settings.isVersionUnknown()) {
        YVQMessageBox::critical(this, tr("Error"),
                                tr("Failed to get current version.\r\nYour application should be currupted, "
                                   "please re-install program."));
        closeWindow();
        return;
    }

    // Every version newer than the installed one is applied, oldest first, so the installation ends
    // at the newest version whatever order the server lists them in.
    m_installedNumber = versionNumber(m_settings.versionId());
    bool anyListed = false;
    qlonglong newestListed = 0;
    m_pendingChangeLogs.clear();
    for (int i = 0; i < parsed.size(); ++i) {
        // The cast relies on takeList having been given a ChangeLog prototype.
        auto *log = static_cast<ChangeLog *>(parsed.at(i));
        // A missing signature is stored as an empty string and is not an error yet. checkSignature
        // refuses it when that version's turn comes, so an unsigned entry that is not newer does
        // no harm.
        m_signatures.insert(log, raw.at(i).toMap().value(kSignature).toString());
        const qlonglong number = versionNumber(log->getVersionId());
        // The first entry sets the maximum, whatever its sign. anyListed also tells an empty list
        // from one with nothing newer.
        newestListed = anyListed ? qMax(newestListed, number) : number;
        anyListed = true;
        if (number > m_installedNumber)
            m_pendingChangeLogs.append(log);
    }
    // With 5 installed and 7, 4, 6 listed, the loop keeps 7, 6 and this makes it 6, 7. Entries
    // with equal numbers stay in the server's order.
    std::stable_sort(m_pendingChangeLogs.begin(), m_pendingChangeLogs.end(), [](ChangeLog *a, ChangeLog *b) {
        return versionNumber(a->getVersionId()) < versionNumber(b->getVersionId());
    });

    if (m_pendingChangeLogs.isEmpty()) {
        // With 5 installed, a list of 3, 5 reports that the newest version is in place, and a list
        // of 3, 4 gives the warning below. An empty list closes the window without a message.
        if (anyListed && newestListed == m_installedNumber) {
            const QString text = tr("The version has been the newest version.");
            YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok,
                                QMessageBox::Ok);
        } else if (anyListed) {
            // A server that offers only older versions is never followed back.
            YVQMessageBox::warning(this, tr("Warning"),
                                   tr("The update server offers no version newer than the installed version "
                                      "%1; an older version is never installed over a newer one.")
                                       .arg(m_settings.versionId()));
        }
        closeWindow();
        return;
    }
    requestChangeFiles(m_pendingChangeLogs.first());
}

void YorvanUpdate::requestChangeFiles(ChangeLog *log)
{
    qDebug() << "new version found: " << log->getVersion();
    // Must come before the downloads, whose files are staged into the version begun here.
    if (!m_installer.beginVersion(log->getVersion())) {
        failUpdate(m_installer.errorString());
        return;
    }
    // When several versions are applied in one run, the previous one has left its own icons on
    // both rows.
    setRowIcon(m_loadIcon, QStringLiteral("waiting.png"));
    setRowIcon(m_installIcon, QStringLiteral("waiting.png"));
    // takeList has released the previous list object and cut its connection, so each request needs
    // a new object and a new connect.
    m_listSignalObject = m_engine->getSignalObject();
    connect(m_listSignalObject, &YVQSignalObject::notify, this, &YorvanUpdate::reply);
    if (!m_engine->send(m_listSignalObject, log->getUpdateProfile(), kChangeFileList,
                        QMap<QString, QString>()))
        failUpdate(tr("Cannot ask the update server for the files of version %1.").arg(log->getVersion()),
                   log->getUpdateProfile());
}

void YorvanUpdate::changeFilesArrived(YVQSignalObject *signalObject)
{
    QList<YVQDtoObject *> parsed;
    QVariantList raw;
    ChangeFile prototype(nullptr);
    const QString problem = takeList(signalObject, prototype, &parsed, &raw);
    if (!problem.isEmpty()) {
        failUpdate(tr("parse failed."), problem);
        return;
    }

    // The head is the version whose files were requested; it stays there until installVersion has
    // committed it.
    ChangeLog *log = m_pendingChangeLogs.first();
    const QString version = log->getVersion();
    if (parsed.isEmpty()) {
        failUpdate(tr("The update server lists no files for version %1.").arg(version));
        return;
    }
    // Every name and the signature are checked before the first download, so a bad list changes
    // nothing.
    m_pendingChangeFiles.clear();
    QSet<QString> names;
    for (int i = 0; i < parsed.size(); ++i) {
        auto *file = static_cast<ChangeFile *>(parsed.at(i));
        if (!UpdateInstaller::isSafeFileName(file->getFileName())) {
            failUpdate(tr("The update server lists a file name that is not acceptable: \"%1\".")
                           .arg(file->getFileName()));
            return;
        }
        // A repeated name would stage two files for one target, and the signed text has no fixed
        // order for equal names.
        if (names.contains(file->getFileName())) {
            failUpdate(tr("The update server lists the file %1 twice.").arg(file->getFileName()));
            return;
        }
        names.insert(file->getFileName());
        // The same value is used twice: checkSignature puts it into the signed text, and
        // downloadFinishedEvent hands it to stageFile. The download is thus held to the checksum
        // that was signed.
        m_sha256.insert(file, raw.at(i).toMap().value(kNewSha256).toString());
        m_pendingChangeFiles.append(file);
    }
    const QString refused = checkSignature(log, m_pendingChangeFiles);
    if (!refused.isEmpty()) {
        // Leaves no refused file behind, as downloadFinishedEvent does nothing when this list is
        // empty.
        m_pendingChangeFiles.clear();
        failUpdate(refused);
        return;
    }
    startNextDownload();
}

QString YorvanUpdate::checkSignature(ChangeLog *log, const QList<ChangeFile *> &files) const
{
    const QString version = log->getVersion();
    // A missing key stops the update and does not skip the check. The three refusals have separate
    // texts so that the user learns which one applies.
    if (m_settings.updatePublicKey().isEmpty())
        return tr("This installation has no key to check updates with, so version %1 cannot be trusted. "
                  "Please install the new version by hand.")
            .arg(version);
    const QString signature = m_signatures.value(log);
    if (signature.isEmpty())
        return tr("The update server's list of version %1 is not signed; it was refused.").arg(version);
    QList<UpdateSignature::SignedFile> signedFiles;
    // Of each file, the name and both checksums are signed. The download path is not, so the
    // publisher can move a file without signing the list again.
    for (ChangeFile *file : files)
        signedFiles.append({file->getFileName(), file->getNewMD5(), m_sha256.value(file)});
    const QByteArray message = UpdateSignature::message(log->getVersionId(), version, signedFiles);
    if (!UpdateSignature::verify(m_settings.updatePublicKey(), message, signature))
        return tr("The signature of the update server's list of version %1 is not valid; it was refused.")
            .arg(version);
    return QString();
}

void YorvanUpdate::startNextDownload()
{
    // The list must not be empty here. The file stays at the head until downloadFinishedEvent
    // takes it off.
    ChangeFile *file = m_pendingChangeFiles.first();
    const QString fileName = file->getFileName();
    // Shows the last part of the name: "bin/a.dll" becomes "a.dll". Without a slash lastIndexOf
    // gives -1, so mid starts at 0 and keeps the whole name.
    m_progress.startFile(fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1));
    if (!startDownload(QUrl(file->getDownLoadPath())))
        failUpdate(tr("Cannot download %1.").arg(fileName), file->getDownLoadPath());
}

bool YorvanUpdate::startDownload(const QUrl &url)
{
    qDebug() << "start Downloading " << url;
    // A failed download leaves the reply data alone; start from nothing so no stale path is taken.
    m_downloadSignalObject->setReplyData(QString());
    QNetworkReply *reply = m_engine->download(m_downloadSignalObject, url);
    if (!reply)
        return false;
    // Set once the request exists; downloadFinishedEvent ignores notifications while this is
    // false.
    m_downloading = true;
    setRowIcon(m_loadIcon, QStringLiteral("updating.png"));
    // Progress comes from the network reply and not from the signal object, so it is connected
    // again for each download.
    connect(reply, &QNetworkReply::downloadProgress, this, &YorvanUpdate::downloadProgressEvent);
    return true;
}

void YorvanUpdate::downloadProgressEvent(qint64 bytesReceived, qint64 bytesTotal)
{
    if (!m_downloadSignalObject || !m_downloadSignalObject->getNetworkReply()) {
        qDebug() << "!pReply";
        return;
    }
    const int percent = DownloadProgress::percent(bytesReceived, bytesTotal);
    if (percent < 0) {
        // Unknown size: a busy bar.
        m_progressBar->setRange(0, 0);
    } else {
        // An earlier report of unknown size may have left the range at 0 to 0, so it is restored
        // before the value is set.
        m_progressBar->setRange(0, 100);
        m_progressBar->setValue(percent);
    }
    qDebug("%10lld / %10lld", static_cast<long long>(bytesReceived), static_cast<long long>(bytesTotal));
    // The bar has already moved by now; the label changes just when report returns true.
    if (!m_progress.report(bytesReceived, bytesTotal))
        return;
    m_statusLabel->setText(m_progress.text());
    qDebug() << m_progress.displayName();
}

void YorvanUpdate::downloadFinishedEvent()
{
    // failUpdate and closeWindow clear m_downloading, so a download that ends after either of them
    // is ignored here.
    if (!m_downloading || m_pendingChangeFiles.isEmpty())
        return;
    // Cleared before the result is handled, so a repeated notification for this file cannot take
    // the next one off the list. startDownload sets it again.
    m_downloading = false;
    ChangeFile *file = m_pendingChangeFiles.takeFirst();
    qDebug() << "Download finished " << file->getDownLoadPath();

    QString problem;
    if (m_downloadSignalObject->getReplyStatus() != YVQSignalObject::StatusSuccess) {
        const YVQDtoRtn *rtn = m_downloadSignalObject->getRtn();
        problem = rtn->message().isEmpty() ? rtn->errorCode() : rtn->message();
    }
    // startDownload emptied the reply data, so an empty path means that this download saved
    // nothing, even if the status and the return texts gave no reason.
    const QString savedPath = m_downloadSignalObject->getReplyData().toString();
    if (problem.isEmpty() && savedPath.isEmpty())
        problem = tr("Nothing was saved.");
    if (!problem.isEmpty()) {
        failUpdate(tr("The download of %1 failed.").arg(file->getFileName()), problem);
        return;
    }
    if (!m_installer.stageFile(savedPath, file->getFileName(), file->getNewMD5(), m_sha256.value(file))) {
        failUpdate(m_installer.errorString());
        return;
    }
    // installVersion is reached once this list is empty, that is, after each file of the version
    // has been staged. One failure before that ends the whole run.
    if (!m_pendingChangeFiles.isEmpty()) {
        startNextDownload();
        return;
    }
    // A last file of unknown size leaves a busy bar with the range 0 to 0, in which the value 100
    // would not fit.
    if (m_progressBar->maximum() == 0)
        m_progressBar->setRange(0, 100);
    m_progressBar->setValue(100);
    installVersion();
}

void YorvanUpdate::installVersion()
{
    ChangeLog *log = m_pendingChangeLogs.first();
    setRowIcon(m_installIcon, QStringLiteral("updating.png"));
    // The list was signed with its version number, so this is the version that goes in.
    const qlonglong number = versionNumber(log->getVersionId());
    // m_installedNumber rises with each commit, so this is more than a repeat of the filter in
    // changeLogsArrived. If the server lists number 6 twice, both pass that filter; the first is
    // installed and the second is refused here.
    if (number <= m_installedNumber) {
        failUpdate(
            tr("Version %1 is not newer than the installed version; it was refused.").arg(log->getVersion()));
        return;
    }
    // The settings naming the new version go in with its files, in the same journalled install, so
    // files and settings always agree.
    const QString settingsName = QDir(m_installer.installRoot()).relativeFilePath(m_settings.path());
    const QByteArray settings = m_settings.content(log->getVersionId(), log->getVersion());
    // Empty content counts as a failure, so an empty settings file is not staged over the current
    // one.
    if (settings.isEmpty() || !m_installer.stageContent(settingsName, settings)) {
        failUpdate(tr("Cannot write the settings file %1.").arg(m_settings.path()));
        return;
    }
    if (!m_installer.install()) {
        // An abandoned install returns without failUpdate, so neither discardVersion nor the start
        // of the main program follows from this path. The same test is made after commit.
        if (m_installer.isAbandoned())
            return;
        failUpdate(m_installer.errorString());
        return;
    }
    m_installer.commit();
    if (m_installer.isAbandoned())
        return;
    // Changed after the commit only, so that until then a failure still names this version and
    // compares with the old number.
    m_installedNumber = number;
    m_pendingChangeLogs.removeFirst();
    setRowIcon(m_installIcon, QStringLiteral("finishUpdate.png"));

    // Each version is completed before the next is requested. With 5 installed and 6, 7 pending, a
    // failure in 7 leaves the installation at 6.
    if (!m_pendingChangeLogs.isEmpty()) {
        requestChangeFiles(m_pendingChangeLogs.first());
        return;
    }
    setRowIcon(m_loadIcon, QStringLiteral("finishUpdate.png"));
    YVQMessageBox::information(this, tr("Information"), tr("Success to update latest version."));
    closeWindow();
}

void YorvanUpdate::failUpdate(const QString &message, const QString &detail)
{
    // Comes first because the message box below runs its own event loop, in which a download could
    // still report its end.
    m_downloading = false;
    QString text = tr("The update was stopped.") + QLatin1Char('\n') + message;
    // Without a pending version, as when the version list itself could not be read, there is none
    // to name and this sentence is left out.
    if (!m_pendingChangeLogs.isEmpty())
        text += QLatin1Char('\n') + tr("Version %1 was not installed; its files were left as they were.")
                                        .arg(m_pendingChangeLogs.first()->getVersion());
    // Done before the box opens, so the discarding does not wait for the user to answer.
    m_installer.discardVersion();
    if (detail.isEmpty())
        YVQMessageBox::critical(this, tr("Error"), text);
    else
        YVQMessageBox::show(this, tr("Error"), text, detail, QMessageBox::Critical, QMessageBox::Ok,
                            QMessageBox::Ok);
    closeWindow();
}

void YorvanUpdate::releaseListObject()
{
    if (!m_listSignalObject)
        return;
    // Cuts the connection before the object goes back to the engine, so a late notification from
    // it cannot reach this window. The null set below makes a second call do nothing.
    disconnect(m_listSignalObject, nullptr, this, nullptr);
    m_engine->releaseSignalObject(m_listSignalObject);
    m_listSignalObject = nullptr;
}

void YorvanUpdate::closeWindow()
{
    // The message box below runs an event loop, so a second close request could arrive meanwhile.
    // The flag keeps the main program from being started twice and finished from being emitted
    // twice.
    if (m_closing)
        return;
    m_closing = true;
    m_downloading = false;
    // Runs on each way through here: with no version begun, after a commit, and again after
    // failUpdate. discardVersion must therefore accept being called with nothing to discard.
    m_installer.discardVersion();
    // A failed start is reported, but the updater still emits finished and closes.
    if (!UpdateLauncher::startMainProgram())
        YVQMessageBox::critical(this, QStringLiteral("Error"),
                                QStringLiteral("failed to start ") + UpdateLauncher::mainProgramPath());
    emit finished();
    close();
}

void YorvanUpdate::cancelUpgrade()
{
    // During a download this clears m_downloading through closeWindow, so the result of the
    // running transfer is ignored.
    closeWindow();
}
