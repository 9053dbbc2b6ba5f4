/*
 * Shows a stored sheet's header in the plain record dialog, in EditMode with the sheet number as
 * key. The empty overrides keep the base's reset and save from running.
 */
#include "YVPrtApplySubmit.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

YVPrtApplySubmit::YVPrtApplySubmit(YVQAppWinBase *owner, QWidget *parent, const QString &apsNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, EditMode, apsNo,
                      YVQApplySheets::sheetForm(YVPrtApplyFamily::spec()))
{
    setObjectName(QStringLiteral("prtApplySubmit"));
}

void YVPrtApplySubmit::getApplySubmitByKey(QString) {}

void YVPrtApplySubmit::resetInput() {}

void YVPrtApplySubmit::saveInfo() {}

namespace {

// Named "submit" because YVPrtApplyAdd registers the same form unnamed.
const YVQFamilyJoin<YVPrtApplySubmit> joinSubmit([] { return YVQApplySheets::sheetForm(YVPrtApplyFamily::spec()); },
                                                 QStringLiteral("submit"));

} // namespace
