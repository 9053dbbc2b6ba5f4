#include "YVWosCancelEdit.h"

YVQRecordFamily YVWosCancelEdit::family(int mode)
{
    YVQRecordFamily f = orderFamily(QStringLiteral("YVWosCancelEdit_GetInfo"));
    if (mode == 0) {
        f.dialogEdit = YVQRequestSpec(QStringLiteral("YVWosCancelEdit_SaveCancelInfo"), QString())
                           .mappedTo(QStringLiteral("YVWosCommandSelect_ChangeToCancel"));
        f.editTitle = QStringLiteral(QT_TR_NOOP("Cancel Edit"));
        f.edited = QStringLiteral(QT_TR_NOOP("A cancel has been edited successfully."));
    } else {
        f.dialogEdit = YVQRequestSpec(QStringLiteral("YVWosCancelEdit_SaveLeaveInfo"), QString())
                           .mappedTo(QStringLiteral("YVWosCommandSelect_ChangeToLeave"));
        f.editTitle = QStringLiteral(QT_TR_NOOP("Leave Edit"));
        f.edited = QStringLiteral(QT_TR_NOOP("A leaveout has been edited successfully."));
    }
    f.inputs = {YVQFieldSpec::memo("memo", QT_TR_NOOP("Remark"))
                    .at(0, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TR_NOOP("Please input reamrk of the defect."))};
    f.dialogSize = QSize(500, 200);
    return f;
}

YVWosCancelEdit::YVWosCancelEdit(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &woNo)
    : YVWosOrderDialog(owner, parent, woNo.toString(), family(mode),
                       mode == 0 ? tr("Are you sure to change the wos's status to cancel?")
                                 : tr("Are you sure to change the wos's status to leave?"),
                       QStringLiteral("0"))
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWosCancelEdit::wosCancelEditSignal);
}
