/*
 * Turns a Spec into the complete description of a ship setting's add and edit dialog. form()
 * copies the module's requests, key and record over, then fixes the layout, the texts, the checks
 * and the parameters shared by all modules that call it. The two amounts are tied together by
 * property name: the same strings name the input lines, the checks and the lookups of
 * settingAmount(), which reads the dialog's current text whenever a check runs.
 */
#include "YVQShipSettings.h"

#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"

#include <QLineEdit>

namespace {

// The amount typed into the input, 0 when there is none.
double settingAmount(QWidget *dialog, const QString &property)
{
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    auto *edit = form ? qobject_cast<QLineEdit *>(form->input(property)) : nullptr;
    return edit ? edit->text().trimmed().toDouble() : 0;
}

} // namespace

YVQRecordFamily YVQShipSettings::form(const Spec &spec)
{
    YVQRecordFamily f;
    f.module = spec.module;
    f.textContext = "YVQShipStock";
    f.record = spec.record;
    f.keyProperty = spec.key;
    f.dialogGet = spec.get;
    f.dialogAdd = spec.add;
    f.dialogEdit = spec.edit;
    // The load names the setting by its number (the dialog's key) besides its ship and item; the
    // server answers that one setting or none, so an edit never shows, nor saves over, another.
    f.getParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))},
                   {spec.itemNumber, YVQValueSpec::context(spec.itemNumber)}};
    f.addTitle = QT_TRANSLATE_NOOP("YVQShipStock", "Add Ship Setting");
    f.editTitle = QT_TRANSLATE_NOOP("YVQShipStock", "Edit Ship Setting");
    // A text the module leaves null becomes an empty string here, since QLatin1String accepts a
    // null pointer.
    f.added = QLatin1String(spec.added);
    f.edited = QLatin1String(spec.edited);
    // Digits only, eight at most, so 99999999 is the largest amount and there is no sign or
    // decimal point. The pattern also matches empty text, which is why the not-empty checks are
    // needed besides it.
    const QString amountPattern = QStringLiteral("\\d{0,8}");
    // Local copies, because the checks below capture them by value and run long after form() has
    // returned, when the caller's spec may be gone.
    const QString wanted = spec.wanted;
    const QString minimum = spec.minimum;
    f.inputs = {YVQFieldSpec(spec.item).at(0, 0).span(3).required().shownOnly(),
                YVQFieldSpec::line(wanted, QT_TRANSLATE_NOOP("YVQShipStock", "Material Retain Amount"))
                    .at(1, 0)
                    .required()
                    .matching(amountPattern)
                    .tip(QT_TRANSLATE_NOOP("YVQShipStock", "Please input retain amount of the material.")),
                YVQFieldSpec::line(minimum, QT_TRANSLATE_NOOP("YVQShipStock", "Material Min Amount"))
                    .at(1, 2)
                    .required()
                    .matching(amountPattern)
                    .tip(QT_TRANSLATE_NOOP("YVQShipStock", "Please input min amount of the material.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVQShipStock", "Remark"))
                    .at(2, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVQShipStock", "Please input the remark."))};
    // Amounts are whole numbers above 0: a zero however spelt ("0", "00") is refused.
    f.checks = {
        YVQCheckSpec::notEmpty(spec.item.property, QLatin1String(spec.itemMissing))
            .detailed(QT_TRANSLATE_NOOP("YVQShipStock", "A name of prt. can not be null.")),
        YVQCheckSpec::notEmpty(wanted, QT_TRANSLATE_NOOP("YVQShipStock", "Please input retain amount."))
            .detailed(QT_TRANSLATE_NOOP("YVQShipStock", "A retain amount. can not be null.")),
        YVQCheckSpec::custom(wanted, QT_TRANSLATE_NOOP("YVQShipStock", "Retain amount should pass 0."),
                             [wanted](QWidget *dialog) { return settingAmount(dialog, wanted) > 0; }),
        YVQCheckSpec::notEmpty(minimum, QT_TRANSLATE_NOOP("YVQShipStock", "Please input min amount."))
            .detailed(QT_TRANSLATE_NOOP("YVQShipStock", "A min amount. can not be null.")),
        YVQCheckSpec::custom(minimum, QT_TRANSLATE_NOOP("YVQShipStock", "Min amount should pass 0."),
                             [minimum](QWidget *dialog) { return settingAmount(dialog, minimum) > 0; }),
        YVQCheckSpec::custom(minimum,
                             QT_TRANSLATE_NOOP("YVQShipStock", "The Min Amount can not large than Retain Amount."),
                             [wanted, minimum](QWidget *dialog) {
                                 // Equal amounts pass: retaining 10 with a minimum of 10 is
                                 // accepted, with a minimum of 12 it is refused.
                                 return settingAmount(dialog, wanted) >= settingAmount(dialog, minimum);
                             })};
    // A new setting's number is the server's to give.
    f.addParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))}};
    // An edit sends the item's number along with the ship's, under the property name the module
    // chose, as the load does.
    f.editParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))},
                    {spec.itemNumber, YVQValueSpec::context(spec.itemNumber)}};
    f.resetFocus = spec.item.property;
    f.dialogSize = QSize(400, 200);
    return f;
}
