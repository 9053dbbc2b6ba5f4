/*
 * Sets up a picker window over a list of jobs and turns its result into a signal with two strings.
 * pickerSpec() wraps the family from temporaryJobFamily() with the ship parameter and the values
 * to hand back; the constructor gives that spec to the base class and forwards picked. The family
 * function is also handed to a file-scope join object.
 */
#include "YVWosTempJobList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"

#include "WosTempJobList.h"

namespace {

// The jobs a temporary work order may be raised for.
YVQRecordFamily temporaryJobFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.textContext = "YVWosPickList";
    f.record = [] {
        return new WosTempJobList;
    };
    // The key and the bound jobName are the two values the picker requires and hands back.
    f.keyProperty = QStringLiteral("jobNo");
    f.bound = {QStringLiteral("jobName")};
    f.columns = {
        YVQColumnSpec("jobName", QT_TRANSLATE_NOOP("YVWosPickList", "Job Name")).wide(160),
        YVQColumnSpec("jobNo", QT_TRANSLATE_NOOP("YVWosPickList", "Job No.")).wide(80),
        YVQColumnSpec("jobClassName", QT_TRANSLATE_NOOP("YVWosPickList", "Job ClassName")).wide(100),
        YVQColumnSpec("jobTypeName", QT_TRANSLATE_NOOP("YVWosPickList", "Job TypeName")).wide(100),
        YVQColumnSpec("compName", QT_TRANSLATE_NOOP("YVWosPickList", "Comp Name")).wide(120),
        YVQColumnSpec("shipDutiesName", QT_TRANSLATE_NOOP("YVWosPickList", "Ship DutiesName")).wide(110),
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVWosPickList", "Department Name")).wide(120),
        YVQColumnSpec("timerTypeName", QT_TRANSLATE_NOOP("YVWosPickList", "Timer TypeName")).wide(100)};
    f.toolbar = {QStringLiteral(QT_TRANSLATE_NOOP("YVWosPickList", "Confirm")), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVWosTempJobList_GetWosTempJobList"), QStringLiteral("wosTempJobListList")};
    // No first load is wanted, since shipNo comes only with the picker's parameters.
    f.options = YVQRecordFamily::NoFirstLoad;
    return f;
}

} // namespace

YVQPickerSpec YVWosTempJobList::pickerSpec(const QString &shipNo)
{
    YVQPickerSpec s;
    s.textContext = "YVWosTempJobList";
    s.title = QT_TRANSLATE_NOOP("YVWosTempJobList", "Temp Job List");
    s.size = QSize(800, 300);
    s.margin = 0;
    s.list = YVQPickerSpec::familyList(temporaryJobFamily(), QStringLiteral("YVWosPickList"));
    // Without a ship nothing is asked and the list stays empty.
    s.params = {{QStringLiteral("shipNo"), shipNo}};
    s.handBack = {QStringLiteral("jobNo"), QStringLiteral("jobName")};
    s.required = {QStringLiteral("jobNo"), QStringLiteral("jobName")};
    s.missing = QT_TRANSLATE_NOOP("YVWosTempJobList", "Please select a job");
    // This name matches the Confirm entry in the family's toolbar, so the two have to change
    // together.
    s.okName = QStringLiteral("Confirm");
    s.okText.clear();
    s.okInList = true;
    return s;
}

YVWosTempJobList::YVWosTempJobList(QWidget *parent, const QString &shipNo)
    : YVQPickerWin(nullptr, parent, pickerSpec(shipNo))
{
    // The map is read by the names in handBack; one left out there would reach the signal as an
    // empty string.
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &job) {
        emit selectedItemChangedSignal(job.value(QStringLiteral("jobNo")).toString(),
                                       job.value(QStringLiteral("jobName")).toString());
    });
}

namespace {

// Constructed during static initialisation; it takes the function's address, not a finished
// family.
const YVQFamilyJoin<YVQRecordListPane> joinTemporaryJobs(&temporaryJobFamily,
                                                         QStringLiteral("temporary jobs"));

} // namespace
