/*
 * Holds the declarative description of a part that the list, detail pane and dialog are built
 * from. partBase() fills in what they share: requests, texts, columns, form fields, checks and
 * save parameters. list(), detail() and dialog() each take a fresh copy and add the record class
 * they load, the list also its upstream parameter. The three classes pass these specs to their
 * base constructors and register the same functions through YVQFamilyJoin.
 */
#include "YVPrtPartFamily.h"

#include "YVPrtInfoAdd.h"
#include "YVQRecordFamily.h"

#include "YVQCommonPickers.h"

#include "CmnUnit.h"
#include "PrtDetailPartInfo.h"
#include "PrtFindPrtList.h"
#include "PrtPartInfo.h"

namespace {

// Everything set here reaches all three specs, even settings only one of them has a use for.
// Anything that must differ belongs in the functions at the end, which work on their own copy.
YVQRecordFamily partBase()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("prt");
    f.rightsWindow = QStringLiteral("PRT_CORPLIST");
    f.rightsPane = QStringLiteral("LIST");
    // Identifies a part throughout the family; the delete request sends the key under the same
    // name.
    f.keyProperty = QStringLiteral("prtNo");
    f.bound = {QStringLiteral("prtName"), QStringLiteral("unitNo"), QStringLiteral("unitName")};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        // An empty type node suits an edit, which does not read it. For adds and copies
        // YVPrtInfoList overrides createDialog() and passes the chosen type.
        return new YVPrtInfoAdd(owner, owner, mode, key, QString());
    };
    f.deleteKeyParam = QStringLiteral("prtNo");
    // The names are properties of the list's record class, PrtFindPrtList; a new column needs a
    // matching property there.
    f.columns = {
        YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVPrtInfoList", "Part Name")).wide(150),
        YVQColumnSpec("prtNameEn", QT_TRANSLATE_NOOP("YVPrtInfoList", "Part Name En")).wide(150),
        YVQColumnSpec("prtModel", QT_TRANSLATE_NOOP("YVPrtInfoList", "Part Model")).wide(100),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPrtInfoList", "Unit Name")).wide(60),
        YVQColumnSpec("prtMakerName", QT_TRANSLATE_NOOP("YVPrtInfoList", "Part Maker Name")).wide(150)};
    // "COPY" has no system prefix: it is the name YVPrtInfoList looks up to set the button's text,
    // so both must stay alike. "|" separates groups of commands.
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("COPY"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // Each request that returns records is paired with the name of its record list. The names
    // differ by record class, while the dialog's load, add and edit share one because they all
    // deal in PrtPartInfo.
    f.listGet = {QStringLiteral("YVPrtInfoList_GetPrtInfoList"), QStringLiteral("prtFindPrtListList")};
    f.listDelete = {QStringLiteral("YVPrtInfoList_DeletePrtInfo")};
    f.detailGet = {QStringLiteral("YVPrtInfoDetail_GetPrtInfoDetail"), QStringLiteral("prtDetailPartInfoList")};
    f.dialogGet = {QStringLiteral("YVPrtInfoAdd_GetPrtInfo"), QStringLiteral("prtPartInfoList")};
    f.dialogAdd = {QStringLiteral("YVPrtInfoAdd_AddPart"), QStringLiteral("prtPartInfoList")};
    f.dialogEdit = {QStringLiteral("YVPrtInfoAdd_EditPart"), QStringLiteral("prtPartInfoList")};

    // QT_TRANSLATE_NOOP only marks a text for translation and leaves the source string in the
    // spec. The context is the class that shows the text, so list, detail and dialog texts carry
    // different ones.
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPrtInfoList", "Please select a part to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPrtInfoList", "Please select a part to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPrtInfoList", "Are you sure to delete a part?");
    f.deleted = QT_TRANSLATE_NOOP("YVPrtInfoList", "A part has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Failed to get the part detail info.");
    // Rows 0 to 4 hold two fields each, at columns 0 and 2; the remark has row 5 to itself and
    // spans 3. The names are read from PrtDetailPartInfo, which the detail spec loads.
    f.detailFields = {
        YVQFieldSpec::line("prtName", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Part Name")).at(0, 0),
        YVQFieldSpec::line("prtNameEn", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "English Name")).at(0, 2),
        YVQFieldSpec::line("prtModel", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Part Model")).at(1, 0),
        YVQFieldSpec::line("prtSpec", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Specification Number")).at(1, 2),
        YVQFieldSpec::line("stdName", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Part Type")).at(2, 0),
        YVQFieldSpec::line("partCd", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Part Cd")).at(2, 2),
        YVQFieldSpec::line("prtMakerName", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Maker")).at(3, 0),
        YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Prt Unit")).at(3, 2),
        YVQFieldSpec::line("otherName", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "OtherName")).at(4, 0),
        YVQFieldSpec::line("otherNameEn", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "OtherNameEn")).at(4, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Remark")).at(5, 0).span(3)};
    f.detailMargin = 6;

    f.addTitle = QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Add Part");
    f.editTitle = QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Edit Part");
    f.added = QT_TRANSLATE_NOOP("YVPrtInfoAdd", "A part has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPrtInfoAdd", "A part has been edit successfully.");
    // Accepts up to 100 characters, and also none, so a field that must be filled needs required()
    // and a check besides. The byte limit is separate: 40 characters of three bytes each pass this
    // pattern, yet make 120 bytes in UTF-8.
    const QString line100 = QStringLiteral("^.{0,100}$");
    // The form uses the same grid as the detail: columns 0 and 2 for pairs, span(3) for a field
    // alone in its row. Name, maker and unit are the required ones. The specification is the
    // exception to the 100 limit, with 1024 in both its byte limit and its pattern; change the two
    // together.
    f.inputs = {YVQFieldSpec::line("prtName", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Part Name"))
                    .at(0, 0)
                    .span(3)
                    .required()
                    .bytes(100)
                    .matching(line100)
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the part name.")),
                YVQFieldSpec::line("prtNameEn", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Part English Name"))
                    .at(1, 0)
                    .span(3)
                    .bytes(100)
                    .matching(line100)
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the part English name.")),
                YVQFieldSpec::line("prtModel", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Part Model"))
                    .at(2, 0)
                    .bytes(100)
                    .matching(line100)
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the part model.")),
                YVQFieldSpec::line("prtModelEn", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Part Model En"))
                    .at(2, 2)
                    .bytes(100)
                    .matching(line100)
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the part model english.")),
                YVQFieldSpec::line("prtSpec", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Specification"))
                    .at(3, 0)
                    .bytes(1024)
                    .matching("^.{0,1024}$")
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input number of specification.")),
                YVQFieldSpec::line("partCd", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Prt number"))
                    .at(3, 2)
                    .bytes(100)
                    .matching(line100)
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input prt number.")),
                YVQFieldSpec::line("otherName", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Prt Other Name"))
                    .at(4, 0)
                    .bytes(100)
                    .matching(line100)
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input Prt Other Name.")),
                YVQFieldSpec::line("otherNameEn", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Prt Other Name En"))
                    .at(4, 2)
                    .bytes(100)
                    .matching(line100)
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input Prt Other Name En.")),
                YVQFieldSpec::picker("prtMaker", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Maker"),
                                     YVQCommonPickers::vendor({"YVPrtInfoAdd_GetMaker", "cmnVendorList"},
                                                              YVQCommonPickers::Maker))
                    .at(5, 0)
                    .required()
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please select a maker.")),
                YVQFieldSpec::combo("unitNo", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Material Unit"))
                    .at(5, 2)
                    .required()
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please select unit of the prt."))
                    // The part (edit, copy) is loaded once the units of the quantity type are in.
                    .choices(YVQLookupSpec({"YVPrtApplyAdd_GetUnit", "cmnUnitList"})
                                 .of<CmnUnit>("unitNo", "unitName")
                                 .with("unitTypeCd", YVQValueSpec::fixed("100005"))),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Remark"))
                    .at(6, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the remark."))};
    // These repeat the three required fields in form order, each with the message for an empty
    // value. A field made required above needs an entry here to have its own message.
    f.checks = {
        YVQCheckSpec::notEmpty(
            "prtName",
            QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Name in Chinese or English, Please fill at least one name .")),
        YVQCheckSpec::notEmpty("prtMaker", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please select a maker.")),
        YVQCheckSpec::notEmpty("unitNo", QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please select a part unit."))};
    // New parts and copies go under the type node the dialog is given; an edit keeps the part's
    // own type node as loaded (never the part's own number).
    f.addParams = {{QStringLiteral("stdNo"), YVQValueSpec::context(QStringLiteral("typeNode"))},
                   {QStringLiteral("prtTypeCd"), YVQValueSpec::context(QStringLiteral("typeNode"))}};
    // The type comes from the loaded record because an edit is opened with an empty typeNode;
    // reading the context here would send an empty type. A part loaded with stdNo "T7" is saved
    // with prtTypeCd "T7", whichever node the tree is on.
    f.editParams = {{QStringLiteral("prtTypeCd"), YVQValueSpec::record(QStringLiteral("stdNo"))}};
    f.resetFocus = QStringLiteral("prtName");
    f.dialogSize = QSize(500, 360);
    // The list waits for a type node; the part picker and the catalogue page through it. Once
    // loaded, its commands stay on when the type is taken away: they say what to choose.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

} // namespace

namespace YVPrtPartFamily {

// Used by the catalogue window and the part picker alike, since both place YVPrtInfoList; a change
// here shows in both.
YVQRecordFamily list()
{
    YVQRecordFamily f = partBase();
    // A factory and not a shared object: each call creates a new record.
    f.record = [] { return new PrtFindPrtList; };
    // The type node chosen in the tree.
    f.upstreamParams = {QStringLiteral("stdNo")};
    return f;
}

// The record class must carry blueprintPath besides the fields shown, as YVPrtInfoDetail reads it
// to fetch the drawing.
YVQRecordFamily detail()
{
    YVQRecordFamily f = partBase();
    f.record = [] { return new PrtDetailPartInfo; };
    return f;
}

// The form's field names and the stdNo that an edit sends back are read from PrtPartInfo, so it
// must keep these properties.
YVQRecordFamily dialog()
{
    YVQRecordFamily f = partBase();
    f.record = [] { return new PrtPartInfo; };
    return f;
}

} // namespace YVPrtPartFamily
