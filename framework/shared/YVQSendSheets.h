#ifndef YVQSENDSHEETS_H
#define YVQSENDSHEETS_H

#include "YVQRecordFamily.h"
#include "YVQRecordWizard.h"
#include "YVQWorkflow.h"
#include "yvqshared_global.h"

class QWidget;
class YVQRecordDialog;

// The send sheets of a department (spare parts, materials): the life cycle (not sent "100001",
// started "100002"; a started sheet and its lines stay as they are), the commands and the header's
// form. What differs between the plug-ins' sheets is a YVQSendSheetSpec; the texts all sheets
// share are translated in the context "YVQSendSheets", and a plug-in names its own texts there too.
struct YVQSendSheetSpec
{
    QString module;                         // the module of the sheet's requests
    QString window;                         // the window code of the rights (<window>_LIST_ADD ...)
    std::function<YVQDtoObject *()> record; // the header's record
    QString numberPrefix;                   // the proposed number: <prefix><deptPart><clock>
    YVQRequestSpec vendors;                 // the list of the vendor picker
    QString startService;                   // the request that starts a sheet
    YVQRequestSpec edit;                    // the header dialog's edit, locked like the list's Edit
    // The dialog's checks say why in their details and leave the receiving department to the
    // server, as the wizard's always do; otherwise they are brief and refuse a sheet without one.
    bool detailedChecks = false;
    // The plug-in's own texts.
    QString receiverMissing; // the brief check of the receiver
    QString startQuestion;   // asked before starting (empty: nothing is asked)
    QString started;         // said once a sheet has started
    // The sheet list: its requests, the department's name property and its texts.
    YVQRequestSpec listGet, listDelete;
    QString listDepartment;
    QString selectToEdit, selectToDelete, deleteQuestion, deleted;

    // A line: the item (a part, a material) from the module's picker with its unit, the count (a
    // decimal above 0) and a remark. Its context: "sdsNo", the sheet a new line goes to.
    std::function<YVQDtoObject *()> lineRecord;
    YVQRequestSpec lineGet, lineAdd, lineEdit;
    YVQFieldSpec item;    // the item's picker field, with its caption and tip
    QString itemNumber;   // the item's number the picker hands over
    YVQLookupSpec units;  // the unit's choices
    bool unitRequired = false;
    QString countTip, remarkTip, lineAdded, lineEdited;
    // The line's checks in order: the item, the unit (unitMissing; empty: none), the count, a count
    // above 0.
    YVQCheckSpec itemMissing, countMissing;
    QString unitMissing, countZero;

    // The wizard: step 1 the department's approved applications, step 2 the lines of those ticked,
    // then the header (wizardForm); each ticked line becomes a line of the new sheet.
    std::function<YVQDtoObject *()> applicationRecord;
    YVQRequestSpec applications;
    QString approvedOnly;          // the parameter that asks for approved applications ("1")
    QString applicationDepartment; // the department's name property
    QList<int> applicationWidths;  // the widths of step 1's eight columns
    QString applicationsTitle;
    QString applicationNumber;     // step 1's number column's caption, in the context "YVQApplySheets"
    std::function<YVQDtoObject *()> applicationLineRecord;
    YVQRequestSpec applicationLines;
    // Step 2's captions of the line's number, item, applied and approved quantities, estimated
    // cost and request, and the widths of its eight columns.
    QStringList applicationLineCaptions;
    QList<int> applicationLineWidths;
    QString linesTitle, formTitle;
    YVQRequestSpec wizardAdd;
    QString itemName;              // the item's name property
    QString wizardDone, linesRefused;
};

namespace YVQSendSheets {

YVQSHARED_EXPORT extern const char *const NotSent;
YVQSHARED_EXPORT extern const char *const Started;

// The statuses and commands: "NEWSDSBYAPS" (a new sheet from applications, on the right to add;
// the list gives it its run), "STARTSDS" (on a right of its own, <window>_LIST_START) and the
// list's refresh (on "<window>_LIST_REFRSH", as the server spells it).
YVQSHARED_EXPORT YVQWorkflow workflow(const YVQSendSheetSpec &spec);
// The sheet list's locks: a started sheet is neither edited nor deleted (YVQRecordFamily::locks).
YVQSHARED_EXPORT QList<YVQLock> listLocks(const YVQSendSheetSpec &spec);
// The sheets of the department chosen in the tree (and of those below it), page by page, with
// their locks; Refresh is among the workflow's commands.
YVQSHARED_EXPORT YVQRecordFamily sheetList(const YVQSendSheetSpec &spec);
// The header's inputs and checks, shared by the dialog and the last page of the wizard; its
// context: "stdNo" (the department chosen in the tree) and "deptPart" (what the proposed number
// holds of it). Its receiving department is the kit's department field.
YVQSHARED_EXPORT YVQRecordFamily headerForm(const YVQSendSheetSpec &spec);
// The same for the last page of the wizard, with its detailed checks.
YVQSHARED_EXPORT YVQRecordFamily wizardForm(const YVQSendSheetSpec &spec);
// The line's form.
YVQSHARED_EXPORT YVQRecordFamily lineForm(const YVQSendSheetSpec &spec);
// "New Sds By Aps": the applications, their lines, the header; a line is sent with the approved
// quantity and unit where the line has them. Its context is the header form's.
YVQSHARED_EXPORT YVQWizardSpec wizard(const YVQSendSheetSpec &spec);

} // namespace YVQSendSheets

#endif
