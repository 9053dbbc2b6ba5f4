/*
 * Shows the part types as a paged list of code and name with its toolbar hidden.
 * prtTypeListFamily() describes it for both the constructor and the registration, and the base
 * list's selection signal is passed on as selectItemSignals.
 */
#include "YVPrtTypeList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQListToolBar.h"

#include "PrtType.h"

namespace {

YVQRecordFamily prtTypeListFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("prt");
    f.record = [] {
        return new PrtType;
    };
    // stdNo identifies a type but is not shown; the user sees stdCode, a separate value.
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {YVQColumnSpec("stdCode", QT_TRANSLATE_NOOP("YVPrtTypeList", "Type Code")).wide(100),
                 YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVPrtTypeList", "Type Name")).wide(120)};
    f.listGet = {QStringLiteral("YVPrtTypeList_GetPrtTypeList"), QStringLiteral("prtTypeList")};
    // NoFirstLoad is left out, as the list needs no ship or other choice before it can ask the
    // server.
    f.options = YVQRecordFamily::Paged;
    return f;
}

} // namespace

YVPrtTypeList::YVPrtTypeList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("types"), owner, parent, prtTypeListFamily())
{
    getToolbar()->hide();
    connect(this, &YVQRecordListPane::selectedItemChangedSignal, this, &YVPrtTypeList::selectItemSignals);
}

namespace {

const YVQFamilyJoin<YVPrtTypeList> joinPartTypes(&prtTypeListFamily);

} // namespace
