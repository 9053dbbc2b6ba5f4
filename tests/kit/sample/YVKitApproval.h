#ifndef YVKITAPPROVAL_H
#define YVKITAPPROVAL_H

#include "YVQAppMainWin.h"
#include "YVQRecordFamily.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkflow.h"
#include "YVQWorkflowHistory.h"
#include "YVQWorkflowList.h"

#include <YVQDtoObject.h>

// The sample plug-in's approval family, made of the kit's workflow shape: applications are
// submitted in "Kit Apply" (the server gives each a work item for the approver of its department),
// decided with a comment in "Kit Approve" (the inbox of the applications that wait for the user),
// and both windows show the chosen application's lines and approval history. What each command
// refuses in which status is declared once (the commands' refusals, the list actions' locks, the
// lines locked by their application's status) and the stand-in's routes hold to the same.

class KitApply : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString applyNo MEMBER m_applyNo)
    Q_PROPERTY(QString applyCd MEMBER m_applyCd)
    Q_PROPERTY(QString applyName MEMBER m_applyName)
    Q_PROPERTY(QString applyDept MEMBER m_applyDept)
    Q_PROPERTY(QString applyStatCd MEMBER m_applyStatCd)
    Q_PROPERTY(QString applyStatName MEMBER m_applyStatName)
    Q_PROPERTY(QString workItemId MEMBER m_workItemId)
public:
    YVQDtoObject *getInstance() override { return new KitApply; }

private:
    QString m_applyNo, m_applyCd, m_applyName, m_applyDept, m_applyStatCd, m_applyStatName, m_workItemId;
};

class KitApplyLine : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString lineNo MEMBER m_lineNo)
    Q_PROPERTY(QString applyNo MEMBER m_applyNo)
    Q_PROPERTY(QString lineName MEMBER m_lineName)
public:
    YVQDtoObject *getInstance() override { return new KitApplyLine; }

private:
    QString m_lineNo, m_applyNo, m_lineName;
};

class KitApplyStep : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString applyHistNo MEMBER m_applyHistNo)
    Q_PROPERTY(QString applyTime MEMBER m_applyTime)
    Q_PROPERTY(QString applyComment MEMBER m_applyComment)
    Q_PROPERTY(QString empName MEMBER m_empName)
    Q_PROPERTY(QString workItemId MEMBER m_workItemId)
public:
    YVQDtoObject *getInstance() override { return new KitApplyStep; }

private:
    QString m_applyHistNo, m_applyTime, m_applyComment, m_empName, m_workItemId;
};

namespace KitApproval {
extern const char *const New;
extern const char *const Submitted;
extern const char *const Approved;
extern const char *const Rejected;
// The applications' workflow with the commands of one window ("SUBMIT"; "APPROVE", "REJECT").
YVQWorkflow workflow(const QStringList &commands);
// The applications of a window ("KIT_APPLY": edit and delete locked by the status; "KIT_APPROVE").
YVQRecordFamily listFamily(const QString &window, const QString &listGet);
YVQRecordFamily formFamily();
// The lines of the application chosen in a window, locked by its status.
YVQRecordFamily lineFamily(const QString &window);
YVQRecordFamily lineForm();
} // namespace KitApproval

class KitApplyList : public YVQWorkflowList
{
    Q_OBJECT
public:
    KitApplyList(YVQAppWinBase *owner, QWidget *parent);
};

class KitApproveList : public YVQWorkflowList
{
    Q_OBJECT
public:
    KitApproveList(YVQAppWinBase *owner, QWidget *parent);
};

class KitApplyLineList : public YVQRecordListPane
{
    Q_OBJECT
public:
    KitApplyLineList(YVQAppWinBase *owner, QWidget *parent, const QString &window);
};

// The decision's dialog as a thin class of the kit's: its transition comes from the workflow, and
// it adds only the signal its callers connect.
class KitApproveAdd : public YVQTransitionDialog
{
    Q_OBJECT
public:
    KitApproveAdd(YVQAppWinBase *owner, QWidget *parent, const YVQTransition &transition, const QString &key,
                  const QString &workItem);

signals:
    void kitApproveUpdateSignal();
};

class KitApplyHistory : public YVQWorkflowHistory
{
    Q_OBJECT
public:
    KitApplyHistory(YVQAppWinBase *owner, QWidget *parent);
};

// "Kit Apply" (KIT_APPLY) and "Kit Approve" (KIT_APPROVE): the list over the history.
class KitApprovalWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit KitApprovalWin(bool inbox);
};

#endif
