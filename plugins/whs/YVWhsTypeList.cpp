/*
 * Lists what YVWhsFamilies::warehouseTypes() describes. The file-level join names both this list
 * and the YVWhsTypeAdd dialog, so the two share one description.
 */
#include "YVWhsTypeList.h"

#include "YVQRecordFamily.h"
#include "YVWhsFamilies.h"
#include "YVWhsTypeAdd.h"

#include "YVQFamilyRegistry.h"

YVWhsTypeList::YVWhsTypeList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("types"), owner, parent,
                        YVWhsFamilies::warehouseTypes())
{
    setObjectName(QStringLiteral("whsTypeList"));
}

void YVWhsTypeList::openPrintWin()
{
    openPrintDlg(tr("YVWhsTypeList"));
}

namespace {

const YVQFamilyJoin<YVWhsTypeList, YVWhsTypeAdd> joinTypes(&YVWhsFamilies::warehouseTypes);

} // namespace
