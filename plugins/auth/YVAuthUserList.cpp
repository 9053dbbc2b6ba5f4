#include "YVAuthUserList.h"
#include "YVQFamilyRegistry.h"

#include "YVAuthLoginName.h"
#include "YVAuthUserAdd.h"
#include "YVAuthUserResetPsw.h"

#include "YVQBorrow.h"
#include "YVQAppWinBase.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include "AuthUserDetail.h"

#include "YVQAction.h"
#include "YVQMessageBox.h"
#include "YVQListToolBar.h"
#include "YVQTableView.h"
#include "YVQToolBar.h"

#include <YVQDtoRtn.h>

#include <QCoreApplication>

namespace {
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
    f.bound = {QStringLiteral("empName"), QStringLiteral("empNo"), QStringLiteral("isAvailable"),
               QStringLiteral("isLocked")};
    f.columns = {YVQColumnSpec("empNo", QT_TRANSLATE_NOOP("YVAuthUserList", "Emp. Number")).wide(120),
                 YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVAuthUserList", "Emp. Name")).wide(120),
                 YVQColumnSpec("loginName", QT_TRANSLATE_NOOP("YVAuthUserList", "Login Name")).wide(120),
                 YVQColumnSpec("validDate", QT_TRANSLATE_NOOP("YVAuthUserList", "Valid Date")).wide(120)};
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
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVAuthUserList::YVAuthUserList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("YVAuthUserList"), owner, parent, userFamily())
{
    const QList<std::tuple<QString, QString, void (YVAuthUserList::*)()>> own = {
        {QStringLiteral("ENABLED"), tr("Enabled"), &YVAuthUserList::startUser},
        {QStringLiteral("DISABLED"), tr("Disabled"), &YVAuthUserList::stopUser},
        {QStringLiteral("RESETPWD"), tr("ResetPwd"), &YVAuthUserList::openResetPwdWin},
        {QStringLiteral("PSNDETAIL"), tr("PsnDetail"), &YVAuthUserList::openPsnDetailWin}};
    for (const auto &[name, caption, slot] : own) {
        if (YVQAction *action = getToolbar()->findActionByName(name)) {
            action->setText(caption);
            connect(action, &QAction::triggered, this, slot);
        }
    }
    connect(qobject_cast<YVQTableView *>(getTableView()), &YVQTableView::modelChanged, this, &YVAuthUserList::changeModelList);
    // Nothing to list until a department is chosen.
    getToolbar()->setEnabled(false);
}

void YVAuthUserList::changeByKey(QString deptNo, QString withChildren, QString, QString)
{
    m_deptKey = deptNo;
    m_withChildren = withChildren;
    setListParam(QStringLiteral("stdNo"), deptNo);
    setListParam(QStringLiteral("queryType"), withChildren);
    refresh();
}

bool YVAuthUserList::readyToLoad() const
{
    return !m_deptKey.isEmpty() && !m_withChildren.isEmpty();
}

void YVAuthUserList::changeModelList(QAbstractItemModel *model)
{
    YVAuthLoginName::showColumnWithoutPrefix(model, 2);
}

YVQRecordDialog *YVAuthUserList::createDialog(int mode, const QString &key)
{
    YVQAppWinBase *owner = owningWindow();
    if (!owner)
        return nullptr;
    if (mode == YVQRecordDialog::AddMode)
        return new YVAuthUserAdd(owner, owner, YVQRecordDialog::AddMode, m_deptKey, QString());
    if (mode == YVQRecordDialog::EditMode)
        return new YVAuthUserAdd(owner, owner, YVQRecordDialog::EditMode, key,
                                 getCurrentRowData().value(QStringLiteral("empName")).toString());
    return nullptr;
}

void YVAuthUserList::openResetPwdWin()
{
    const QString loginName = currentKey();
    if (loginName.isEmpty()) {
        warn(tr("Please select a user to edit."), tr("User can not be null,length limited to 100 characters"));
        return;
    }
    YVQAppWinBase *owner = owningWindow();
    if (!owner)
        return;
    YVAuthUserResetPsw *win = new YVAuthUserResetPsw(owner, owner, loginName);
    m_resetWin = win;
    owner->addChildWin(win);
    win->show();
}

void YVAuthUserList::openPsnDetailWin()
{
    const QString empNo = getCurrentRowData().value(QStringLiteral("empNo")).toString();
    if (empNo.isEmpty()) {
        warn(tr("Please select a user."), tr("Please select a user."));
        return;
    }
    m_psnEmpNo = empNo;
    // The crew plug-in lends its employee card, a window of its own.
    QObject *lent = YVQBorrow::ask(QStringLiteral("Yorvan.TivApp.Psn"), QStringLiteral("YVPSN_NewPsnInfoDetail"),
                                   owningWindow(), this, {{QStringLiteral("param"), empNo}});
    YVQAppWinBase *card = qobject_cast<YVQAppWinBase *>(lent);
    if (lent && !card)
        delete lent;
    if (!card)
        return;
    m_psnDetail = card;
    if (YVQAppWinBase *owner = owningWindow())
        owner->addChildWin(card);
    card->resize(500, 300);
    card->setWindowTitle(tr("Employee Detail Info"));
    card->show();
}

void YVAuthUserList::startUser()
{
    const QMap<QString, QVariant> row = getCurrentRowData();
    const QString loginName = row.value(QStringLiteral("loginName")).toString();
    if (loginName.isEmpty()) {
        warn(tr("Please select a user to start."), tr("Please select a user to start."));
        return;
    }
    if (row.value(QStringLiteral("isLocked")).toString() != QLatin1String("1")) {
        warn(tr("This user is not be locked."), tr("This user is not be locked."));
        return;
    }
    if (YVQMessageBox::question(this, tr("Confirm"), tr("Are you sure to start this user?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    sendChange(kEnable.id, loginName);
}

void YVAuthUserList::stopUser()
{
    const QMap<QString, QVariant> row = getCurrentRowData();
    const QString loginName = row.value(QStringLiteral("loginName")).toString();
    if (loginName.isEmpty()) {
        warn(tr("Please select a user to stop."), tr("Please select a user to stop."));
        return;
    }
    if (row.value(QStringLiteral("isLocked")).toString() == QLatin1String("1")) {
        warn(tr("This user has been locked."), tr("This user has been locked."));
        return;
    }
    if (YVQMessageBox::question(this, tr("Confirm"), tr("Are you sure to stop this user?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    sendChange(kDisable.id, loginName);
}

void YVAuthUserList::sendChange(const QString &requestId, const QString &loginName)
{
    const YVQRequestSpec &spec = requestId == kEnable.id ? kEnable : kDisable;
    requests()->send(spec, family().module, {{QStringLiteral("loginName"), loginName}}, YVQPaneRequest::Once);
}

void YVAuthUserList::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kEnable.id && requestId != kDisable.id)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    const QString done = requestId == kEnable.id ? tr("A user has been started successfully.")
                                                 : tr("A user has been stoped successfully.");
    YVQMessageBox::show(this, tr("Information"), done, done, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    refresh();
}

namespace {

const YVQFamilyJoin<YVAuthUserList> joinUsers(&YVAuthUserList::userFamily);

} // namespace
