/*
 * Supplies the material version of the shared status-trace pane. spec() names the request, the
 * record class and the captions; the constructor and the join at the end both read it, so the
 * widget and its registered family describe one list.
 */
#include "YVMtrStatusTraceList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "WhsEntityDynamicInfo.h"

YVQStatusTraceList::Spec YVMtrStatusTraceList::spec()
{
    YVQStatusTraceList::Spec s;
    s.module = QStringLiteral("mtr");
    s.window = QStringLiteral("MTR_CORPLIST");
    s.listGet = {QStringLiteral("YVMtrStatusTraceList_GetStatusInfo"), QStringLiteral("whsEntityDynamicInfoList")};
    s.record = [] { return new WhsEntityDynamicInfo; };
    // The macro only marks a literal for translation and returns it unchanged; the later lookup
    // needs the same context, "YVQShipStock".
    s.itemName = QT_TRANSLATE_NOOP("YVQShipStock", "Mtr Name");
    s.itemType = QT_TRANSLATE_NOOP("YVQShipStock", "Mtr Type");
    s.printTitle = QT_TRANSLATE_NOOP("YVQShipStock", "Material Status Trace List");
    return s;
}

YVMtrStatusTraceList::YVMtrStatusTraceList(YVQAppWinBase *owner, QWidget *parent)
    : YVQStatusTraceList(staticMetaObject, owner, parent, spec())
{
    setObjectName(QStringLiteral("mtrStatusTraceList"));
}

namespace {

const YVQFamilyJoin<YVMtrStatusTraceList> joinStatusTrace([] { return YVQStatusTraceList::family(YVMtrStatusTraceList::spec()); });

} // namespace
