#include "YVPrtSdsList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtNewSendSheet.h"
#include "YVPrtSdsAdd.h"
#include "YVPrtSdsFamily.h"

#include "YVQAppWinBase.h"
#include "YVQWorkflowCommands.h"

YVPrtSdsList::YVPrtSdsList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("sendSheets"), owner, parent, YVPrtSdsFamily::sheetList(), [this] {
        YVQWorkflow w = YVPrtSdsFamily::workflow();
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
    setObjectName(QStringLiteral("prtSdsList"));
    connect(this, &YVQRecordListPane::rowSelected, this, &YVPrtSdsList::rowChanged);
}

YVPrtNewSendSheet *YVPrtSdsList::wizard() const
{
    return m_wizard;
}

void YVPrtSdsList::changeByKey(QString stdNo, QString includeFlag, QString stdName, QString)
{
    m_stdNo = stdNo;
    m_stdName = stdName;
    follow({{QStringLiteral("stdNo"), stdNo},
            {QStringLiteral("queryType"), stdNo.isEmpty() ? QString() : includeFlag}});
}

void YVPrtSdsList::rowChanged(const QVariantMap &row)
{
    m_countedSheet.clear();
    m_lineCount.clear();
    m_startWaiting.clear();
    emit selectedItemChangedSignal(row.value(QStringLiteral("sdsNo")).toString(),
                                   row.value(QStringLiteral("sdsStatusCd")).toString());
}

void YVPrtSdsList::ifCanSubmitSlot(QString sdsNo, QString lineCount)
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

QString YVPrtSdsList::status()
{
    return getCurrentRowData().value(QStringLiteral("sdsStatusCd")).toString();
}

void YVPrtSdsList::start()
{
    const QString key = currentKey();
    if (key.isEmpty()) {
        const QString text = tr("Please select a sds");
        warn(text, text);
        return;
    }
    if (status() == QLatin1String(YVPrtSdsFamily::Started)) {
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

void YVPrtSdsList::openEditWin()
{
    if (!currentKey().isEmpty() && status() == QLatin1String(YVPrtSdsFamily::Started)) {
        const QString text = tr("The piece of sds has already start.you can not edit.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openEditWin();
}

void YVPrtSdsList::deleteBaseList()
{
    if (!currentKey().isEmpty() && status() == QLatin1String(YVPrtSdsFamily::Started)) {
        const QString text = tr("The piece of sds has already start.you can not delete.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::deleteBaseList();
}

QMap<QString, QString> YVPrtSdsList::formContext() const
{
    return {{QStringLiteral("stdNo"), m_stdNo},
            {QStringLiteral("deptPart"), m_stdNo + tr("-")},
            {QStringLiteral("stdName"), m_stdName}};
}

void YVPrtSdsList::openNewSenSheet()
{
    if (!owningWindow())
        return;
    m_wizard = new YVPrtNewSendSheet(owningWindow(), this, formContext());
    connect(m_wizard, &YVQRecordWizard::recordAdded, this,
            [this](const QString &key) { reloadSelecting(key, YVQRecordDialog::AddMode); });
    m_wizard->show();
}

YVQRecordDialog *YVPrtSdsList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    return new YVPrtSdsAdd(owningWindow(), owningWindow(), mode, key, formContext());
}

void YVPrtSdsList::deleteSds()
{
    deleteBaseList();
}

void YVPrtSdsList::createSds() {}

void YVPrtSdsList::openStartSenSheet()
{
    start();
}

void YVPrtSdsList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQFamilyJoin<YVPrtSdsList> joinSendSheets(&YVPrtSdsFamily::sheetList);

} // namespace
