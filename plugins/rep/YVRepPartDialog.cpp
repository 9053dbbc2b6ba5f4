/*
 * Builds the dialog for one part of a repair order and registers its description for both
 * variants. family() turns a variant into a record description whose picker and edit parameters
 * read values by name from the dialog's context. The constructor supplies that context to
 * YVQJobPartDialog, so "equipment", "repairNo" and "prtNo" must be spelled alike in both places.
 */
#include "YVRepPartDialog.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQPickerWinBase.h"

YVQRecordFamily YVRepPartDialog::family(const YVRepPartVariant &variant)
{
    // The parts fitted to the order's equipment ("..."), lent by the work-order plug-in, for a new
    // part only.
    const YVQFieldPicker fitted =
        YVQFieldPicker::window([](YVQRecordDialog *dialog) {
            // The dialog comes as an argument, so the equipment is read when the picker runs and
            // belongs to the dialog that asks.
            return YVQPickerWinBase::borrow(
                QStringLiteral("Yorvan.TivApp.Wos"), QStringLiteral("YVPRT_NewWosCmnWin"), dialog, dialog,
                {{QStringLiteral("param"), dialog->contextValue(QStringLiteral("equipment"))}});
        })
            .showing(QStringLiteral("prtName"))
            .handing(QStringLiteral("ecpPartNo"), QStringLiteral("prtNo"))
            .handing(QStringLiteral("ecpUnit"), QStringLiteral("qtyUnit"))
            .button(QStringLiteral("fittedPartButton"))
            .onlyWhenAdding();
    YVQRecordFamily f = variant.part.dialogFamily(fitted);
    // A part is changed under its repair order, and stays the part it is.
    f.editParams = {{QStringLiteral("repairNo"), YVQValueSpec::context(QStringLiteral("repairNo"))},
                    {QStringLiteral("prtNo"), YVQValueSpec::context(QStringLiteral("prtNo"))}};
    f.options = YVQRecordFamily::CopyBeforeChecks;
    return f;
}

// For a new part the list passes an empty row: its absent keys yield invalid QVariants, and
// "prtNo" and "prtName" reach the context as empty strings.
YVRepPartDialog::YVRepPartDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                 const YVRepPartVariant &variant, int mode, const QString &key,
                                 const QVariantMap &row, const QString &repairNo, const QString &equipment)
    : YVQJobPartDialog(texts, owner, parent, variant.part, family(variant), mode, key,
                       {{QStringLiteral("equipment"), equipment},
                        {QStringLiteral("repairNo"), repairNo},
                        {QStringLiteral("prtNo"), row.value(QStringLiteral("prtNo")).toString()},
                        {QStringLiteral("prtName"), row.value(QStringLiteral("prtName")).toString()}},
                       QStringLiteral("TDto.repairNo"))
{
    setObjectName(variant.dialogName);
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVRepPartDialog::shdPrtUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVRepPartDialog> joinScheduledPart([] {
    return YVRepPartDialog::family(YVRepPartVariant::scheduled());
});
// Both variants share one class, so the second registration carries a name of its own.
const YVQFamilyJoin<YVRepPartDialog>
    joinConsumedPart([] { return YVRepPartDialog::family(YVRepPartVariant::consumed()); },
                     QStringLiteral("consumed"));

} // namespace
