#include "YVWhsOutEntitySelectWin.h"

#include "YVWhsSheetFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQRecordListPane.h"

YVQPickerSpec YVWhsOutEntitySelectWin::pickerSpec(const QString &entityType, const QString &whsNo)
{
    YVQPickerSpec s;
    s.textContext = "YVWhsOutEntitySelectWin";
    s.title = QT_TRANSLATE_NOOP("YVWhsOutEntitySelectWin", "Out Entity Select");
    s.size = QSize(400, 300);
    s.list = YVQPickerSpec::familyList(YVWhsSheetFamilies::heldEntities(), QStringLiteral("whsOutEntitySelectList"));
    s.params = {{QStringLiteral("entityType"), entityType}, {QStringLiteral("whsNo"), whsNo}};
    s.handBack = {QStringLiteral("entityNo"), QStringLiteral("entityName"), QStringLiteral("unitNo")};
    s.required = {QStringLiteral("entityNo")};
    s.missing = QT_TRANSLATE_NOOP("YVWhsOutEntitySelectWin", "Please select a Item");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"), QT_TRANSLATE_NOOP("YVWhsOutEntitySelectWin", "Refresh"),
                  QStringLiteral("refresh.png")}};
    return s;
}

YVWhsOutEntitySelectWin::YVWhsOutEntitySelectWin(YVQAppWinBase *owner, QWidget *parent, const QString &entityType,
                                                 const QString &whsNo)
    : YVQPickerWin(owner, parent, pickerSpec(entityType, whsNo))
{
    setObjectName(QStringLiteral("whsOutEntitySelectWin"));
}

namespace {

const YVQFamilyJoin<YVQRecordListPane> joinHeldEntities(&YVWhsSheetFamilies::heldEntities,
                                                        QStringLiteral("whsHeldEntities"));

} // namespace
