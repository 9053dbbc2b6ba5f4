/*
 * Turns one module's part declaration into two record families, one for the list of a job's parts
 * and one for its add/edit dialog. Both take the same module and key property, but each has its
 * own record, requests and text context. Texts are passed on as declared, along with the context
 * they belong to, so a text must be declared under the context of the family that uses it.
 */
#include "YVQJobPart.h"
#include "YVQQuantity.h"

#include "YVQRecordFamily.h"

YVQRecordFamily YVQJobPart::listFamily(const QString &rightsWindow, const QString &owner) const
{
    YVQRecordFamily f;
    f.module = module;
    f.textContext = listContext;
    f.rightsWindow = rightsWindow;
    f.rightsPane = rightsPane;
    f.record = listRecord;
    f.keyProperty = keyProperty;
    f.bound = bound;
    f.columns = columns;
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // Names the parameter that carries the chosen job; its value is not known here.
    f.upstreamParams = {owner};
    f.listGet = listGet;
    f.listDelete = listDelete;
    f.selectToEdit = QLatin1String(selectToEdit);
    f.selectToDelete = QLatin1String(selectToDelete);
    f.deleteQuestion = QLatin1String(deleteQuestion);
    f.deleted = QLatin1String(deleted);
    // Without a declared title the family keeps its own default.
    if (printTitle)
        f.printTitle = QLatin1String(printTitle);
    // NoFirstLoad holds back the initial request, since there are no parts to ask for until a job
    // is chosen.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVQRecordFamily YVQJobPart::dialogFamily(const YVQFieldPicker &fitted) const
{
    YVQRecordFamily f;
    f.textContext = dialogContext;
    f.module = module;
    f.record = dialogRecord;
    f.keyProperty = keyProperty;
    f.dialogGet = dialogGet;
    f.dialogAdd = dialogAdd;
    f.dialogEdit = dialogEdit;
    f.addTitle = QLatin1String(addTitle);
    f.editTitle = QLatin1String(editTitle);
    f.added = QLatin1String(added);
    f.edited = QLatin1String(edited);
    // Built apart from the other inputs because one of its settings is conditional. The inputs
    // list below copies it, so shownOnly() has to be applied before that list is made.
    YVQFieldSpec name = YVQFieldSpec::picker("prtName", QLatin1String(partName), fitted)
                            .at(0, 0)
                            .span(3)
                            .required()
                            .tip(QLatin1String(nameTip));
    if (nameShownOnly)
        name.shownOnly();
    f.inputs = {name,
                YVQFieldSpec::line(quantity, QLatin1String(quantityCaption))
                    .at(1, 0)
                    .required()
                    .matching(YVQQuantity::pattern())
                    .tip(QLatin1String(quantityTip)),
                YVQFieldSpec::combo(unit, QLatin1String(unitCaption))
                    .at(1, 2)
                    .required()
                    .readOnly()
                    .tip(QLatin1String(unitTip))
                    .choices(units)};
    // The unit's detail is optional, unlike those of part and quantity, so this check is completed
    // first and then copied into the list.
    YVQCheckSpec noUnitCheck = YVQCheckSpec::notEmpty(unit, QLatin1String(noUnit));
    if (noUnitDetail)
        noUnitCheck.detailed(QLatin1String(noUnitDetail));
    // Part, quantity and unit are the three required inputs; a new required input needs its own
    // check here to have its own message.
    f.checks = {
        YVQCheckSpec::notEmpty("prtName", QLatin1String(noPart)).detailed(QLatin1String(noPartDetail)),
        YVQCheckSpec::notEmpty(quantity, QLatin1String(noQuantity)).detailed(QLatin1String(noQuantityDetail)),
        noUnitCheck};
    f.dialogSize = QSize(400, 120);
    return f;
}
