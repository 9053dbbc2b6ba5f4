/*
 * Lists an employee's contracts, fetches their attachments and supplies the dialog that adds or
 * edits a contract. Both classes are described by families that are also joined to the registry;
 * the hand-written part is the download. That runs in two steps: downLoadContractInfo starts the
 * request through the owning window and remembers the stored path, and downloadReply picks up the
 * answer, asks for a folder and copies the file there. The remembered path, m_fetching, is the
 * only state the two steps share, and it marks a download as under way.
 */
#include "YVPsnContractInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQFileUpload.h"

#include "YVPsnTabFamily.h"

#include "YVQAppWinBase.h"
#include "YVQDownloadCache.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQLabel.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include "PsnContract.h"
#include "PsnContractInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// One name ties together the toolbar entry, its lock, the permission check and the lookup of the
// action; if they differ, the button loses its text, icon and handler.
const QString kDownload = QStringLiteral("DOWNLOAD");

} // namespace

// Sent with the download and compared again in downloadReply, so both ends have to use this
// constant.
const char *const YVPsnContractInfoList::DownloadRequest = "YVPsnContrctInfoList_FileDownload";

YVQRecordFamily YVPsnContractInfoList::listFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::list(QStringLiteral("CONTRACTLIST"), "YVPsnContractInfoList");
    f.record = [] {
        return new PsnContractInfo;
    };
    f.keyProperty = QStringLiteral("contractNo");
    // None of these three has a column, yet empNo and attachPath are read from the current row
    // further down, by the selection signal and the download.
    f.bound = {QStringLiteral("attachCode"), QStringLiteral("empNo"), QStringLiteral("attachPath")};
    f.columns = {
        YVQColumnSpec("contractCd", QT_TRANSLATE_NOOP("YVPsnContractInfoList", "contractCd")).wide(150),
        YVQColumnSpec("contractDate", QT_TRANSLATE_NOOP("YVPsnContractInfoList", "contractDate")).wide(180),
        YVQColumnSpec("contractStDate", QT_TRANSLATE_NOOP("YVPsnContractInfoList", "contractStDate"))
            .wide(90),
        YVQColumnSpec("contractEdDate", QT_TRANSLATE_NOOP("YVPsnContractInfoList", "contractEdDate"))
            .wide(120),
        YVQColumnSpec("attachName", QT_TRANSLATE_NOOP("YVPsnContractInfoList", "attachName"))};
    // Puts the download button and a separator before the shared buttons. It builds on the toolbar
    // the tab family has already filled in, so it must stay after that call.
    f.toolbar = QStringList{kDownload, QStringLiteral("|")} + f.toolbar;
    f.listGet = {QStringLiteral("YVPsnContractInfoList_GetContractList"),
                 QStringLiteral("psnContractInfoList")};
    f.listDelete = {QStringLiteral("YVPsnContractInfoList_DelContract")};
    // The server deletes only a record of the employee the list shows.
    f.deleteParams = {QStringLiteral("empNo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPsnContractInfoList", "Please select a piece of contract to edit.");
    f.selectToEditDetail =
        QT_TRANSLATE_NOOP("YVPsnContractInfoList", "Please select a piece of contract to edit");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVPsnContractInfoList", "Please select a piece of contract to delete.");
    f.locks = {YVQLock::on(kDownload).withoutRow(QT_TRANSLATE_NOOP(
        "YVPsnContractInfoList", "Please select a piece of contract to download its attachment."))};
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVPsnContractInfoList", "Are you sure to delete this pice of contract info ?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVPsnContractInfoList", "A pice of contract has been deleted successfully.");
    // A new record goes to the employee chosen above the tabs.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        // The owner serves as owning window and as parent widget. If the context holds no empNo,
        // value() gives an empty text and the dialog opens without an employee.
        return new YVPsnContractInfoAdd(owner, owner, mode, key, context.value(QStringLiteral("empNo")));
    };
    return f;
}

YVPsnContractInfoList::YVPsnContractInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("contracts"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("psnContractInfoList"));
    // Callers that connect by name hear of the current contract (two empty texts: none).
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &values) {
        emit selectedContractChangedSignal(values.value(QStringLiteral("empNo")).toString(),
                                           values.isEmpty() ? QString() : currentKey());
    });
    // The lookup can yield null, in which case the list works on without a download button.
    if (YVQAction *download = getToolbar()->findActionByName(kDownload)) {
        download->setText(tr("AttachDownLoad"));
        download->setIcon(YVQAction::installedIcon(QStringLiteral("download.jpg")));
        connect(download, &QAction::triggered, this, &YVPsnContractInfoList::downLoadContractInfo);
    }
    // The answer comes through the window and not through this pane, so the window's signal is the
    // one to listen to. Without an owner there is nothing to connect, and downLoadContractInfo
    // stops before requesting anything.
    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVPsnContractInfoList::downloadReply);
    // The toolbar starts disabled, and nothing in this class switches it on again.
    getToolbar()->setEnabled(false);
}

// Only starts the transfer; saving happens in downloadReply once the window reports the request's
// end. The path is remembered only if download() returns true, so a request that was not started
// leaves no download marked as pending.
void YVPsnContractInfoList::downLoadContractInfo()
{
    // Checked again here because this is a public slot and can be called without the toolbar
    // button.
    if (!permits(kDownload))
        return;
    const QString path = getCurrentRowData().value(QStringLiteral("attachPath")).toString();
    // A path without a base name is refused along with an empty one, since the base name later
    // becomes the name of the saved copy.
    if (path.isEmpty() || YVQDownloadCache::baseName(path).isEmpty()) {
        warn(tr("The attach of contract is not exist."), QString());
        return;
    }
    if (!owningWindow())
        return;
    // The stored path goes into the address encoded, so no part of it can change the address.
    if (owningWindow()->download(QLatin1String(DownloadRequest), QStringLiteral("psn"),
                                 QLatin1String(DownloadRequest), YVQDownloadCache::urlSuffix(path),
                                 QString()))
        m_fetching = path;
}

// Finishes what downLoadContractInfo began: checks the answer, lets the user choose a folder and
// copies the fetched file into it under the stored name. An existing file is left untouched.
void YVPsnContractInfoList::downloadReply(const QString &requestId, YVQReply *reply)
{
    // The signal carries the id of the request that ended, so other requests are dropped here. An
    // empty m_fetching means this list is not waiting for a file, even if the id matches.
    if (requestId != QLatin1String(DownloadRequest) || !reply || m_fetching.isEmpty())
        return;
    // Copied and cleared before any dialog opens. The dialogs run their own event loop, so a
    // second reply arriving meanwhile finds nothing pending, and every early return below leaves
    // the list ready for the next download.
    const QString path = m_fetching;
    m_fetching.clear();
    // A failed transfer arrives as success with an empty body: the status and the file both count.
    const QString fetched = reply->rtnStatus() == YVQReplySuccess ? reply->bodyData().toString() : QString();
    // The body is taken as a local file path. isFile() refuses a missing file and also a
    // directory.
    if (fetched.isEmpty() || !QFileInfo(fetched).isFile()) {
        YVQMessageBox::warning(this, tr("Warning"), tr("Download failed."));
        return;
    }
    // Asked only after the file has arrived, so a failed transfer does not make the user choose a
    // folder for nothing. Cancelling gives an empty text and ends the download without a message.
    const QString folder = YVQDialogSeam::getExistingDirectory(this, tr("Choose Folder"), QDir::homePath());
    if (folder.isEmpty())
        return;
    // Only the base name of the server's path is used, so nothing lands outside the folder.
    const QString target = QDir(folder).filePath(YVQDownloadCache::baseName(path));
    // Tested beforehand to give the user a precise message; QFile::copy does not overwrite either,
    // but would only report a general failure.
    if (QFileInfo::exists(target)) {
        const QString text = tr("The dir you choose  has already exit the file with the name.");
        YVQMessageBox::show(this, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    // The file the data engine actually wrote (an earlier download of the same name may stand
    // beside it under the plain name).
    if (!QFile::copy(fetched, target)) {
        YVQMessageBox::warning(this, tr("Warning"), tr("Download failed."));
        return;
    }
    const QString text = tr("A attachment has been downloaded successfully.");
    YVQMessageBox::show(this, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
}

// Names the upload request that the file input in dialogFamily uses.
const char *const YVPsnContractInfoAdd::UploadRequest = "YVPsnContractInfoAdd_FileUpload";

YVQRecordFamily YVPsnContractInfoAdd::dialogFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::dialog("YVPsnContractInfoAdd");
    f.record = [] {
        // The dialog edits a PsnContract while the list shows PsnContractInfo. Both are keyed by
        // contractNo, which lets the key of a list row open the matching record.
        return new PsnContract;
    };
    f.keyProperty = QStringLiteral("contractNo");
    f.dialogGet = {QStringLiteral("YVPsnContractInfoAdd_GetContractInfo"), QStringLiteral("psnContractList")};
    f.dialogAdd = {QStringLiteral("YVPsnContractInfoAdd_AddContract"), QStringLiteral("psnContract")};
    f.dialogEdit = {QStringLiteral("YVPsnContractInfoAdd_EditContract")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Add Contract.");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Edit Contract.");
    f.added = QT_TRANSLATE_NOOP("YVPsnContractInfoAdd",
                                "A piece of Contract information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPsnContractInfoAdd",
                                 "A piece of Contract information has been edited successfully.");
    // Proposed: signed and starting today, ending the day after (a contract ends after it starts).
    const auto date = [](const char *property, const char *caption, const char *tip, int days = 0) {
        // The offset counts days from today, and only the end date passes 1. A dialog opened on 31
        // March proposes 31 March for signing and start and 1 April for the end, which satisfies
        // both checks below.
        return YVQFieldSpec::date(QLatin1String(property), QLatin1String(caption))
            .tip(QLatin1String(tip))
            .defaultsTo(YVQValueSpec::today(days));
    };
    f.inputs = {
        YVPsnTabFamily::line("contractCd", QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "ContractCode"),
                             QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Please input Contract Code."))
            .at(0, 0)
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("CON-EMP-"), {QStringLiteral("empNo")})),
        date("contractDate", QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "SignDate"),
             QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Please Select Contract Sign Date."))
            .at(0, 2),
        date("contractStDate", QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "StartDate"),
             QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Please Select Contract Start Date."))
            .at(1, 0),
        date("contractEdDate", QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "EndDate"),
             QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Please Select Contract End Date."), 1)
            .at(1, 2),
        YVQFieldSpec::memo(QStringLiteral("contractContent"),
                           QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Contranct"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Please Input Contranct.")),
        // A new contract always names its attachment's code (empty without one); an edit keeps it.
        YVQFieldSpec::file(
            "attachCode", QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Annx"),
            YVQFileUpload({QLatin1String(UploadRequest), QStringLiteral("cmnAttachment")})
                .answering(QStringLiteral("attachCode"))
                .choosing(QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "All files(*.*)"))
                .shownIn(QStringLiteral("attachFile"))
                .browsedBy(QStringLiteral("scan"), QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Scan"),
                           YVQFileUpload::PushButton)
                .saying(QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "The attachment could not be sent."),
                        QT_TRANSLATE_NOOP("YVPsnContractInfoAdd",
                                          "The server did not say under which code it stored the "
                                          "attachment."))
                .onlyWhenAdding())
            .at(3, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Please selected Annx."))};
    // A contract is signed no later than it starts, and ends after it starts.
    f.checks = {YVQCheckSpec::custom(
                    QStringLiteral("contractDate"),
                    QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "Sign date can not early than start date"),
                    [](QWidget *dialog) {
                        // The rule compares two valid dates only; if either is invalid it passes.
                        // Equal days are accepted: signing on 5 May for a start on 5 May passes,
                        // signing on 6 May does not.
                        const QDate sign = YVPsnTabFamily::dateOf(dialog, "contractDate");
                        const QDate start = YVPsnTabFamily::dateOf(dialog, "contractStDate");
                        return !sign.isValid() || !start.isValid() || sign <= start;
                    }),
                YVQCheckSpec::custom(
                    QStringLiteral("contractStDate"),
                    QT_TRANSLATE_NOOP("YVPsnContractInfoAdd", "End date can not early than start date."),
                    [](QWidget *dialog) {
                        // Strict, unlike the check above: a contract from 5 May to 5 May is
                        // refused, one ending on 6 May passes. Proposing the same day for start
                        // and end would make an untouched new form fail here.
                        const QDate start = YVPsnTabFamily::dateOf(dialog, "contractStDate");
                        const QDate end = YVPsnTabFamily::dateOf(dialog, "contractEdDate");
                        return !start.isValid() || !end.isValid() || start < end;
                    })};
    f.resetFocus = QStringLiteral("contractCd");
    f.dialogSize = QSize(520, 260);
    return f;
}

YVPsnContractInfoAdd::YVPsnContractInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                           const QString &key, const QString &empNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, dialogFamily(),
                      YVPsnTabFamily::employeeContext(empNo))
{
    setObjectName(QStringLiteral("psnContractInfoAdd"));
    // Saves are passed on as contractListUpdateSignal, which carries the key and the mode.
    relaySaves(&YVPsnContractInfoAdd::contractListUpdateSignal);
}

namespace {

// List and dialog are joined separately because each has a family of its own.
const YVQFamilyJoin<YVPsnContractInfoList> joinContractList(&YVPsnContractInfoList::listFamily);
const YVQFamilyJoin<YVPsnContractInfoAdd> joinContractAdd(&YVPsnContractInfoAdd::dialogFamily);

} // namespace
