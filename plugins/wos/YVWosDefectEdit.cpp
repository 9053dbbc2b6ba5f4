/*
 * Describes the form for a defect text and a remark, and uses it for two different steps of the
 * workflow. Fields, checks and fetch are the same for both; only the transition chosen in the
 * constructor differs. The base dialog's updatedSignal is passed on as wosDefectEditSignal.
 */
#include "YVWosDefectEdit.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosWorkflow.h"

YVQRecordFamily YVWosDefectEdit::family()
{
    YVQRecordFamily f = orderFamily(QStringLiteral("YVWosDefectEdit_GetInfo"));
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
    // The detailed text goes with the same check, so an empty defect has one short message and one
    // longer explanation.
    f.checks = {YVQCheckSpec::notEmpty("woDefect", QT_TR_NOOP("Please input defect content."))
                    .detailed(QT_TR_NOOP("A defect content can't be null."))};
    return f;
}

// The flag picks the workflow step by name: true gives "DEFECT", false gives "DEFECTADD". These
// names must exist in YVWosWorkflow.
YVWosDefectEdit::YVWosDefectEdit(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo, bool defect)
    : YVWosOrderDialog(
          staticMetaObject, owner, parent, woNo.toString(),
          YVWosWorkflow::transition(defect ? QStringLiteral("DEFECT") : QStringLiteral("DEFECTADD")),
          family())
{
    connect(this, &YVQRecordDialog::updatedSignal, this,
            [this](const QString &woNo) { emit wosDefectEditSignal(woNo, 1); });
}

namespace {

// A defect, and a defect appended to a closed work order, share one form.
const YVQFamilyJoin<YVWosDefectEdit> joinDefect([] { return YVWosDefectEdit::family(); });

} // namespace
