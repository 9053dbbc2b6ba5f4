/*
 * Describes a read-only pane showing one user's account and hands that description to
 * YVQRecordDetailPane, which does the loading and display. The class adds no state of its own.
 */
#include "YVAuthUserDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthLoginName.h"

#include "AuthUserDetail.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthUserDetail::detailFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.record = [] {
        return new AuthUserDetail;
    };
    // The full login name identifies the user, prefix included.
    f.keyProperty = QStringLiteral("loginName");
    f.detailGet = {QStringLiteral("YVAuthUserDetail_GetUserInfo"), QStringLiteral("authUserDetailList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVAuthUserDetail", "Failed to get the user info. detail .");
    // The login name is passed through YVAuthLoginName::shown for display, so the text on screen
    // can differ from the key and should not be used as one. Positions are row and column, with a
    // second field of a row at column 2.
    f.detailFields = {
        YVQFieldSpec::line("loginName", QT_TRANSLATE_NOOP("YVAuthUserDetail", "Login Name"))
            .at(0, 0)
            .shownThrough(&YVAuthLoginName::shown),
        YVQFieldSpec::line("empNo", QT_TRANSLATE_NOOP("YVAuthUserDetail", "Employee Number")).at(1, 0),
        YVQFieldSpec::line("empName", QT_TRANSLATE_NOOP("YVAuthUserDetail", "Employee Name")).at(1, 2),
        YVQFieldSpec::line("validDate", QT_TRANSLATE_NOOP("YVAuthUserDetail", "Valid Date")).at(2, 0),
        YVQFieldSpec::check("isLocked", QT_TRANSLATE_NOOP("YVAuthUserDetail", "Avalable&Locked"))
            .checkText(QT_TRANSLATE_NOOP("YVAuthUserDetail", "IsLocked"))
            .at(2, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVAuthUserDetail", "Remark")).at(3, 0).span(3)};
    return f;
}

YVAuthUserDetail::YVAuthUserDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, detailFamily())
{
}

void YVAuthUserDetail::fixChkIsLock() {}

namespace {

// Registers the family when the plug-in is loaded, before a pane exists, which is why detailFamily
// is static.
const YVQFamilyJoin<YVAuthUserDetail> joinUserDetail(&YVAuthUserDetail::detailFamily);

} // namespace
