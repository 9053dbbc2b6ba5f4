#include "YVWosDefectEdit.h"

YVQRecordFamily YVWosDefectEdit::family(bool defect)
{
    YVQRecordFamily f = orderFamily(QStringLiteral("YVWosDefectEdit_GetInfo"));
    f.dialogEdit = {QStringLiteral("YVWosDefectEdit_SaveInfo"), QString(), QString(),
                    QStringLiteral("YVWosCommandSelect_ChangeToDefect")};
    f.editTitle = defect ? QStringLiteral(QT_TR_NOOP("Defect Edit")) : QStringLiteral(QT_TR_NOOP("Defect Append Edit"));
    f.edited = QStringLiteral(QT_TR_NOOP("A defect has been edited successfully."));
    f.inputs = {{QStringLiteral("woDefect"), QStringLiteral(QT_TR_NOOP("Defect")), 0, 0, 3, YVQFieldSpec::Memo, true, 1024,
                 QString(), QStringLiteral(QT_TR_NOOP("Please input content of the defect."))},
                {QStringLiteral("memo"), QStringLiteral(QT_TR_NOOP("Remark")), 1, 0, 3, YVQFieldSpec::Memo, false, 1024,
                 QString(), QStringLiteral(QT_TR_NOOP("Please input remark of the defect."))}};
    f.checks = {{QStringLiteral("woDefect"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QStringLiteral(QT_TR_NOOP("Please input defect content.")),
                 QStringLiteral(QT_TR_NOOP("A defect content can't be null."))}};
    return f;
}

YVWosDefectEdit::YVWosDefectEdit(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo, bool defect)
    : YVWosOrderDialog(owner, parent, woNo.toString(), family(defect),
                       tr("Are you sure to change the wos's status to defect?"),
                       defect ? QStringLiteral("0") : QStringLiteral("1"))
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWosDefectEdit::wosDefectEditSignal);
}
