/*
 * Lists a department's send sheets and holds back the start of one until its lines are counted. A
 * row change forgets the old count and emits the sheet; the line list answers through
 * ifCanSubmitSlot(). start() runs from the toolbar command and, if that came too early, again from
 * the slot; with a count above 0 it hands over to the workflow commands.
 */
#include "YVQSendSheetList.h"

#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordWizard.h"
#include "YVQSendSheets.h"
#include "YVQWorkflowCommands.h"

YVQSendSheetList::YVQSendSheetList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                   const YVQRecordFamily &family, const YVQWorkflow &workflow)
    : YVQWorkflowList(texts, QStringLiteral("sendSheets"), owner, parent, family, running(workflow, this))
{
    connect(this, &YVQRecordListPane::rowSelected, this, &YVQSendSheetList::rowChanged);
}

YVQWorkflow YVQSendSheetList::running(const YVQWorkflow &workflow, YVQSendSheetList *list)
{
    // The runs are called only once the list stands.
    YVQWorkflow w = workflow;
    w.transition(QStringLiteral("STARTSDS"))->run = [list](const QVariantMap &) {
        list->start();
    };
    w.transition(QStringLiteral("NEWSDSBYAPS"))->run = [list](const QVariantMap &) {
        list->openNewSenSheet();
    };
    w.transition(QStringLiteral("YVQSYSACTION_REFRESH"))->run = [list](const QVariantMap &) {
        list->refresh();
    };
    return w;
}

YVQRecordWizard *YVQSendSheetList::wizard() const
{
    return m_wizard;
}

void YVQSendSheetList::changeByKey(QString stdNo, QString includeFlag, QString stdName, QString)
{
    m_stdNo = stdNo;
    m_stdName = stdName;
    follow({{QStringLiteral("stdNo"), stdNo},
            {QStringLiteral("queryType"), stdNo.isEmpty() ? QString() : includeFlag}});
}

void YVQSendSheetList::rowChanged(const QVariantMap &row)
{
    // Cleared before the signal goes out: a directly connected slot may bring the new count before
    // emit returns, and clearing afterwards would lose it.
    m_countedSheet.clear();
    m_lineCount.clear();
    m_startWaiting.clear();
    emit selectedItemChangedSignal(row.value(QStringLiteral("sdsNo")).toString(),
                                   row.value(QStringLiteral("sdsStatusCd")).toString());
}

void YVQSendSheetList::ifCanSubmitSlot(QString sdsNo, QString lineCount)
{
    // A late count for a sheet that is no longer current is dropped.
    if (sdsNo.isEmpty() || sdsNo != currentKey())
        return;
    m_countedSheet = sdsNo;
    m_lineCount = lineCount;
    if (m_startWaiting == sdsNo) {
        // Cleared first, so that one request to start is not repeated by later counts of the same
        // sheet.
        m_startWaiting.clear();
        start();
    }
}

void YVQSendSheetList::start()
{
    // The commands have checked the row and its status.
    const QString key = currentKey();
    // Until this sheet's lines are counted the start waits for the count.
    if (m_countedSheet != key) {
        m_startWaiting = key;
        return;
    }
    if (m_lineCount.toDouble() <= 0) {
        warn(tr("There are no detail ,you can not commit."),
             tr("There are no detail ,you can not commit.please add detail."));
        return;
    }
    commands()->start(QStringLiteral("STARTSDS"));
}

QMap<QString, QString> YVQSendSheetList::formContext() const
{
    // With stdNo "12", deptPart is "12-", unless a translation changes the dash.
    return {{QStringLiteral("stdNo"), m_stdNo},
            {QStringLiteral("deptPart"), m_stdNo + tr("-")},
            {QStringLiteral("stdName"), m_stdName}};
}

void YVQSendSheetList::openNewSenSheet()
{
    if (!owningWindow())
        return;
    m_wizard = createWizard(formContext());
    if (!m_wizard)
        return;
    connect(m_wizard, &YVQRecordWizard::recordAdded, this,
            [this](const QString &key) { reloadSelecting(key, YVQRecordDialog::AddMode); });
    m_wizard->show();
}
