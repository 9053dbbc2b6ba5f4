/*
 * Describes the paged, read-only list of one user's logins and reloads it when another user is
 * announced. The pane starts with its toolbar disabled and without a first load, since no user is
 * known yet. changeByKey() then stores the login name as a request parameter and refreshes.
 */
#include "YVAuthLoginHisList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthLoginName.h"

#include "AuthLoginLog.h"

#include "YVQListToolBar.h"
#include "YVQTableView.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthLoginHisList::historyFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_USER");
    f.rightsPane = QStringLiteral("LOGINHISTORYLIST");
    f.record = [] {
        return new AuthLoginLog;
    };
    f.keyProperty = QStringLiteral("logNo");
    // Keeps the name among the row's bound values, where
    // YVAuthLoginName::showColumnWithoutPrefix() looks for it when it rewrites a column's text.
    f.bound = {QStringLiteral("loginName")};
    f.columns = {YVQColumnSpec("loginName", QT_TRANSLATE_NOOP("YVAuthLoginHisList", "Login Name")).wide(80),
                 YVQColumnSpec("logTime", QT_TRANSLATE_NOOP("YVAuthLoginHisList", "Time")).wide(160),
                 YVQColumnSpec("logIp", QT_TRANSLATE_NOOP("YVAuthLoginHisList", "Log IP")).wide(120)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthLoginHisList_GetLoginHistoryList"), QStringLiteral("authLoginLogList")};
    // The same name changeByKey() sets; the two must be changed together.
    f.upstreamParams = {QStringLiteral("loginName")};
    // Greyed until a user is first chosen; Refresh and Print stay once the list has loaded.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVAuthLoginHisList::YVAuthLoginHisList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("YVAuthLoginHisList"), owner, parent,
                        historyFamily())
{
    // The cast gives null if the view is of another class, and the connection would then fail with
    // no more than a runtime warning.
    connect(qobject_cast<YVQTableView *>(getTableView()), &YVQTableView::modelChanged, this, &YVAuthLoginHisList::changeModelList);
    getToolbar()->setEnabled(false);
}

// The parameter has to be set before the refresh, or the request would go out for the previous
// user. The name is the full one, with the company prefix, as in the other requests.
void YVAuthLoginHisList::changeByKey(QString loginName)
{
    setListParam(QStringLiteral("loginName"), loginName);
    refresh();
}

namespace {

const YVQFamilyJoin<YVAuthLoginHisList> joinLoginHistory(&YVAuthLoginHisList::historyFamily);

} // namespace
