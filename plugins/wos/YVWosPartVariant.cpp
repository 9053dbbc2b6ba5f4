#include "YVWosPartVariant.h"

#include "YVQRecordFamily.h"

#include <QCoreApplication>

const YVWosPartVariant &YVWosPartVariant::scheduled()
{
    static const YVWosPartVariant v{
        Scheduled,
        QStringLiteral("PARTSCHEDULED"),
        QStringLiteral("wpoNo"),
        QStringLiteral("wpoQty"),
        QStringLiteral("wpoQtyUnit"),
        {QStringLiteral("YVWosScheduledPrtList_GetShdPrtList"), QStringLiteral("wosJobPartRequireListList")},
        {QStringLiteral("YVWosScheduledPrtList_DeleteShdPrt")},
        {QStringLiteral("YVWosScheduledPrtAdd_GetShdPartInfo"), QStringLiteral("wosWoPartOrderList")},
        {QStringLiteral("YVWosScheduledPrtAdd_AddShdPart"), QStringLiteral("wosWoPartOrder")},
        {QStringLiteral("YVWosScheduledPrtAdd_EditShdPart")},
        QT_TRANSLATE_NOOP("YVWosPartDialog", "Add Ordain Part"),
        QT_TRANSLATE_NOOP("YVWosPartDialog", "Edit Ordain Part"),
        QT_TRANSLATE_NOOP("YVWosPartDialog", "A part has been edited successfully."),
        QT_TRANSLATE_NOOP("YVWosPartDialog", "Ordain Quantity"),
        QT_TRANSLATE_NOOP("YVWosPartDialog", "Please select a part"),
        QT_TRANSLATE_NOOP("YVWosPartDialog", "Please select a unit"),
        QT_TRANSLATE_NOOP("YVWosPartList", "YVWosScheduledPrtList")};
    return v;
}

const YVWosPartVariant &YVWosPartVariant::consumed()
{
    static const YVWosPartVariant v{
        Consumed,
        QStringLiteral("PARTCONSUMPTION"),
        QStringLiteral("wpuNo"),
        QStringLiteral("wpuQty"),
        QStringLiteral("jprQtyUnit"),
        {QStringLiteral("YVWosPrtConsumption_GetWosConsumpList"), QStringLiteral("wosPrtUseList")},
        {QStringLiteral("YVWosPrtConsumption_DeletePrtCmp")},
        {QStringLiteral("YVWosPrtConsumptionAdd_GetComPrtInfo"), QStringLiteral("wosWoPartUseList")},
        {QStringLiteral("YVWosPrtConsumptionAdd_AddComPrt"), QStringLiteral("wosWoPartUse")},
        {QStringLiteral("YVWosPrtConsumptionAdd_EditComPrt"), QStringLiteral("wosWoPartUse")},
        QT_TRANSLATE_NOOP("YVWosPartDialog", "Add Part Consumption"),
        QT_TRANSLATE_NOOP("YVWosPartDialog", "Edit Part Consumption"),
        QT_TRANSLATE_NOOP("YVWosPartDialog", "A consumption part has been edited successfully."),
        QT_TRANSLATE_NOOP("YVWosPartDialog", "Part Consumption Quantity"),
        QT_TRANSLATE_NOOP("YVWosPartDialog", "Part name"),
        QT_TRANSLATE_NOOP("YVWosPartDialog", "Select a unit"),
        QT_TRANSLATE_NOOP("YVWosPartList", "YVWosPrtConsumption")};
    return v;
}
