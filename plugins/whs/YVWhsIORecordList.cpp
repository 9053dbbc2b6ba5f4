/*
 * Sets up the list of a sheet's lines from the sheetLines family, once for each direction.
 */
#include "YVWhsIORecordList.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"

#include "YVQFamilyRegistry.h"

YVWhsIORecordList::YVWhsIORecordList(YVQAppWinBase *owner, QWidget *parent, const YVWhsSheetVariant &variant,
                                     const QString &whsNo)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("lines"), owner, parent,
                        YVWhsSheetFamilies::sheetLines(variant))
{
    setObjectName(QStringLiteral("whsIORecordList"));
    // The family hands whsNo to its line dialogs as a list value but does not name it among its
    // upstream parameters, so it is set here once.
    setContextValue(QStringLiteral("whsNo"), whsNo);
}

namespace {

const YVQFamilyJoin<YVWhsIORecordList>
    joinLinesIn([] { return YVWhsSheetFamilies::sheetLines(YVWhsSheetVariant::in()); }, QStringLiteral("in"));
const YVQFamilyJoin<YVWhsIORecordList>
    joinLinesOut([] { return YVWhsSheetFamilies::sheetLines(YVWhsSheetVariant::out()); },
                 QStringLiteral("out"));

} // namespace
