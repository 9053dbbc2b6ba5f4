#ifndef YVQAPPLYSHEETS_H
#define YVQAPPLYSHEETS_H

#include "YVQRecordFamily.h"
#include "YVQWorkflow.h"
#include "yvqshared_global.h"

#include <functional>

class YVQAppWinBase;
class YVQRecordDialog;
class YVQReply;

// A text a pane shows, with the detail of its message box (empty: the text itself).
struct YVQSheetText
{
    const char *text = nullptr;
    const char *detail = nullptr;
};

// What the application sheets of a module (spare parts, materials) name for themselves: their
// requests, records, rights, commands and texts. All the rest, the life cycle (new "100001",
// submitted "100002", approved "100003"; a rejected sheet is new again), the lists, the forms, the
// lines and their locks, is YVQApplySheets'. Its texts are translated in the context
// "YVQApplySheets"; a module names its own texts there too.
struct YVQApplySheetSpec
{
    QString module;
    QString applyWindow;   // the application window's right code ("PRT_APPLY")
    QString approveWindow; // the approval window's
    const char *numberPrefix = nullptr; // a proposed sheet code: <prefix><department>-<clock>
    QString includeParam;  // how the lists send the tree's include-children flag
    QString listDepartment; // the application list's department name property

    std::function<YVQDtoObject *()> listRecord, approveRecord, sheetRecord, lineRecord, detailRecord;
    YVQRequestSpec listGet, listDelete, submit, copy, approveGet, sheetGet, sheetAdd, sheetEdit, editorEdit,
        linesGet, linesDelete, lineGet, lineAdd, lineEdit, detailGet;
    // The header pane: its department and founder properties, whether it shows the status.
    QString detailDepartment, detailFounder;
    bool detailShowsStatus = false;
    const char *detailFailure = nullptr;

    // One of the approver's two decisions.
    struct Decision
    {
        QString name;        // the command's name on the toolbar
        const char *text = nullptr; // its text
        YVQRequestSpec request;
        const char *comment = nullptr; // the comment it starts with (context "YVQTransitionDialog")
        const char *done = nullptr;    // said after it (context "YVQTransitionDialog")
        const char *doneDetail = nullptr; // its detail (empty: done)
    };
    Decision approve, reject;
    // The comment dialog of a decision: its texts (context "YVQTransitionDialog") and its class.
    const char *decisionQuestion = nullptr;
    const char *commentTip = nullptr;
    const char *commentMissing = nullptr;
    bool commentChecked = false; // at most 1024 bytes, blanks alone refused
    std::function<void(YVQTransition &)> decisionDialog;

    // The sheet dialogs of the module: the header form (add and edit), in the lists.
    std::function<YVQRecordDialog *(YVQAppWinBase *, int mode, const QString &key,
                                    const QMap<QString, QString> &context)>
        sheetDialog;
    // The line dialog for a sheet.
    std::function<YVQRecordDialog *(YVQAppWinBase *, int mode, const QString &key, const QString &apsNo)>
        lineDialog;

    // The module's texts.
    struct Texts
    {
        // The application list.
        YVQSheetText selectToSubmit, submittedAgain, approvedSubmit, submitQuestion, submitted;
        YVQSheetText selectToEdit, submittedEdit, approvedEdit;
        YVQSheetText selectToDelete, submittedDelete, approvedDelete, deleteQuestion, deleted;
        // Where only a new sheet is deleted, whatever else its status: the refusal of any other.
        YVQSheetText notNewDelete;
        YVQSheetText selectToCopy, noLines, copied;
        const char *copyTitle = nullptr; // the editor's title after a copy (empty: its own)
        // The approval list.
        YVQSheetText selectToApprove, selectToMend;
        // The sheet dialog (its editor's checks are the same for every module).
        YVQSheetText departmentMissing, applicantMissing;
        const char *addTitle = nullptr, *editTitle = nullptr, *added = nullptr, *edited = nullptr;
        const char *editorTitle = nullptr, *editorDone = nullptr, *editorDoneDetail = nullptr;
        // The tips of the header's inputs: code, applicant, department, apply date, wanted date,
        // wanted place, reason, remark.
        const char *tips[8] = {};
        // The lines: the list's captions of the name, quantity and request, its warnings, the
        // line form's.
        const char *lineColumns[3] = {};
        YVQSheetText selectLineToEdit, selectLineToDelete, lineDeleteQuestion, lineDeleted;
        const char *lineAdded = nullptr, *lineEdited = nullptr;
        // The line form's tips of the quantity, unit, request and remark, and its checks of the
        // item, the quantity, a quantity above 0 and the unit.
        const char *lineTips[4] = {};
        YVQSheetText lineChecks[4];
    } texts;
};

namespace YVQApplySheets {

YVQSHARED_EXPORT extern const char *const New;
YVQSHARED_EXPORT extern const char *const Submitted;
YVQSHARED_EXPORT extern const char *const Approved;

// The workflow with the commands of one window: "SUBMIT", or the two decisions.
YVQSHARED_EXPORT YVQWorkflow workflow(const YVQApplySheetSpec &spec, const QStringList &commands);
YVQSHARED_EXPORT YVQWorkflow submitting(const YVQApplySheetSpec &spec);
YVQSHARED_EXPORT YVQWorkflow deciding(const YVQApplySheetSpec &spec);

YVQSHARED_EXPORT YVQRecordFamily applyList(const YVQApplySheetSpec &spec);
YVQSHARED_EXPORT YVQRecordFamily approveList(const YVQApplySheetSpec &spec);
// The sheet's form; its context: "stdNo" (the department chosen in the tree), "apsPrefix" and
// "deptPart" (what the proposed code holds), "employeeName" (the logged-in user's name) and
// "apsStatCd" (the row's status in an edit; any but new keeps who asked, when and for which
// department).
YVQSHARED_EXPORT YVQRecordFamily sheetForm(const YVQApplySheetSpec &spec);
// The sheet's header, read-only, two fields to a row and the memos last.
YVQSHARED_EXPORT YVQRecordFamily sheetDetail(const YVQApplySheetSpec &spec);
// The form of the editor of a sheet the server has just made.
YVQSHARED_EXPORT YVQRecordFamily editorForm(const YVQApplySheetSpec &spec);
// The lines of a sheet in the application or approval window: the applicant changes them before
// submission, the approver while submitted. The name column is the line form's picked property.
YVQSHARED_EXPORT YVQRecordFamily lineList(const YVQApplySheetSpec &spec, const QString &window,
                                         const QString &nameProperty);
// The line form: the item from the module's picker (its field, which hands the item's unit to
// "asdQtyUnit"), a decimal quantity above 0, the unit from the module's units, the request and a
// remark. A save sends the sheet of a new line, the approved unit (the one applied for) and the
// costs the form does not show as stored.
YVQSHARED_EXPORT YVQRecordFamily lineForm(const YVQApplySheetSpec &spec, const YVQFieldSpec &item,
                                         const YVQLookupSpec &units);

// The answer to a request that makes a sheet (a copy, one drawn up from a ship's stock): false,
// having shown the server's message, when it failed; false when it holds no sheet; else true with
// the sheet's number (which may be empty).
YVQSHARED_EXPORT bool madeSheet(QWidget *pane, YVQReply *reply, const std::function<YVQDtoObject *()> &record,
                               QString *apsNo);

} // namespace YVQApplySheets

#endif
