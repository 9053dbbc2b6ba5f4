#include "YVWosTempJobList.h"

#include "WosTempJobList.h"

YVQPickerSpec YVWosTempJobList::pickerSpec(const QString &shipNo)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.textContext = "YVWosPickList";
    f.record = [] {
        return new WosTempJobList;
    };
    f.keyProperty = QStringLiteral("jobNo");
    f.bound = {QStringLiteral("jobName")};
    f.columns = {
        {QStringLiteral("jobName"), QT_TRANSLATE_NOOP("YVWosPickList", "Job Name"), 160},
        {QStringLiteral("jobNo"), QT_TRANSLATE_NOOP("YVWosPickList", "Job No."), 80},
        {QStringLiteral("jobClassName"), QT_TRANSLATE_NOOP("YVWosPickList", "Job ClassName"), 100},
        {QStringLiteral("jobTypeName"), QT_TRANSLATE_NOOP("YVWosPickList", "Job TypeName"), 100},
        {QStringLiteral("compName"), QT_TRANSLATE_NOOP("YVWosPickList", "Comp Name"), 120},
        {QStringLiteral("shipDutiesName"), QT_TRANSLATE_NOOP("YVWosPickList", "Ship DutiesName"), 110},
        {QStringLiteral("stdName"), QT_TRANSLATE_NOOP("YVWosPickList", "Department Name"), 120},
        {QStringLiteral("timerTypeName"), QT_TRANSLATE_NOOP("YVWosPickList", "Timer TypeName"), 100}};
    f.toolbar = {QStringLiteral(QT_TRANSLATE_NOOP("YVWosPickList", "Confirm")), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVWosTempJobList_GetWosTempJobList"), QStringLiteral("wosTempJobListList")};
    f.options = YVQRecordFamily::NoFirstLoad;

    YVQPickerSpec s;
    s.textContext = "YVWosTempJobList";
    s.title = QT_TRANSLATE_NOOP("YVWosTempJobList", "Temp Job List");
    s.size = QSize(800, 300);
    s.margin = 0;
    s.list = YVQPickerSpec::familyList(f, QStringLiteral("YVWosPickList"));
    // Without a ship nothing is asked and the list stays empty.
    s.params = {{QStringLiteral("shipNo"), shipNo}};
    s.handBack = {QStringLiteral("jobNo"), QStringLiteral("jobName")};
    s.required = {QStringLiteral("jobNo"), QStringLiteral("jobName")};
    s.missing = QT_TRANSLATE_NOOP("YVWosTempJobList", "Please select a job");
    s.okName = QStringLiteral("Confirm");
    s.okText.clear();
    s.okInList = true;
    return s;
}

YVWosTempJobList::YVWosTempJobList(QWidget *parent, const QString &shipNo)
    : YVQPickerWin(nullptr, parent, pickerSpec(shipNo))
{
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &job) {
        emit selectedItemChangedSignal(job.value(QStringLiteral("jobNo")).toString(),
                                       job.value(QStringLiteral("jobName")).toString());
    });
}

void YVWosTempJobList::saveInfo()
{
    confirm();
}
