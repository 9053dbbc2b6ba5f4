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
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &key, int mode) {
        emit arrangeUpdatedSignal(key, mode == EditMode ? 1 : 0);
    });
}

namespace {

const YVQFamilyJoin<YVRepAnnualPlanArrangeAdd> joinArrangeForm(&YVRepArrangeFamily::arrangeForm);

} // namespace
