#include "YVWosCmnPrtWin.h"

#include "EquCompPartInfo.h"

YVQRecordFamily YVWosCmnPrtWin::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquCompPartInfo;
    };
    f.keyProperty = QStringLiteral("ecpNo");
    f.bound = {QStringLiteral("ecpPartNo"), QStringLiteral("prtName"), QStringLiteral("unitName"),
               QStringLiteral("ecpUnit")};
    f.columns = {{QStringLiteral("ecpPartNo"), QT_TRANSLATE_NOOP("YVWosPickList", "Part No"), 100},
                 {QStringLiteral("prtName"), QT_TRANSLATE_NOOP("YVWosPickList", "Part Name"), 100},
                 {QStringLiteral("ecpUsedNum"), QT_TRANSLATE_NOOP("YVWosPickList", "Usage Quantity"), 80},
                 {QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVWosPickList", "Unit"), 60}};
    f.listGet = {QStringLiteral("YVEquPartList_GetPartList"), QStringLiteral("equCompPartListList")};
    return f;
}

YVWosCmnPrtWin::YVWosCmnPrtWin(YVQAppWinBase *, QWidget *parent, const QVariant &compNo)
    : YVWosPickWin(parent, family(), {{QStringLiteral("compNo"), compNo.toString()}}, {QStringLiteral("prtName")},
                   tr("Please select a common use part"))
{
    setName(tr("Wos. Common use Part"));
    resize(360, 300);
}

void YVWosCmnPrtWin::chosen(const QVariantMap &row)
{
    emit selectedCommonPartSignal(row.value(QStringLiteral("ecpPartNo")).toString(),
                                  row.value(QStringLiteral("prtName")).toString(),
                                  row.value(QStringLiteral("ecpUnit")).toString());
}
