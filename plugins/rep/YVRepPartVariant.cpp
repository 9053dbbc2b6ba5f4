#include "YVRepPartVariant.h"

#include "YVQRecordFamily.h"

#include <QCoreApplication>

#include "RepNeededPart.h"
#include "RepNeededPartList.h"
#include "RepUsedPart.h"
#include "RepUsedPartList.h"

const YVRepPartVariant &YVRepPartVariant::scheduled()
{
    static const YVRepPartVariant v{
        Scheduled,
        QStringLiteral("PARTSCHEDULED"),
        QStringLiteral("neededPartNo"),
        QStringLiteral("neededPartQty"),
        QStringLiteral("repScheduledPrtList"),
        QStringLiteral("repScheduledPrtAdd"),
        [] { return new RepNeededPartList; },
        [] { return new RepNeededPart; },
        {QStringLiteral("prtName"), QStringLiteral("prtNo"), QStringLiteral("repairNo")},
        {QStringLiteral("YVRepScheduledPrtList_GetShdPrtList"), QStringLiteral("repNeededPartListList")},
        {QStringLiteral("YVRepScheduledPrtList_DeleteShdPrt")},
        {QStringLiteral("YVRepScheduledPrtAdd_GetShdPartInfo"), QStringLiteral("repNeededPartList")},
        {QStringLiteral("YVRepScheduledPrtAdd_AddShdPart"), QStringLiteral("repNeededPart")},
        {QStringLiteral("YVRepScheduledPrtAdd_EditShdPart")},
        QT_TRANSLATE_NOOP("YVRepPartList", "Scheduled Part Quantity"),
        QT_TRANSLATE_NOOP("YVRepPartList", "Scheduled Unit"),
        QT_TRANSLATE_NOOP("YVRepPartList", "Are you sure to delete a part?"),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Add Ordain Part"),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Edit Ordain Part"),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "A part has been edited successfully."),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Ordain Quantity"),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select part."),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "A part can not be null"),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Please input amount."),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "A amount can not be null"),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select unit of amount.")};
    return v;
}

const YVRepPartVariant &YVRepPartVariant::consumed()
{
    static const YVRepPartVariant v{
        Consumed,
        QStringLiteral("PARTCONSUMPTION"),
        QStringLiteral("usedPartNo"),
        QStringLiteral("usedPartQty"),
        QStringLiteral("repPrtConsumptionList"),
        QStringLiteral("repPrtConsumptionAdd"),
        [] { return new RepUsedPartList; },
        [] { return new RepUsedPart; },
        {QStringLiteral("repairNo"), QStringLiteral("prtNo"), QStringLiteral("prtName")},
        {QStringLiteral("YVRepPrtConsumptionList_GetRepConsumpList"), QStringLiteral("repUsedPartListList")},
        {QStringLiteral("YVRepPrtConsumptionList_DeletePrtCmp")},
        {QStringLiteral("YVRepPrtConsumptionAdd_GetComPrtInfo"), QStringLiteral("repUsedPartList")},
        {QStringLiteral("YVRepPrtConsumptionAdd_AddComPrt"), QStringLiteral("repUsedPart")},
        {QStringLiteral("YVRepPrtConsumptionAdd_EditComPrt")},
        QT_TRANSLATE_NOOP("YVRepPartList", "Used Part Quantity"),
        QT_TRANSLATE_NOOP("YVRepPartList", "Unit Name"),
        QT_TRANSLATE_NOOP("YVRepPartList", "Are you sure to delete a part"),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Add Part Consumption"),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Edit Part Consumption"),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "A consumption part has been edited successfully."),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Part Consumption Quantity"),
        // The input names a part: asking for equipment would send the user to the wrong place.
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select a part."),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select a part."),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Please input  Quantity ."),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Please input  Quantity ."),
        QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select Quantity unit.")};
    return v;
}
