/*
 * Defines a one-field remark dialog that moves a work order through one of two workflow
 * transitions. The constructor picks the transition from the mode and passes it to the base dialog
 * together with the form from family(); the base's update signal is then sent on as this class's
 * own.
 */
#include "YVWosCancelEdit.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosWorkflow.h"

YVQRecordFamily YVWosCancelEdit::family()
{
    YVQRecordFamily f = orderFamily(QStringLiteral("YVWosCancelEdit_GetInfo"));
    f.inputs = {YVQFieldSpec::memo("memo", QT_TR_NOOP("Remark"))
                    .at(0, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TR_NOOP("Please input reamrk of the defect."))};
    f.dialogSize = QSize(500, 200);
    return f;
}

// Mode 0 takes the "CANCLE" transition and any other value takes "LEGACY". The code must match the
// workflow's spelling. The signal's second argument is 1 in both cases, so it does not tell a
// receiver which transition ran.
YVWosCancelEdit::YVWosCancelEdit(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &woNo)
    : YVWosOrderDialog(
          staticMetaObject, owner, parent, woNo.toString(),
          YVWosWorkflow::transition(mode == 0 ? QStringLiteral("CANCLE") : QStringLiteral("LEGACY")),
          family())
{
    connect(this, &YVQRecordDialog::updatedSignal, this,
            [this](const QString &woNo) { emit wosCancelEditSignal(woNo, 1); });
}

namespace {

// Cancelling a work order, and leaving it out, share one form.
const YVQFamilyJoin<YVWosCancelEdit> joinCancel([] { return YVWosCancelEdit::family(); });

} // namespace
