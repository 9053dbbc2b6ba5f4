/*
 * Builds the field descriptions for a dialog that names one stock entity with its count and unit,
 * and reads or fills such a dialog. The inputs share one grid: the type in row 0, the entity in
 * row 1, the count and the unit side by side in row 2. A picked row reaches the dialog through the
 * name pairs of entityPicker(), and takeEntity() uses the same route, so the two must agree on
 * those names.
 */
#include "YVWhsEntityLine.h"
#include "YVQQuantity.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"

#include "YVQFieldBinding.h"
#include "YVQPickerWinBase.h"
#include "YVQRecordDialog.h"

#include "CmnDict.h"
#include "CmnUnit.h"

#include <YVQDtoObject.h>

namespace YVWhsEntityLine {

YVQFieldSpec typeField(const QString &request, const QString &caption, const QString &tip)
{
    return YVQFieldSpec::combo(QStringLiteral("entityType"), caption)
        .at(0, 0)
        .span(3)
        .required()
        .tip(tip)
        .choices(YVQLookupSpec({request, QStringLiteral("cmnDictList")})
                     .of<CmnDict>(QStringLiteral("dictId"), QStringLiteral("dictName"))
                     .with(QStringLiteral("dictIdAlk"), YVQValueSpec::fixed(QStringLiteral("0300"))));
}

YVQFieldPicker entityPicker(std::function<YVQPickerWinBase *(YVQRecordDialog *)> make)
{
    // Two sources lead to each target: prtNo and materialInfoNo both end in entityNo, prtName and
    // materialInfoName both in entityName. Only the unit has one name in both pickers.
    return YVQFieldPicker::window(std::move(make))
        .showing(QStringLiteral("entityName"))
        .button(QStringLiteral("entityPick"))
        .handing(QStringLiteral("prtNo"), QStringLiteral("entityNo"))
        .handing(QStringLiteral("prtName"), QStringLiteral("entityName"))
        .handing(QStringLiteral("materialInfoNo"), QStringLiteral("entityNo"))
        .handing(QStringLiteral("materialInfoName"), QStringLiteral("entityName"))
        .handing(QStringLiteral("unitNo"), QStringLiteral("unitNo"));
}

YVQFieldSpec entityField(const QString &caption, const QString &tip, const YVQFieldPicker &picker)
{
    return YVQFieldSpec::picker(QStringLiteral("entityName"), caption, picker)
        .at(1, 0)
        .span(3)
        .required()
        .shownOnly()
        .tip(tip);
}

YVQFieldSpec countField(const QString &property, const QString &caption, const QString &tip)
{
    return YVQFieldSpec::line(property, caption)
        .at(2, 0)
        .required()
        .matching(YVQQuantity::pattern())
        .tip(tip);
}

YVQFieldSpec unitField(const QString &request, const QString &caption, const QString &tip)
{
    return YVQFieldSpec::combo(QStringLiteral("unitNo"), caption)
        .at(2, 2)
        .required()
        .readOnly()
        .tip(tip)
        .choices(YVQLookupSpec({request, QStringLiteral("cmnUnitList")})
                     .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName")));
}

bool entityPicked(QWidget *dialog)
{
    // A widget that is no record dialog, or a dialog without a record, counts as nothing picked.
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    return form && form->record() &&
           !form->record()->getPropertyValue(QStringLiteral("entityNo")).toString().isEmpty();
}

QString valueOf(QWidget *dialog, const QString &property)
{
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    return form ? YVQFieldBinding::value(form->input(property)) : QString();
}

YVQPickerWinBase *borrowedPicker(YVQRecordDialog *dialog, const QString &type)
{
    // An empty type matches neither code, so it ends in null as well; callers have to expect that.
    if (type == QLatin1String("030001"))
        return YVQPickerWinBase::borrow(QStringLiteral("Yorvan.TivApp.Prt"),
                                        QStringLiteral("YVPRT_NewPrtCmnWin"), dialog, dialog,
                                        {{QStringLiteral("param"), QVariant()}});
    if (type == QLatin1String("030003"))
        return YVQPickerWinBase::borrow(QStringLiteral("Yorvan.TivApp.Mtr"),
                                        QStringLiteral("MTR_NewMtrCmnWin"), dialog, dialog);
    return nullptr;
}

void takeEntity(YVQRecordDialog *dialog, const QString &entityNo, const QString &entityName,
                const QString &unitNo)
{
    // The keys are the spare-part names even when the entity is a material, because entityPicker()
    // maps prtNo and prtName to entityNo and entityName for either type. Renaming the pairs there
    // breaks this call.
    dialog->takePick(QStringLiteral("entityName"), {{QStringLiteral("prtNo"), entityNo},
                                                    {QStringLiteral("prtName"), entityName},
                                                    {QStringLiteral("unitNo"), unitNo}});
}

} // namespace YVWhsEntityLine
