/*
 * Opens the arrangement form with the family from YVRepArrangeFamily; the opener supplies the
 * context, which goes to the base class as it is.
 */
#include "YVRepAnnualPlanArrangeAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepArrangeFamily.h"


#include "YVQLineEdit.h"

#include <QComboBox>

YVRepAnnualPlanArrangeAdd::YVRepAnnualPlanArrangeAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                                     const QString &key,
                                                     const QMap<QString, QString> &context)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVRepArrangeFamily::arrangeForm(), context)
{
    setObjectName(QStringLiteral("repAnnualPlanArrangeAdd"));
    // Passes the base class's saves on under the name that this dialog declares.
    relaySaves(&YVRepAnnualPlanArrangeAdd::arrangeUpdatedSignal);
}

namespace {

const YVQFamilyJoin<YVRepAnnualPlanArrangeAdd> joinArrangeForm(&YVRepArrangeFamily::arrangeForm);

} // namespace
