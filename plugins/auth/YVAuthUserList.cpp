/*
 * Lists the users of a chosen department and starts the actions on the selected one. userFamily
 * describes the table, its toolbar, requests and dialogs; lockCommands describes locking and
 * unlocking as two transitions on isLocked; the constructor passes both to the base class and
 * connects the two remaining buttons itself. A department arrives through changeByKey, which
 * stores the list parameters and then reloads. The dialogs, the password window and the borrowed
 * employee card work from the current row.
 */
#include "YVAuthUserList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthLoginName.h"
#include "YVAuthUserAdd.h"
#include "YVAuthUserResetPsw.h"

#include "YVQBorrow.h"
#include "YVQAppWinBase.h"
#include "YVQWorkflowCommands.h"

#include "AuthUserDetail.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQTableView.h"
#include "YVQToolBar.h"

#include <QCoreApplication>

namespace {
// The names read from the lock's point of view: enabling a user unlocks the account, disabling
// locks it. lockCommands ties each request to its button.
const YVQRequestSpec kEnable(QStringLiteral("YVAuthUserList_Enabled"));
const YVQRequestSpec kDisable(QStringLiteral("YVAuthUserList_Disabled"));
} // namespace

YVQRecordFamily YVAuthUserList::userFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_USER");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new AuthUserDetail;
    };
    f.keyProperty = QStringLiteral("loginName");
    // Values needed from a row beyond its key: empName goes to the edit dialog, empNo to the
    // employee card, and isLocked decides which lock command may run. isLocked and isAvailable
    // have no column of their own.
    f.bound = {QStringLiteral("empName"), QStringLiteral("empNo"), QStringLiteral("isAvailable"),
               QStringLiteral("isLocked")};
    f.columns = {YVQColumnSpec("empNo", QT_TRANSLATE_NOOP("YVAuthUserList", "Emp. Number")).wide(120),
                 YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVAuthUserList", "Emp. Name")).wide(120),
                 YVQColumnSpec("loginName", QT_TRANSLATE_NOOP("YVAuthUserList", "Login Name")).wide(120),
                 YVQColumnSpec("validDate", QT_TRANSLATE_NOOP("YVAuthUserList", "Valid Date")).wide(120)};
    // The first four names are looked up elsewhere: ENABLED and DISABLED are the transition names
    // in lockCommands, RESETPWD and PSNDETAIL are searched for in the constructor. Rename them in
    // both places, or the button loses its action.
    f.toolbar = {QStringLiteral("ENABLED"),
                 QStringLiteral("DISABLED"),
                 QStringLiteral("RESETPWD"),
                 QStringLiteral("PSNDETAIL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthUserList_GetUserList"), QStringLiteral("authUserDetailList")};
    f.listDelete = {QStringLiteral("YVAuthUserList_DelUserList")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVAuthUserList", "Please select a user to edit.");
    f.selectToEditDetail =
        QT_TRANSLATE_NOOP("YVAuthUserList", "User can not be null,length limited to 100 characters");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVAuthUserList", "Please select a user to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVAuthUserList", "Are you sure to delete a user?");
    f.deleted = QT_TRANSLATE_NOOP("YVAuthUserList", "A user has been deleted successfully.");
    // Nothing is listed until a department is chosen, with or without its sub-departments; a tree
    // node that is no department leaves the last user on show and the toolbar as it is.
    f.upstreamParams = {QStringLiteral("stdNo"), QStringLiteral("queryType")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled |
                YVQRecordFamily::FollowersKeepWhenEmptied;
    // A new user is made in the department on show; an edit shows the user's employee.
    f.dialogContext = {{QStringLiteral("stdNo"), YVQValueSpec::listValue(QStringLiteral("stdNo"))},
                       {QStringLiteral("empName"), YVQValueSpec::row(QStringLiteral("empName"))}};
    // Creates the dialog for a mode; c carries the dialogContext values under the names given
    // above.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &c) -> YVQRecordDialog * {
        // An add has no user yet, so the department takes the place of the key and serves the
        // employee picker. The employee name stays empty until one is picked.
        if (mode == YVQRecordDialog::AddMode)
            return new YVAuthUserAdd(owner, owner, mode, c.value(QStringLiteral("stdNo")), QString());
        // An edit gets the user's key, and the employee name from the row.
        if (mode == YVQRecordDialog::EditMode)
            return new YVAuthUserAdd(owner, owner, mode, key, c.value(QStringLiteral("empName")));
        // No other mode has a dialog here.
        return nullptr;
    };
    return f;
}

YVQWorkflow YVAuthUserList::lockCommands()
{
    // Locked ("1") or not: a user is unlocked only when locked, and locked only when not.
    YVQWorkflow w;
    w.module = QStringLiteral("auth");
    w.keyProperty = QStringLiteral("loginName");
    // The row's value of this property is compared with the states named in the transitions below.
    w.statusProperty = QStringLiteral("isLocked");
    const QString locked = QStringLiteral("1");
    YVQTransition start;
    start.name = QStringLiteral("ENABLED");
    start.text = QT_TRANSLATE_NOOP("YVAuthUserList", "Enabled");
    start.request = kEnable;
    start.selectFirst = QT_TRANSLATE_NOOP("YVAuthUserList", "Please select a user to start.");
    // With isLocked "1" the command goes on to its question; with "0" the user gets this message
    // instead and no request is sent.
    start.onlyWhile({locked}, QT_TRANSLATE_NOOP("YVAuthUserList", "This user is not be locked."));
    start.question = QT_TRANSLATE_NOOP("YVAuthUserList", "Are you sure to start this user?");
    start.done = QT_TRANSLATE_NOOP("YVAuthUserList", "A user has been started successfully.");
    YVQTransition stop;
    stop.name = QStringLiteral("DISABLED");
    stop.text = QT_TRANSLATE_NOOP("YVAuthUserList", "Disabled");
    stop.request = kDisable;
    stop.selectFirst = QT_TRANSLATE_NOOP("YVAuthUserList", "Please select a user to stop.");
    // The mirror case: "1" is refused and other values go on. The two rules are written
    // differently, so a value other than "0" or "1" counts as not locked in both.
    stop.refusedIn({locked}, QT_TRANSLATE_NOOP("YVAuthUserList", "This user has been locked."));
    stop.question = QT_TRANSLATE_NOOP("YVAuthUserList", "Are you sure to stop this user?");
    stop.done = QT_TRANSLATE_NOOP("YVAuthUserList", "A user has been stoped successfully.");
    w.transitions = {start, stop};
    return w;
}

YVAuthUserList::YVAuthUserList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("YVAuthUserList"), owner, parent, userFamily(),
                      lockCommands())
{
    // Buttons that are neither standard actions nor transitions. A further one needs a line here
    // and its name in the family's toolbar.
    const QList<std::tuple<QString, QString, void (YVAuthUserList::*)()>> own = {
        {QStringLiteral("RESETPWD"), tr("ResetPwd"), &YVAuthUserList::openResetPwdWin},
        {QStringLiteral("PSNDETAIL"), tr("PsnDetail"), &YVAuthUserList::openPsnDetailWin}};
    for (const auto &[name, caption, slot] : own) {
        // A name without an action in the toolbar is skipped, so the list also works without that
        // button.
        if (YVQAction *action = getToolbar()->findActionByName(name)) {
            action->setText(caption);
            connect(action, &QAction::triggered, this, slot);
        }
    }
    connect(qobject_cast<YVQTableView *>(getTableView()), &YVQTableView::modelChanged, this, &YVAuthUserList::changeModelList);
    // Nothing to list until a department is chosen.
    getToolbar()->setEnabled(false);
}

// Takes the department and the choice of including its sub-departments; the last two arguments are
// not used. Both parameters must be set before refresh, or the list would be loaded with a value
// from the previous department.
void YVAuthUserList::changeByKey(QString deptNo, QString withChildren, QString, QString)
{
    setListParam(QStringLiteral("stdNo"), deptNo);
    setListParam(QStringLiteral("queryType"), withChildren);
    refresh();
}

void YVAuthUserList::openResetPwdWin()
{
    // The key is the full login name, which the reset window needs, and not the shortened form in
    // the column.
    const QString loginName = currentKey();
    if (loginName.isEmpty()) {
        warn(tr("Please select a user to edit."), tr("User can not be null,length limited to 100 characters"));
        return;
    }
    YVQAppWinBase *owner = owningWindow();
    if (!owner)
        return;
    YVAuthUserResetPsw *win = new YVAuthUserResetPsw(owner, owner, loginName);
    // A QPointer, so it turns null by itself when the window is destroyed.
    m_resetWin = win;
    owner->addChildWin(win);
    win->show();
}

void YVAuthUserList::openPsnDetailWin()
{
    // The card is about the employee, so it is opened by employee number and not by the row's key.
    // No selected row and a user without a number both end in the same message.
    const QString empNo = getCurrentRowData().value(QStringLiteral("empNo")).toString();
    if (empNo.isEmpty()) {
        warn(tr("Please select a user."), tr("Please select a user."));
        return;
    }
    m_psnEmpNo = empNo;
    // The crew plug-in lends its employee card, a window of its own.
    QObject *lent = YVQBorrow::ask(QStringLiteral("Yorvan.TivApp.Psn"), QStringLiteral("YVPSN_NewPsnInfoDetail"),
                                   owningWindow(), this, {{QStringLiteral("param"), empNo}});
    // The lender returns a plain QObject. If it is not an application window it cannot be shown,
    // and it is deleted here because nothing else takes it over; if nothing was lent, the method
    // ends without a message.
    YVQAppWinBase *card = qobject_cast<YVQAppWinBase *>(lent);
    if (lent && !card)
        delete lent;
    if (!card)
        return;
    m_psnDetail = card;
    // Without an owning window the card is still shown, unlike the reset window, which is then not
    // opened.
    if (YVQAppWinBase *owner = owningWindow())
        owner->addChildWin(card);
    // Its size, grown where the card's values need more room so none shows cut.
    const QSize size = QSize(500, 300).expandedTo(card->sizeHint());
    // expandedTo takes the larger value for each side: a hint of 620 by 280 gives 620 by 300, and
    // a hint of 400 by 200 gives 500 by 300.
    card->resizeScrolling(size.width(), size.height());
    card->setWindowTitle(tr("Employee Detail Info"));
    card->show();
}

namespace {

// Registers the table description and the lock commands together at load time; both functions are
// static, so no list has to exist.
const YVQWorkflowJoin<YVAuthUserList> joinUsers(&YVAuthUserList::userFamily, &YVAuthUserList::lockCommands);

} // namespace
