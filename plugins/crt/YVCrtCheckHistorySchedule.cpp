/*
 * Describes a paged, printable list of the checks made on one certificate and builds the pane from
 * that description. The constructor passes family() to the base class, and the constant at the end
 * gives the same function to the registry, so both rest on one table. Selection, requests and
 * filling of rows are left to the base.
 */
#include "YVCrtCheckHistorySchedule.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQListToolBar.h"

#include "CrtCompleteChkInfo.h"

YVQRecordFamily YVCrtCheckHistorySchedule::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.rightsWindow = QStringLiteral("CRT_CHECK");
    f.rightsPane = QStringLiteral("CHECKHISTORY");
    f.record = [] {
        return new CrtCompleteChkInfo;
    };
    f.keyProperty = QStringLiteral("crtChkInfoNo");
    f.columns = {
        YVQColumnSpec("crtName", QT_TRANSLATE_NOOP("YVCrtCheckHistorySchedule", "Crt Chinese Name"))
            .wide(140),
        YVQColumnSpec("crtChkDate", QT_TRANSLATE_NOOP("YVCrtCheckHistorySchedule", "Check Date")).wide(100),
        YVQColumnSpec("crtOrgName", QT_TRANSLATE_NOOP("YVCrtCheckHistorySchedule", "Crt Check Org."))
            .wide(100),
        YVQColumnSpec("crtChkAddr", QT_TRANSLATE_NOOP("YVCrtCheckHistorySchedule", "Crt Check Addr"))
            .wide(120),
        YVQColumnSpec("crtChkTypeName", QT_TRANSLATE_NOOP("YVCrtCheckHistorySchedule", "Crt Check Type"))
            .wide(130),
        YVQColumnSpec("dictName", QT_TRANSLATE_NOOP("YVCrtCheckHistorySchedule", "Crt Result")).wide(130)};
    // Refresh and print suffice here: the description sets no delete request and no dialog, so an
    // edit or delete button would have nothing to work with.
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("crtNo")};
    f.listGet = {QStringLiteral("YVCrtCheckHistorySchedule_GetCrtChkScheduleList"),
                 QStringLiteral("crtCompleteChkInfoList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVCrtCheckHistorySchedule::YVCrtCheckHistorySchedule(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("checkHistory"), owner, parent, family())
{
    setObjectName(QStringLiteral("crtCheckHistory"));
    // The toolbar starts grey, in step with NoFirstLoad; nothing in this class enables it again,
    // so that rests with the base.
    getToolbar()->setEnabled(false);
}

namespace {

const YVQFamilyJoin<YVCrtCheckHistorySchedule> joinCheckHistorySchedule(&YVCrtCheckHistorySchedule::family);

} // namespace
