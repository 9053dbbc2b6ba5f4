/*
 * Lists the certificates of one employee and supplies the dialog that adds or edits one, both set
 * up as record families that the generic list pane and dialog carry out. A selected row supplies
 * the key, the employee and the stored scan path, which the selection signal and the preview read.
 * The list's dialog factory passes the employee number from its context to the dialog, whose saved
 * record and upload request are described in dialogFamily(). The objects at the end register both
 * families.
 */
#include "YVPsnCrtInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQFileUpload.h"

#include "YVPsnCrtInfoPreview.h"
#include "YVPsnTabFamily.h"

#include "YVQAppWinBase.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "PsnCert.h"
#include "PsnCertInfo.h"
#include "PsnCertKeep.h"
#include "PsnCertType.h"

namespace {

// listFamily() places the button under this name and the constructor looks it up by the same name.
// If the two differed, the button would get no text, icon or slot.
const QString kPreview = QStringLiteral("PREVIEW");

} // namespace

// Starts from the settings shared by the employee tabs and then fills in what is special to
// certificates, so the order matters: later assignments replace the shared values.
YVQRecordFamily YVPsnCrtInfoList::listFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::list(QStringLiteral("CRTLIST"), "YVPsnCrtInfoList");
    f.record = [] {
        return new PsnCertInfo;
    };
    f.keyProperty = QStringLiteral("psnCertNo");
    // None of these three has a column, yet the code needs them from the row: previewCrtInfo()
    // reads certImagePath and the selection signal sends empNo. Dropping either here would leave
    // those readers without a value.
    f.bound = {QStringLiteral("certImagePath"), QStringLiteral("certKeepNo"), QStringLiteral("empNo")};
    f.columns = {
        YVQColumnSpec("certTypeName", QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "certTypeName")).wide(90),
        YVQColumnSpec("certIssuePlace", QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "certIssuePlace")).wide(90),
        YVQColumnSpec("certIssueDate", QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "certIssueDate")).wide(120),
        YVQColumnSpec("validityStDate", QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "validityStDate")).wide(100),
        YVQColumnSpec("validityEdDate", QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "validityEdDate")).wide(100),
        YVQColumnSpec("certKeepName", QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "certKeepName")).wide(100),
        YVQColumnSpec("certInnerCd", QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "certInnerCd")).wide(120)};
    // The preview button goes in front of the buttons the shared family already set. Assigning a
    // fresh list instead of adding to f.toolbar would lose those.
    f.toolbar = QStringList{kPreview, QStringLiteral("|")} + f.toolbar;
    f.listGet = {QStringLiteral("YVPsnCrtInfoList_GetCrtInfoList"), QStringLiteral("psnCertInfoList")};
    f.listDelete = {QStringLiteral("YVPsnCrtInfoList_DelCrtInfo")};
    // The server deletes only a record of the employee the list shows.
    f.deleteParams = {QStringLiteral("empNo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "Please select a piece of crt info to edit.");
    f.selectToEditDetail = QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "Please select a piece of crt info to edit");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "Please select a piece of crt info to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "Are you sure to delete this pice of crt info?");
    f.deleted = QT_TRANSLATE_NOOP("YVPsnCrtInfoList", "A pice of crt info has been deleted successfully.");
    // A new record goes to the employee chosen above the tabs.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        // The owning window is passed twice, once as owner and once as parent widget. A context
        // without "empNo" gives an empty employee number, not an error, since QMap::value() falls
        // back to an empty string.
        return new YVPsnCrtInfoAdd(owner, owner, mode, key, context.value(QStringLiteral("empNo")));
    };
    return f;
}

YVPsnCrtInfoList::YVPsnCrtInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("certificates"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("psnCrtInfoList"));
    // The lookup may return null, in which case the pane works without a preview button.
    if (YVQAction *preview = getToolbar()->findActionByName(kPreview)) {
        preview->setText(tr("Preview"));
        preview->setIcon(YVQAction::installedIcon(QStringLiteral("preview.png")));
        connect(preview, &QAction::triggered, this, &YVPsnCrtInfoList::previewCrtInfo);
    }
    // The pane is built before it is told of an employee, so its actions start out disabled.
    getToolbar()->setEnabled(false);
    // Turns the generic row map into the two texts listeners expect. An empty map needs no special
    // case: a missing value converts to an empty string, so both arguments are then empty.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("empNo")).toString(),
                                       row.value(QStringLiteral("psnCertNo")).toString());
    });
}

YVPsnCrtInfoPreview *YVPsnCrtInfoList::previewWindow() const
{
    return m_preview;
}

// Opens the scan of the current row in a window of its own. The checks run from the general to the
// particular: first a row must be chosen, then it must have a stored scan, and last there must be
// a window to own the preview. The first two failures are told to the user, while the third just
// returns.
void YVPsnCrtInfoList::previewCrtInfo()
{
    const QString certNo = currentKey();
    if (certNo.isEmpty()) {
        const QString text = tr("Please select a blueprint to preview");
        warn(text, text);
        return;
    }
    // The path comes from the row already loaded, so no request is needed to find out whether a
    // scan exists.
    const QString path = getCurrentRowData().value(QStringLiteral("certImagePath")).toString();
    if (path.isEmpty()) {
        const QString text = tr("The person certificate is non-existent, please upload attach first.");
        warn(text, text);
        return;
    }
    if (!owningWindow())
        return;
    // Each call creates another window and points m_preview at it; previews opened before are not
    // closed here. As m_preview is a QPointer, it turns null by itself when the window is
    // destroyed.
    m_preview = new YVPsnCrtInfoPreview(owningWindow(), path);
    owningWindow()->addChildWin(m_preview);
    m_preview->show();
}

// A plain character pointer set from a literal is ready before any constructor of a global object
// runs, so dialogFamily() may use it even during static initialisation.
const char *const YVPsnCrtInfoAdd::UploadRequest = "YVCmnFile_FileUpload";

// Describes one dialog for both adding and editing. The record here is PsnCert, the form that is
// saved, while the list shows PsnCertInfo; psnCertNo is the key in both, which lets a list row
// open its record in the dialog.
YVQRecordFamily YVPsnCrtInfoAdd::dialogFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::dialog("YVPsnCrtInfoAdd");
    f.record = [] {
        return new PsnCert;
    };
    f.keyProperty = QStringLiteral("psnCertNo");
    f.dialogGet = {QStringLiteral("YVPsnCrtInfoAdd_GetCrtInfo"), QStringLiteral("psnCertList")};
    f.dialogAdd = {QStringLiteral("YVPsnCrtInfoAdd_AddCrtInfo"), QStringLiteral("psnCert")};
    // The employee number is no input of the form, so an edit takes it from the dialog's context,
    // which the constructor fills from its empNo argument.
    f.dialogEdit = {QStringLiteral("YVPsnCrtInfoAdd_EditCrtInfo")};
    // An edit names its employee too.
    f.editParams = {{QStringLiteral("empNo"), YVQValueSpec::context(QStringLiteral("empNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Add Crt Info.");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Edit Crt Info.");
    f.added = QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "A piece of crt information has been added successfully.");
    f.edited =
        QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "A piece of crt information has been edited successfully.");
    // The certificate types come from a request of their own. The field that uses this picker is
    // named certTypeNo, so the number is what the notEmpty check below tests, not the name.
    const YVQFieldPicker types =
        YVQFieldPicker::byRequest(
            {QStringLiteral("YVPsnCrtInfoAdd_GetCrtType"), QStringLiteral("psnCertTypeList")})
            .of<PsnCertType>(QStringLiteral("certTypeNo"), QStringLiteral("certTypeName"))
            .column(QStringLiteral("certTypeNo"), QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "certTypeNo"), 180)
            .column(QStringLiteral("certTypeName"), QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "certTypeName"),
                    180);
    using YVPsnTabFamily::line;
    // The form is a grid with fields starting in columns 0 and 2, and the scan spans row 4. All
    // three dates default to today, so an untouched new form meets both date checks below. The
    // proposed certificate number is built from the prefix "CRT-" and the employee number.
    f.inputs = {
        YVQFieldSpec::picker("certTypeNo", QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "CrtType"), types)
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Please select crt type.")),
        line("psnCertCd", QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "CrtNumber"),
             QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Please input Crt Number."))
            .at(0, 2)
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("CRT-"), {QStringLiteral("empNo")})),
        YVQFieldSpec::date("certIssueDate", QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "CrtSignDate"))
            .at(1, 0)
            .tip(QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Please Select Crt Sign Date."))
            .defaultsTo(YVQValueSpec::today()),
        line("certIssuePlace", QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "SignPlace"),
             QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Please select crt Sign Place."))
            .at(1, 2),
        YVQFieldSpec::date("validityStDate", QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "CrtEffectDate"))
            .at(2, 0)
            .tip(QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Please Select Crt Effect Date."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date("validityEdDate", QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "UneffectDate"))
            .at(2, 2)
            .tip(QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Please Select crt Uneffect Date."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::combo("certKeepNo", QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "KeepPlace"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Please select crt Keep Place."))
            .choices(YVQLookupSpec({QStringLiteral("YVPsnCrtInfoAdd_GetCrtKeepPlace"),
                                    QStringLiteral("psnCertKeepList")})
                         .of<PsnCertKeep>(QStringLiteral("certKeepNo"), QStringLiteral("certKeepName")))
            .firstChoice(),
        line("certInnerCd", QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "CrtFileCode"),
             QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Please input Crt File Code."))
            .at(3, 2),
        // A new certificate always names a scan path (empty without one); an edit keeps the stored one.
        YVQFieldSpec::file(
            "certImagePath", QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "CrtBlueprint"),
            YVQFileUpload(YVQRequestSpec(QLatin1String(UploadRequest), QStringLiteral("cmnAttachment"))
                              .inModule(QStringLiteral("cmn")))
                .choosing(QT_TRANSLATE_NOOP(
                    "YVPsnCrtInfoAdd",
                    "All image files(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)"))
                .shownIn(QStringLiteral("scanFile"))
                .browsedBy(QStringLiteral("scan"), QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "scan"),
                           YVQFileUpload::PushButton)
                .saying(
                    QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "The scan could not be sent."),
                    QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "The server did not say where it stored the scan."))
                .onlyWhenAdding())
            .at(4, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Please select Crt Blueprint."))};
    // Makes a check for one pair of date fields; the returned function gives true when the pair is
    // acceptable. It keeps only the two pointers, so the names passed in must outlive the family,
    // as string literals do.
    const auto dates = [](const char *earlier, const char *later) {
        return [earlier, later](QWidget *dialog) {
            const QDate first = YVPsnTabFamily::dateOf(dialog, earlier);
            const QDate second = YVPsnTabFamily::dateOf(dialog, later);
            // An empty or unreadable date passes, since there is nothing to compare. Otherwise the
            // order counts: an issue date on the 10th with a start on the 9th of the same month
            // fails, and a start on the 10th or 11th passes.
            return !first.isValid() || !second.isValid() || first <= second;
        };
    };
    // Equal dates pass.
    f.checks = {
        YVQCheckSpec::custom(
            QStringLiteral("certIssueDate"),
            QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Crt Effect Date can not early than Crt Sign Date."),
            dates("certIssueDate", "validityStDate")),
        YVQCheckSpec::custom(
            QStringLiteral("validityStDate"),
            QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Crt Uneffect Date can not early than Crt Effect Date."),
            dates("validityStDate", "validityEdDate")),
        YVQCheckSpec::notEmpty(QStringLiteral("certTypeNo"),
                               QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "Please select a CrtType."))
            .detailed(QT_TRANSLATE_NOOP("YVPsnCrtInfoAdd", "CrtType can not be null."))};
    // Names an input by its property, so it must stay in step with the certTypeNo field above.
    f.resetFocus = QStringLiteral("certTypeNo");
    f.dialogSize = QSize(560, 220);
    return f;
}

// The employee number travels in the dialog's context, not in a member, because the family's
// specifications look it up there: the edit parameter and the default certificate number both ask
// for "empNo".
YVPsnCrtInfoAdd::YVPsnCrtInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                 const QString &empNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, dialogFamily(),
                      YVPsnTabFamily::employeeContext(empNo))
{
    setObjectName(QStringLiteral("psnCrtInfoAdd"));
    // Passes the base dialog's save notice on through this class's own signal, which carries the
    // key and the mode.
    relaySaves(&YVPsnCrtInfoAdd::crtInfoUpdatedSignal);
}

namespace {

// These come last on purpose of order: objects in one source file are constructed from top to
// bottom, so kPreview already exists when the list family is registered.
const YVQFamilyJoin<YVPsnCrtInfoList> joinCrtList(&YVPsnCrtInfoList::listFamily);
const YVQFamilyJoin<YVPsnCrtInfoAdd> joinCrtAdd(&YVPsnCrtInfoAdd::dialogFamily);

} // namespace
