#include "YVVygLineInfoList.h"
#include "YVQFamilyRegistry.h"

#include "YVVygLineInfoAdd.h"

#include "VygCompanyPassageInfo.h"

YVQRecordFamily YVVygLineInfoList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.rightsWindow = QStringLiteral("VYG_PASSAGEINFO");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new VygCompanyPassageInfo;
    };
    f.keyProperty = QStringLiteral("comPassgaeNo");
    f.bound = {QStringLiteral("comPassgaeName"), QStringLiteral("startPort"), QStringLiteral("startPortName"),
               QStringLiteral("arrivePort"), QStringLiteral("arrivePortName")};
    f.columns = {YVQColumnSpec("comPassgaeName", QT_TRANSLATE_NOOP("YVVygLineInfoList", "shipLine Name")).wide(140),
                 YVQColumnSpec("startPortName", QT_TRANSLATE_NOOP("YVVygLineInfoList", "Start Port")).wide(120),
                 YVQColumnSpec("arrivePortName", QT_TRANSLATE_NOOP("YVVygLineInfoList", "Arrive Port")).wide(120),
                 YVQColumnSpec("passageTypeName", QT_TRANSLATE_NOOP("YVVygLineInfoList", "shipLine Type"))
                     .wide(120)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVVygLineInfoList_GetShipLineList"), QStringLiteral("vygCompanyPassageInfoList")};
    f.listDelete = {QStringLiteral("YVVygLineInfoList_DelShipLineList")};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVVygLineInfoAdd(owner, owner, mode, key);
    };
    f.selectToEdit = QT_TRANSLATE_NOOP("YVVygLineInfoList", "Please select a Crop. ship-line to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVVygLineInfoList", "Please select a Crop. ship-line to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVVygLineInfoList", "Are you sure to delete a Crop. ship-line? ");
    f.deleted = QT_TRANSLATE_NOOP("YVVygLineInfoList", "A Crop. ship-line has been deleted successfully.");
    f.options = YVQRecordFamily::Paged;
    return f;
}

YVVygLineInfoList::YVVygLineInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, family())
{
    setObjectName(QStringLiteral("vygLineList"));
}

namespace {

const YVQFamilyJoin<YVVygLineInfoList> joinLineList(&YVVygLineInfoList::family);

} // namespace
