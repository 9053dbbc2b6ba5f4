#include "YVWosTempJobList.h"

#include "WosTempJobList.h"

YVQRecordFamily YVWosTempJobList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.record = [] {
        return new WosTempJobList;
    };
    f.keyProperty = QStringLiteral("jobNo");
    f.bound = {QStringLiteral("jobName")};
    f.columns = {{QStringLiteral("jobName"), QT_TRANSLATE_NOOP("YVWosPickList", "Job Name"), 160},
                 {QStringLiteral("jobNo"), QT_TRANSLATE_NOOP("YVWosPickList", "Job No."), 80},
                 {QStringLiteral("jobClassName"), QT_TRANSLATE_NOOP("YVWosPickList", "Job ClassName"), 100},
                 {QStringLiteral("jobTypeName"), QT_TRANSLATE_NOOP("YVWosPickList", "Job TypeName"), 100},
                 {QStringLiteral("compName"), QT_TRANSLATE_NOOP("YVWosPickList", "Comp Name"), 120},
                 {QStringLiteral("shipDutiesName"), QT_TRANSLATE_NOOP("YVWosPickList", "Ship DutiesName"), 110},
                 {QStringLiteral("stdName"), QT_TRANSLATE_NOOP("YVWosPickList", "Department Name"), 120},
                 {QStringLiteral("timerTypeName"), QT_TRANSLATE_NOOP("YVWosPickList", "Timer TypeName"), 100}};
    f.listGet = {QStringLiteral("YVWosTempJobList_GetWosTempJobList"), QStringLiteral("wosTempJobListList")};
    return f;
}

YVWosTempJobList::YVWosTempJobList(QWidget *parent, const QString &shipNo)
    : YVWosPickWin(parent, family(), {{QStringLiteral("shipNo"), shipNo}},
                   {QStringLiteral("jobNo"), QStringLiteral("jobName")}, tr("Please select a job"))
{
    setName(tr("Temp Job List"));
    resize(800, 300);
}

void YVWosTempJobList::chosen(const QVariantMap &row)
{
    emit selectedItemChangedSignal(row.value(QStringLiteral("jobNo")).toString(),
                                   row.value(QStringLiteral("jobName")).toString());
}
