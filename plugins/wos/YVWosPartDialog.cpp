#include "YVWosPartDialog.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosCmnPrtWin.h"

YVQRecordFamily YVWosPartDialog::family(const YVWosPartVariant &variant)
{
    // The common-use parts of the work order's equipment ("..."), for a new part only; the unit
    // follows the part.
    const YVQFieldPicker common =
        YVQFieldPicker::window([](YVQRecordDialog *dialog) {
            return new YVWosCmnPrtWin(dialog->owningWindow(), dialog,
                                      dialog->contextValue(QStringLiteral("compNo")));
        })
            .showing(QStringLiteral("prtName"))
            .handing(QStringLiteral("ecpPartNo"), QStringLiteral("prtNo"))
            .handing(QStringLiteral("ecpUnit"), variant.part.unit)
            .button(QStringLiteral("commonPartButton"))
            .onlyWhenAdding();
    YVQRecordFamily f = variant.part.dialogFamily(common);
    // A consumed part is changed under its work order.
    if (variant.kind == YVWosPartVariant::Consumed)
        f.editParams = {{QStringLiteral("woNo"), YVQValueSpec::record(QStringLiteral("woNo"))}};
    return f;
}

YVWosPartDialog::YVWosPartDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                 const YVWosPartVariant &variant, int mode, const QString &key,
                                 const QVariantMap &row, const QString &compNo, bool forJob)
    : YVQJobPartDialog(texts, owner, parent, variant.part, family(variant), mode, key,
                       {{QStringLiteral("compNo"), compNo},
                        {QStringLiteral("prtName"), row.value(QStringLiteral("prtName")).toString()}},
                       // A part planned for a job is filed under the job, not as a work order.
                       forJob ? QStringLiteral("jobNo") : QStringLiteral("TDto.woNo"))
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWosPartDialog::shdPrtUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVWosPartDialog> joinScheduledPart([] {
    return YVWosPartDialog::family(YVWosPartVariant::scheduled());
});
const YVQFamilyJoin<YVWosPartDialog>
    joinConsumedPart([] { return YVWosPartDialog::family(YVWosPartVariant::consumed()); },
                     QStringLiteral("consumed"));

} // namespace
