/*
 * Describes the certificate list as data and lets the base class run it. family() holds the
 * columns, requests, messages and the dialog factory; workflow() holds the two statuses and the
 * one move between them. The constructor hands both to the base list, then turns its row
 * selections and finished transitions into this class's own signals. The status number is the
 * thread through it: it is bound to each row, judged by the workflow and sent out with the
 * selection. The object at the end of the file gives the same two functions to the kit's registry.
 */
#include "YVCrtInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVCrtInfoAdd.h"

#include "YVQListToolBar.h"

#include "CrtCompleteInfo.h"

namespace {
// Status numbers are handled as text, so they have to equal the record's crtStatusNo character for
// character.
const QString kValidStatus = QStringLiteral("100001");
const QString kInvalidStatus = QStringLiteral("100002");
// The name of the transition, not of a status; the status it leads to is kInvalidStatus.
const QString kInvalid = QStringLiteral("INVALID");
} // namespace

// Builds a new description on each call and caches nothing, so the constructor's copy and one made
// through the registry are independent. The property names are plain strings matched at run time:
// a misspelt one still compiles.
YVQRecordFamily YVCrtInfoList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.rightsWindow = QStringLiteral("CRT_INFO");
    f.rightsPane = QStringLiteral("NORMALCERTIFICATELIST");
    // Each call allocates a new record and keeps no pointer to it, so ownership passes to whoever
    // calls the factory.
    f.record = [] {
        return new CrtCompleteInfo;
    };
    f.keyProperty = QStringLiteral("crtNo");
    // Neither property has a column, but the row handler in the constructor and the workflow both
    // look up crtStatusNo by this name. Keep it bound even though the user sees only
    // crtStatusName.
    f.bound = {QStringLiteral("stdName"), QStringLiteral("crtStatusNo")};
    // QT_TRANSLATE_NOOP only marks a title for translation and yields the English literal; the
    // lookup has to happen later, under the context named here.
    f.columns = {
        YVQColumnSpec("crtCd", QT_TRANSLATE_NOOP("YVCrtInfoList", "Crt.Code")).wide(80),
        YVQColumnSpec("crtName", QT_TRANSLATE_NOOP("YVCrtInfoList", "Crt.Name")).wide(120),
        YVQColumnSpec("crtCharge", QT_TRANSLATE_NOOP("YVCrtInfoList", "Crt.Charge")).wide(100),
        YVQColumnSpec("crtProvideOrgName", QT_TRANSLATE_NOOP("YVCrtInfoList", "Provide Organization"))
            .wide(120),
        YVQColumnSpec("crtOwnerName", QT_TRANSLATE_NOOP("YVCrtInfoList", "crt Owner Name")).wide(100),
        YVQColumnSpec("crtLastInspDate", QT_TRANSLATE_NOOP("YVCrtInfoList", "LastInspDate")).wide(100),
        YVQColumnSpec("crtStatusName", QT_TRANSLATE_NOOP("YVCrtInfoList", "Crt.Status"))};
    // Making a certificate invalid is not among these actions; it is described as a transition in
    // workflow().
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The type chosen in the tree.
    f.upstreamParams = {QStringLiteral("stdNo")};
    f.listGet = {QStringLiteral("YVCrtInfoList_GetCrtList"), QStringLiteral("crtCompleteInfoList")};
    f.listDelete = {QStringLiteral("YVCrtInfoList_DelCrt")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVCrtInfoList", "Please select a certificate to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVCrtInfoList", "Please select a certificate to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVCrtInfoList", "Are you sure to delete a certificate? ");
    f.deleted = QT_TRANSLATE_NOOP("YVCrtInfoList", "A certificate has been deleted successfully.");
    // The list is requested by type, and no type is known until one is chosen upstream, so the
    // first load is left out.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    // A new certificate goes under the chosen type (without one there is nothing to add to); an
    // edit is of the certificate's own.
    f.dialogContext = {{QStringLiteral("stdNo"), YVQValueSpec::listValue(QStringLiteral("stdNo"))}};
    // The dialog's one key means different things by mode. Adding with stdNo "12" in the context
    // passes "12", whatever the key is; editing certificate "345" passes "345" and ignores the
    // context. If the context has no stdNo, value() gives an empty text. The owner is passed
    // twice, as application window and as parent widget.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return new YVCrtInfoAdd(owner, owner, mode,
                                mode == YVCrtInfoAdd::Add ? context.value(QStringLiteral("stdNo")) : key);
    };
    // Uses the same stdNo name as upstreamParams and dialogContext; rename all three together, or
    // adding loses its type.
    f.locks = {YVQLock::on(QStringLiteral("YVQSYSACTION_ADD"))
                   .needs(QStringLiteral("stdNo"),
                          QT_TRANSLATE_NOOP("YVCrtInfoList", "Please choose a certificate type first."))};
    return f;
}

// Describes the life of a certificate: two statuses and one way between them. There is no
// transition back, so an invalid certificate cannot be made valid through this workflow.
YVQWorkflow YVCrtInfoList::workflow()
{
    YVQWorkflow w;
    w.module = QStringLiteral("crt");
    // Has to equal the context given to the QT_TRANSLATE_NOOP marks below; under another name Qt
    // finds no translation and the English text stays.
    w.textContext = "YVCrtInfoList";
    w.keyProperty = QStringLiteral("crtNo");
    w.statusProperty = QStringLiteral("crtStatusNo");
    w.workItemProperty.clear();
    w.statuses = {{kValidStatus, QT_TRANSLATE_NOOP("YVCrtInfoList", "Valid")},
                  {kInvalidStatus, QT_TRANSLATE_NOOP("YVCrtInfoList", "Invalid"), QColor(), false}};
    // The two conditions set further down sort the statuses. 100001 passes both. 100002 fails
    // both, and refusedIn, given first, has the more exact text for it. Another value, such as an
    // empty one, fails only onlyWhile.
    YVQTransition invalid;
    invalid.name = kInvalid;
    // The macro expands to the bare literal, which is why QStringLiteral can wrap it; the stored
    // text is still the untranslated English.
    invalid.text = QStringLiteral(QT_TRANSLATE_NOOP("YVCrtInfoList", "Invalid"));
    invalid.right = QStringLiteral("CRT_INFO_NORMALCERTIFICATELIST_INVALID");
    invalid.icon = QStringLiteral("crtInvalid.png");
    invalid.to = kInvalidStatus;
    invalid.selectFirst =
        QStringLiteral(QT_TRANSLATE_NOOP("YVCrtInfoList", "Please select a certificate to invalid."));
    invalid.request = {QStringLiteral("YVCrtInfoList_InvalidCrt")};
    invalid.question =
        QStringLiteral(QT_TRANSLATE_NOOP("YVCrtInfoList", "Are you sure to invalid a certificate? "));
    invalid.done =
        QStringLiteral(QT_TRANSLATE_NOOP("YVCrtInfoList", "A certificate has been Invalid successfully."));
    // A certificate already invalid (or of a status no one knows) is told why.
    invalid
        .refusedIn({kInvalidStatus},
                   QT_TRANSLATE_NOOP("YVCrtInfoList",
                                     "This certificate has already been  invalid.you can not invalid again."))
        .onlyWhile({kValidStatus},
                   QT_TRANSLATE_NOOP("YVCrtInfoList", "Only a valid certificate can be made invalid."));
    // The list takes a copy, so the transition must be complete by now; a later change to the
    // local variable would not reach the workflow.
    w.transitions = {invalid};
    return w;
}

// family() and workflow() run before the base exists, which is allowed because they are static and
// touch no member. The meta object is passed explicitly since, while a base constructor runs, the
// virtual metaObject() does not yet answer for this class.
YVCrtInfoList::YVCrtInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("certificates"), owner, parent, family(), workflow())
{
    setObjectName(QStringLiteral("crtInfoList"));
    // The toolbar starts disabled, and nothing in this class enables it again.
    getToolbar()->setEnabled(false);
    // A property absent from the row becomes an empty text, so an empty row yields the two empty
    // texts that stand for no selection.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("crtNo")).toString(),
                                       row.value(QStringLiteral("crtStatusNo")).toString());
    });
    // The workflow has a single transition, so a finished one can only be the invalidation and its
    // name need not be checked. A second transition would need that check here, or it would be
    // announced as an invalidation too.
    connect(commands(), &YVQWorkflowCommands::transitionDone, this,
            [this](const QString &crtNo) { emit crtInvalidSignal(crtNo, 3); });
}

namespace {

// Globals of one source file are initialised from top to bottom, so the status constants above are
// ready before this object is built. Keep it below them, because workflow() reads them.
const YVQWorkflowJoin<YVCrtInfoList> joinInfoList(&YVCrtInfoList::family,
                                                  [] { return YVCrtInfoList::workflow(); });

} // namespace
