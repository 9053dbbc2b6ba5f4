#include "YVWhsIORecordList.h"

#include "YVWhsIOEntityAdd.h"
#include "YVWhsIOEntityEdit.h"
#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"

#include "YVQFamilyRegistry.h"

YVWhsIORecordList::YVWhsIORecordList(YVQAppWinBase *owner, QWidget *parent, const YVWhsSheetVariant &variant,
                                     const QString &whsNo)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, YVWhsSheetFamilies::sheetLines(variant))
    , m_variant(variant)
    , m_whsNo(whsNo)
{
    setObjectName(QStringLiteral("whsIORecordList"));
}

YVQRecordDialog *YVWhsIORecordList::createDialog(int mode, const QString &key)
{
    const QString sheetNo = listParam(QStringLiteral("wssIoNo"));
    if (!owningWindow() || sheetNo.isEmpty())
        return nullptr;
    if (mode == YVQRecordDialog::AddMode)
        return new YVWhsIOEntityAdd(owningWindow(), owningWindow(), m_variant, sheetNo, m_whsNo);
    return new YVWhsIOEntityEdit(owningWindow(), owningWindow(), m_variant, key);
}

namespace {

const YVQFamilyJoin<YVWhsIORecordList> joinLinesIn(
    [] { return YVWhsSheetFamilies::sheetLines(YVWhsSheetVariant::in()); }, QStringLiteral("in"));
const YVQFamilyJoin<YVWhsIORecordList> joinLinesOut(
    [] { return YVWhsSheetFamilies::sheetLines(YVWhsSheetVariant::out()); }, QStringLiteral("out"));

} // namespace
