/*
 * Supplies the read-only view of a single certificate application. The pane has no logic of its
 * own: family() describes the server request, the record class and the captions, and the
 * constructor passes that description to the base pane. The same function is handed to the family
 * join, which is built with the library's other static objects.
 */
#include "YVCrtApplyDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "CrtRequestListType.h"

YVQRecordFamily YVCrtApplyDetail::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.record = [] {
        return new CrtRequestListType;
    };
    f.keyProperty = QStringLiteral("crtReqListNo");
    f.detailGet = {QStringLiteral("YVCrtApplyDetail_GetCrtApplyInfo"),
                   QStringLiteral("crtRequestListTypeList")};
    // The application is read with its certificate type.
    f.detailParams = {QStringLiteral("stdNo")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVCrtApplyDetail", "Failed to get the apply  detail info.");
    // Rows hold up to two fields, starting at columns 0 and 2; the operate date has a row to
    // itself, and the remark spans 3 so that it runs under both.
    f.detailFields = {
        YVQFieldSpec::line("stdName", QT_TRANSLATE_NOOP("YVCrtApplyDetail", "Crt. Type")).at(0, 0),
        YVQFieldSpec::line("crtReqPeople", QT_TRANSLATE_NOOP("YVCrtApplyDetail", "Applicant")).at(0, 2),
        YVQFieldSpec::line("crtReqDate", QT_TRANSLATE_NOOP("YVCrtApplyDetail", "Apply Date")).at(1, 0),
        YVQFieldSpec::line("crtReqOperatorName", QT_TRANSLATE_NOOP("YVCrtApplyDetail", "Operator")).at(1, 2),
        YVQFieldSpec::line("crtReqOperationTime", QT_TRANSLATE_NOOP("YVCrtApplyDetail", "Operate Date"))
            .at(2, 0),
        YVQFieldSpec::memo("crtReqMemo", QT_TRANSLATE_NOOP("YVCrtApplyDetail", "Remark")).at(3, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

YVCrtApplyDetail::YVCrtApplyDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, family())
{
    setObjectName(QStringLiteral("crtApplyDetail"));
}

namespace {

const YVQFamilyJoin<YVCrtApplyDetail> joinApplyDetail(&YVCrtApplyDetail::family);

} // namespace
