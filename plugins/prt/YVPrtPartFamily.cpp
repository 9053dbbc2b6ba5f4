#include "YVPrtPartFamily.h"

#include "YVPrtInfoAdd.h"

#include "PrtDetailPartInfo.h"
#include "PrtFindPrtList.h"
#include "PrtPartInfo.h"

namespace {

YVQRecordFamily partBase()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("prt");
    f.rightsWindow = QStringLiteral("PRT_CORPLIST");
    f.rightsPane = QStringLiteral("LIST");
    f.keyProperty = QStringLiteral("prtNo");
    f.bound = {QStringLiteral("prtName"), QStringLiteral("unitNo"), QStringLiteral("unitName")};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVPrtInfoAdd(owner, owner, mode, key, QString());
    };
    f.deleteKeyParam = QStringLiteral("prtNo");
    f.columns = {{QStringLiteral("prtName"), QT_TRANSLATE_NOOP("YVPrtInfoList", "Part Name"), 150},
                 {QStringLiteral("prtNameEn"), QT_TRANSLATE_NOOP("YVPrtInfoList", "Part Name En"), 150},
                 {QStringLiteral("prtModel"), QT_TRANSLATE_NOOP("YVPrtInfoList", "Part Model"), 100},
                 {QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVPrtInfoList", "Unit Name"), 80},
                 {QStringLiteral("prtMakerName"), QT_TRANSLATE_NOOP("YVPrtInfoList", "Part Maker Name"), 150}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("COPY"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVPrtInfoList_GetPrtInfoList"), QStringLiteral("prtFindPrtListList")};
    f.listDelete = {QStringLiteral("YVPrtInfoList_DeletePrtInfo")};
    f.detailGet = {QStringLiteral("YVPrtInfoDetail_GetPrtInfoDetail"), QStringLiteral("prtDetailPartInfoList")};
    f.dialogGet = {QStringLiteral("YVPrtInfoAdd_GetPrtInfo"), QStringLiteral("prtPartInfoList")};
    f.dialogAdd = {QStringLiteral("YVPrtInfoAdd_AddPart"), QStringLiteral("prtPartInfoList")};
    f.dialogEdit = {QStringLiteral("YVPrtInfoAdd_EditPart"), QStringLiteral("prtPartInfoList")};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVPrtInfoList", "Please select a part to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPrtInfoList", "Please select a part to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPrtInfoList", "Are you sure to delete a part?");
    f.deleted = QT_TRANSLATE_NOOP("YVPrtInfoList", "A part has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Failed to get the part detail info.");
    f.detailFields = {
        {QStringLiteral("prtName"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Part Name"), 0, 0},
        {QStringLiteral("prtNameEn"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "English Name"), 0, 2},
        {QStringLiteral("prtModel"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Part Model"), 1, 0},
        {QStringLiteral("prtSpec"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Specification Number"), 1, 2},
        {QStringLiteral("stdName"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Part Type"), 2, 0},
        {QStringLiteral("partCd"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Part Cd"), 2, 2},
        {QStringLiteral("prtMakerName"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Maker"), 3, 0},
        {QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Prt Unit"), 3, 2},
        {QStringLiteral("otherName"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "OtherName"), 4, 0},
        {QStringLiteral("otherNameEn"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "OtherNameEn"), 4, 2},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Remark"), 5, 0, 3, YVQFieldSpec::Memo}};
    f.detailMargin = 6;

    f.addTitle = QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Add Part");
    f.editTitle = QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Edit Part");
    f.added = QT_TRANSLATE_NOOP("YVPrtInfoAdd", "A part has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPrtInfoAdd", "A part has been edit successfully.");
    const QString line100 = QStringLiteral("^.{0,100}$");
    f.inputs = {
        {QStringLiteral("prtName"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Part Name"), 0, 0, 3, YVQFieldSpec::Line,
         true, 100, line100, QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the part name.")},
        {QStringLiteral("prtNameEn"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Part English Name"), 1, 0, 3,
         YVQFieldSpec::Line, false, 100, line100,
         QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the part English name.")},
        {QStringLiteral("prtModel"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Part Model"), 2, 0, 1, YVQFieldSpec::Line,
         false, 100, line100, QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the part model.")},
        {QStringLiteral("prtModelEn"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Part Model En"), 2, 2, 1,
         YVQFieldSpec::Line, false, 100, line100,
         QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the part model english.")},
        {QStringLiteral("prtSpec"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Specification"), 3, 0, 1, YVQFieldSpec::Line,
         false, 1024, QStringLiteral("^.{0,1024}$"),
         QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the part's size and rating.")},
        {QStringLiteral("partCd"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Prt number"), 3, 2, 1, YVQFieldSpec::Line,
         false, 100, line100, QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input prt number.")},
        {QStringLiteral("otherName"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Prt Other Name"), 4, 0, 1,
         YVQFieldSpec::Line, false, 100, line100,
         QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input Prt Other Name.")},
        {QStringLiteral("otherNameEn"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Prt Other Name En"), 4, 2, 1,
         YVQFieldSpec::Line, false, 100, line100,
         QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input Prt Other Name En.")},
        {QStringLiteral("prtMaker"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Maker"), 5, 0, 1, YVQFieldSpec::Custom, true,
         0, QString(), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please select a maker.")},
        {QStringLiteral("unitNo"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Material Unit"), 5, 2, 1, YVQFieldSpec::Combo,
         true, 0, QString(), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please select unit of the prt.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Remark"), 6, 0, 3, YVQFieldSpec::Memo, false, 0,
         QString(), QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please input the remark.")}};
    f.checks = {{QStringLiteral("prtName"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Name in Chinese or English, Please fill at least one name .")},
                {QStringLiteral("prtMaker"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please select a maker.")},
                {QStringLiteral("unitNo"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QT_TRANSLATE_NOOP("YVPrtInfoAdd", "Please select a part unit.")}};
    f.resetFocus = QStringLiteral("prtName");
    f.dialogSize = QSize(500, 360);
    // The list waits for a type node; the part picker and the catalogue page through it.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

} // namespace

namespace YVPrtPartFamily {

YVQRecordFamily list()
{
    YVQRecordFamily f = partBase();
    f.record = [] { return new PrtFindPrtList; };
    return f;
}

YVQRecordFamily detail()
{
    YVQRecordFamily f = partBase();
    f.record = [] { return new PrtDetailPartInfo; };
    return f;
}

YVQRecordFamily dialog()
{
    YVQRecordFamily f = partBase();
    f.record = [] { return new PrtPartInfo; };
    return f;
}

} // namespace YVPrtPartFamily
