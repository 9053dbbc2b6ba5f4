/*
 * Describes the small dialog that adds a temporary work order to a ship. The ship number given to
 * the constructor travels as a context value under "shipNo", and the job picker reads it back from
 * there to offer that ship's jobs. Choosing a job shows its name and stores its number as the
 * source of the work order.
 */
#include "YVWosCurInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosTempJobList.h"

#include "WosWorkOrder.h"

YVQRecordFamily YVWosCurInfoAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.record = [] {
        return new WosWorkOrder;
    };
    // The dialog is opened for adding with an empty key, so there is no work order number to start
    // from.
    f.keyProperty = QStringLiteral("woNo");
    f.dialogAdd = {QStringLiteral("YVWosCurInfoAdd_SaveCurInfo"), QStringLiteral("wosWorkOrderList")};
    f.addTitle = QStringLiteral(QT_TR_NOOP("Temp Wos. Add"));
    f.added = QStringLiteral(QT_TR_NOOP("Temporary wos has been add successfully"));
    // Each press opens another picker of the ship's temporary jobs; a choice in any of them sets
    // the job the work order comes from.
    const YVQFieldPicker jobs =
        YVQFieldPicker::window([](YVQRecordDialog *dialog) {
            return new YVWosTempJobList(dialog, dialog->contextValue(QStringLiteral("shipNo")));
        })
            .showing("jobName")
            .handing("jobNo", "woSrcNo")
            .button("jobPickButton");
    f.inputs = {YVQFieldSpec::picker("jobName", QT_TR_NOOP("Job Name"), jobs)
                    .at(0, 0)
                    .required()
                    .tip(QT_TR_NOOP("Please select job name.")),
                YVQFieldSpec::date("woPlanDate", QT_TR_NOOP("Plan Date"))
                    .at(1, 0)
                    .tip(QT_TR_NOOP("Please select Plan date."))
                    .defaultsTo(YVQValueSpec::today())};
    // The check looks at the visible job name, not at woSrcNo; the picker fills both from the same
    // choice.
    f.checks = {YVQCheckSpec::notEmpty("jobName", QT_TR_NOOP("Please select a work."))};
    f.dialogSize = QSize(300, 120);
    return f;
}

YVWosCurInfoAdd::YVWosCurInfoAdd(YVQAppWinBase *owner, QWidget *parent, const QString &shipNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, AddMode, QString(), family(),
                      {{QStringLiteral("shipNo"), shipNo}})
{
    // The receiving signal takes no arguments, so Qt drops those of updatedSignal: listeners learn
    // that something was added, but not which work order.
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWosCurInfoAdd::wosCurUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVWosCurInfoAdd> joinTemporaryOrder(&YVWosCurInfoAdd::family);

} // namespace
