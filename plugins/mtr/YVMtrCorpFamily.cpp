/*
 * Builds the description from which the catalogue's list, detail pane and dialog work: columns,
 * fields, inputs, checks, requests and texts. materialBase() holds what they share, and list(),
 * detail() and dialog() each take a new copy and add the record class that fits their request.
 * Field names tie the parts together, since the same property name serves as column, input, check
 * and picker target. A change in the shared part therefore reaches all three panes.
 */
#include "YVMtrCorpFamily.h"

#include "YVMtrCorpInfoAdd.h"
#include "YVQRecordFamily.h"

#include "MtrMaterialDetailInfo.h"
#include "MtrMaterialInfo.h"

namespace {

// Leaves f.record unset, so each function that calls this must set it before handing the family
// out. The result is returned by value and built anew on each call, which keeps one pane's
// additions out of the others.
YVQRecordFamily materialBase()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("mtr");
    f.rightsWindow = QStringLiteral("MTR_CORPLIST");
    f.rightsPane = QStringLiteral("LIST");
    // The same property identifies a material in the list, the detail and the dialog, and
    // YVMtrCorpInfoList::announceMaterial reads it from the selected row.
    f.keyProperty = QStringLiteral("materialInfoNo");
    // unitNo has no column of its own, yet YVMtrCorpInfoList::announceMaterial reads it from the
    // row's values together with the name, so it has to be named here.
    f.bound = {QStringLiteral("materialInfoName"), QStringLiteral("unitNo"), QStringLiteral("unitName"),
               QStringLiteral("msiCd")};
    // No tree node is known at this point, so stdNo is passed empty. The catalogue list overrides
    // createDialog() to pass its chosen node, which a new material needs.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVMtrCorpInfoAdd(owner, owner, mode, key, QString());
    };
    f.deleteKeyParam = QStringLiteral("materialInfoNo");
    // QT_TRANSLATE_NOOP marks a literal for translation and yields it unchanged; the lookup comes
    // later, by context and source text. Changing a literal or its context therefore loses the
    // existing translation until the catalogues are updated.
    f.columns = {
        YVQColumnSpec("msiCd", QT_TRANSLATE_NOOP("YVMtrCorpInfoList", "IMPA Cd")).wide(120),
        YVQColumnSpec("materialInfoName", QT_TRANSLATE_NOOP("YVMtrCorpInfoList", "Material Name")).wide(160),
        YVQColumnSpec("materialInfoNameEn", QT_TRANSLATE_NOOP("YVMtrCorpInfoList", "Material English Name"))
            .wide(160),
        YVQColumnSpec("otherName", QT_TRANSLATE_NOOP("YVMtrCorpInfoList", "Material Other Name")).wide(130),
        YVQColumnSpec("materialInfoModel", QT_TRANSLATE_NOOP("YVMtrCorpInfoList", "Material Model"))
            .wide(120),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVMtrCorpInfoList", "Material Unit Name")).wide(120)};
    // The "|" entries part the commands into groups: changing records, refreshing, printing.
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The second string follows the record class: list and detail name MtrMaterialDetailInfo rows,
    // which list() and detail() create, while the dialog's request names MtrMaterialInfo, which
    // dialog() creates. Change a request's record and its factory together.
    f.listGet = {QStringLiteral("YVMtrCorpInfoList_GetCorpInfoList"),
                 QStringLiteral("mtrMaterialDetailInfoList")};
    f.listDelete = {QStringLiteral("YVMtrCorpInfoList_DelCorpInfoList")};
    f.detailGet = {QStringLiteral("YVMtrCorpInfoDetail_GetCorpMtrInfoDetail"),
                   QStringLiteral("mtrMaterialDetailInfoList")};
    f.dialogGet = {QStringLiteral("YVMtrCorpInfoAdd_GetCorpMaterialInfo"),
                   QStringLiteral("mtrMaterialInfoList")};
    f.dialogAdd = {QStringLiteral("YVMtrCorpInfoAdd_AddCorpMaterial"), QStringLiteral("mtrMaterialInfo")};
    f.dialogEdit = {QStringLiteral("YVMtrCorpInfoAdd_EditCorpMaterial")};

    // Each refusal comes as a short text and a longer one. They stay in the list's translation
    // context because it is the list that offers edit and delete.
    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVMtrCorpInfoList", "Please select a piece of crop. Information to edit.");
    f.selectToEditDetail = QT_TRANSLATE_NOOP(
        "YVMtrCorpInfoList", "Please select a piece of crop. Information to edit,or you won't edit");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVMtrCorpInfoList", "Please select a piece of crop. mtr. Information to delete.");
    f.selectToDeleteDetail = QT_TRANSLATE_NOOP(
        "YVMtrCorpInfoList", "Please select a piece of crop. mtr. Information to delete,or you won't delete");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVMtrCorpInfoList", "Are you sure to delete piece of corp. mtr. info?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVMtrCorpInfoList", "A piece of corp. information has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVMtrCorpInfoDetail", "Failed to get the material info detail info.");
    // Fields start at columns 0 and 2 in rows 0 to 2. YVMtrCorpInfoDetail puts its drawing at
    // column 4 across exactly these three rows, so a further row or column here calls for a change
    // of that placement.
    f.detailFields = {
        YVQFieldSpec::line("msiCd", QT_TRANSLATE_NOOP("YVMtrCorpInfoDetail", "Material Info Number"))
            .at(0, 0),
        YVQFieldSpec::line("materialInfoName", QT_TRANSLATE_NOOP("YVMtrCorpInfoDetail", "Material Name"))
            .at(0, 2),
        YVQFieldSpec::line("materialInfoNameEn",
                           QT_TRANSLATE_NOOP("YVMtrCorpInfoDetail", "Material English Name"))
            .at(1, 0),
        YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVMtrCorpInfoDetail", "Material Unit")).at(1, 2),
        YVQFieldSpec::memo("materialInfoModel", QT_TRANSLATE_NOOP("YVMtrCorpInfoDetail", "Material Model"))
            .at(2, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVMtrCorpInfoDetail", "Remark")).at(2, 2)};
    f.detailMargin = 6;

    f.addTitle = QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Add Corporation Material");
    f.editTitle = QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Edit Corporation Material");
    f.added = QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd",
                                "A piece of corp. mtr. information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd",
                                 "A piece of corp. mtr. information has been edited successfully.");
    // The pattern counts characters and also accepts an empty text: 100 characters match, 101 do
    // not. That a name is present is therefore left to required() and the notEmpty checks, and the
    // optional other names can share the pattern.
    const QString line100 = QStringLiteral("^.{0,100}$");
    // YVMtrCorpInfoAdd addresses these inputs by name: it looks up "unitNo" to choose a unit, and
    // manualPicker() fills seven of the nine, having no value for otherName and otherNameEn.
    // Rename an input here and those strings must follow. The three long memos start at column 0
    // and have a row each to themselves.
    f.inputs = {
        YVQFieldSpec::line("materialInfoName", QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Material Chinese Name"))
            .at(0, 0)
            .required()
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please input Chinese name of the material.")),
        YVQFieldSpec::line("materialInfoNameEn",
                           QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Material English Name"))
            .at(0, 2)
            .required()
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please input English name of the material.")),
        YVQFieldSpec::line("otherName", QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Another Name"))
            .at(1, 0)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please input another Chinese name of the material.")),
        YVQFieldSpec::line("otherNameEn", QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Another English Name"))
            .at(1, 2)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please input another English name of the material.")),
        YVQFieldSpec::line("msiCd", QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "IMPA Code"))
            .at(2, 0)
            .bytes(6)
            .tip(QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please input IMPA code of the material.")),
        // The choices are the server's quantity units (YVMtrCorpInfoAdd reads them).
        YVQFieldSpec::combo("unitNo", QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Material Unit"))
            .at(2, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please select the unit of the material.")),
        YVQFieldSpec::memo("materialInfoModel", QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Material Model"))
            .at(3, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please input material model.")),
        YVQFieldSpec::memo("materialInfoModelEn",
                           QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Material English Model"))
            .at(4, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please input material english model.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Remark"))
            .at(5, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please input remark."))};
    // The three inputs marked required() each have a notEmpty check here, so keep both in step.
    // The code's check allows two lengths: an empty text passes, "123456" passes, and "1234" is
    // refused although it keeps within the input's limit of 6.
    f.checks = {
        YVQCheckSpec::notEmpty("materialInfoName",
                               QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please input a name of mtr."))
            .detailed(QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd",
                                        "A name of mtr. can not be null, length limited to 100 characters."))
            .asTyped(),
        YVQCheckSpec::notEmpty("materialInfoNameEn",
                               QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please input a english name of mtr."))
            .asTyped(),
        // An IMPA code is six characters, or none at all.
        YVQCheckSpec::matches(
            "msiCd", QStringLiteral("(.{6})?"),
            QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please update the IMPA code set six chars.")),
        YVQCheckSpec::notEmpty("unitNo",
                               QT_TRANSLATE_NOOP("YVMtrCorpInfoAdd", "Please select the material unit."))};
    // New materials go under the tree node the dialog is given; an edit never moves a material.
    f.addParams = {{QStringLiteral("stdNo"), YVQValueSpec::context(QStringLiteral("stdNo"))}};
    // The first input of the form, at row 0 and column 0, so typing can start again from the top.
    f.resetFocus = QStringLiteral("materialInfoName");
    f.dialogSize = QSize(550, 350);
    // The list waits for a tree node; the picker and the catalogue page through it. Once loaded,
    // its commands stay on when the node is taken away: they say what to choose.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

} // namespace

namespace YVMtrCorpFamily {

// Adds to the shared part the stdNo parameter, which YVMtrCorpInfoList::changeByTree sets before
// each reload. Since NoFirstLoad is set, the first request waits until a node has supplied it.
YVQRecordFamily list()
{
    YVQRecordFamily f = materialBase();
    // Makes a new record on every call, so rows do not share one object.
    f.record = [] {
        return new MtrMaterialDetailInfo;
    };
    // The node chosen in the tree.
    f.upstreamParams = {QStringLiteral("stdNo")};
    return f;
}

// Needs no upstream parameter, unlike list(): the pane is driven by the material's key, not by a
// tree node. The record class is the list's own.
YVQRecordFamily detail()
{
    YVQRecordFamily f = materialBase();
    f.record = [] {
        return new MtrMaterialDetailInfo;
    };
    return f;
}

// Differs from the other two in its record class, which must fit dialogGet and dialogAdd. The tree
// node for a new material arrives as the dialog's "stdNo" context value, through addParams.
YVQRecordFamily dialog()
{
    YVQRecordFamily f = materialBase();
    f.record = [] {
        return new MtrMaterialInfo;
    };
    return f;
}

} // namespace YVMtrCorpFamily
