#include "YVWosDefectEdit.h"

YVQRecordFamily YVWosDefectEdit::family(bool defect)
{
    YVQRecordFamily f = orderFamily(QStringLiteral("YVWosDefectEdit_GetInfo"));
    f.dialogEdit = YVQRequestSpec(QStringLiteral("YVWosDefectEdit_SaveInfo"), QString())
                       .mappedTo(QStringLiteral("YVWosCommandSelect_ChangeToDefect"));
    f.editTitle = defect ? QStringLiteral(QT_TR_NOOP("Defect Edit")) : QStringLiteral(QT_TR_NOOP("Defect Append Edit"));
    f.edited = QStringLiteral(QT_TR_NOOP("A defect has been edited successfully."));
    f.inputs = {YVQFieldSpec::memo("woDefect", QT_TR_NOOP("Defect"))
                    .at(0, 0)
                    .span(3)
                    .required()
                    .bytes(1024)
                    .tip(QT_TR_NOOP("Please input content of the defect.")),
                YVQFieldSpec::memo("memo", QT_TR_NOOP("Remark"))
                    .at(1, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TR_NOOP("Please input remark of the defect."))};
    f.checks = {YVQCheckSpec::notEmpty("woDefect", QT_TR_NOOP("Please input defect content."))
                    .detailed(QT_TR_NOOP("A defect content can't be null."))};
    return f;
}

YVWosDefectEdit::YVWosDefectEdit(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo, bool defect)
    : YVWosOrderDialog(owner, parent, woNo.toString(), family(defect),
                       tr("Are you sure to change the wos's status to defect?"),
                       defect ? QStringLiteral("0") : QStringLiteral("1"))
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWosDefectEdit::wosDefectEditSignal);
}
