#include "YVMtrSendSheetList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrNewSendSheet.h"
#include "YVMtrSdsFamily.h"
#include "YVMtrSendSheetAdd.h"

#include "YVQAppWinBase.h"
#include "YVQWorkflowCommands.h"

YVMtrSendSheetList::YVMtrSendSheetList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("sendSheets"), owner, parent, YVMtrSdsFamily::sheetList(), [this] {
        YVQWorkflow w = YVMtrSdsFamily::workflow();
        w.transition(QStringLiteral("STARTSDS"))->run = [this](const QVariantMap &) {
            start();
        };
        w.transition(QStringLiteral("NEWSDSBYAPS"))->run = [this](const QVariantMap &) {
            openNewSenSheet();
        };
        w.transition(QStringLiteral("YVQSYSACTION_REFRESH"))->run = [this](const QVariantMap &) {
            refresh();
        };
        return w;
    }())
{
    setObjectName(QStringLiteral("mtrSendSheetList"));
    connect(this, &YVQRecordListPane::rowSelected, this, &YVMtrSendSheetList::rowChanged);
}

YVMtrNewSendSheet *YVMtrSendSheetList::wizard() const
{
    return m_wizard;
}

void YVMtrSendSheetList::changeByKey(QString stdNo, QString includeFlag, QString stdName, QString)
{
    m_stdNo = stdNo;
    m_stdName = stdName;
    follow({{QStringLiteral("stdNo"), stdNo},
            {QStringLiteral("queryType"), stdNo.isEmpty() ? QString() : includeFlag}});
}

void YVMtrSendSheetList::rowChanged(const QVariantMap &row)
{
    m_countedSheet.clear();
    m_lineCount.clear();
    m_startWaiting.clear();
    emit selectedItemChangedSignal(row.value(QStringLiteral("sdsNo")).toString(),
                                   row.value(QStringLiteral("sdsStatusCd")).toString());
}

void YVMtrSendSheetList::ifCanSubmitSlot(QString sdsNo, QString lineCount)
{
    if (sdsNo.isEmpty() || sdsNo != currentKey())
        return;
    m_countedSheet = sdsNo;
    m_lineCount = lineCount;
    if (m_startWaiting == sdsNo) {
        m_startWaiting.clear();
        start();
    }
}

QString YVMtrSendSheetList::status()
{
    return getCurrentRowData().value(QStringLiteral("sdsStatusCd")).toString();
}

void YVMtrSendSheetList::start()
{
    const QString key = currentKey();
    if (key.isEmpty()) {
        const QString text = tr("Please select a sds");
        warn(text, text);
        return;
    }
    if (status() == QLatin1String(YVMtrSdsFamily::Started)) {
        const QString text = tr("The piece of sds has already start.");
        warn(text, text);
        return;
    }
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

void YVMtrSendSheetList::openEditWin()
{
    if (!currentKey().isEmpty() && status() == QLatin1String(YVMtrSdsFamily::Started)) {
        const QString text = tr("The piece of sds has already start.you can not edit.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openEditWin();
}

void YVMtrSendSheetList::deleteBaseList()
{
    if (!currentKey().isEmpty() && status() == QLatin1String(YVMtrSdsFamily::Started)) {
        const QString text = tr("The piece of sds has already start.you can not delete.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::deleteBaseList();
}

QMap<QString, QString> YVMtrSendSheetList::formContext() const
{
    return {{QStringLiteral("stdNo"), m_stdNo},
            {QStringLiteral("deptPart"), m_stdNo + tr("-")},
            {QStringLiteral("stdName"), m_stdName}};
}

void YVMtrSendSheetList::openNewSenSheet()
{
    if (!owningWindow())
        return;
    m_wizard = new YVMtrNewSendSheet(owningWindow(), this, formContext());
    connect(m_wizard, &YVQRecordWizard::recordAdded, this,
            [this](const QString &key) { reloadSelecting(key, YVQRecordDialog::AddMode); });
    m_wizard->show();
}

YVQRecordDialog *YVMtrSendSheetList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    return new YVMtrSendSheetAdd(owningWindow(), owningWindow(), mode, key, formContext());
}

namespace {

const YVQFamilyJoin<YVMtrSendSheetList> joinSendSheets(&YVMtrSdsFamily::sheetList);

} // namespace
