#include "YVRepAnnualPlanArrangeAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVRepArrangeFamily.h"
#include "YVRepBudget.h"

#include "YVQMoneyEdit.h"

#include "YVQLineEdit.h"

#include <QComboBox>

YVRepAnnualPlanArrangeAdd::YVRepAnnualPlanArrangeAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                                     const QString &key, const QMap<QString, QString> &context)
    : YVQRecordDialog(owner, parent, mode, key, YVRepArrangeFamily::arrangeForm(), Deferred, context)
{
    setObjectName(QStringLiteral("repAnnualPlanArrangeAdd"));
    setUp();
    YVRepBudget::place(m_money, grid(), 1, 4, qobject_cast<QComboBox *>(input(QStringLiteral("budgetUnit"))));
}

QWidget *YVRepAnnualPlanArrangeAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("budget"))
        return YVQRecordDialog::createInput(field);
    m_money = YVRepBudget::make(this);
    return m_money->getMoneyLineEdit();
}

void YVRepAnnualPlanArrangeAdd::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    if (!toRecord && m_money)
        m_money->setMoneyText(m_money->getMoneyText());
}

namespace {

const YVQFamilyJoin<YVRepAnnualPlanArrangeAdd> joinArrangeForm(&YVRepArrangeFamily::arrangeForm);

} // namespace
