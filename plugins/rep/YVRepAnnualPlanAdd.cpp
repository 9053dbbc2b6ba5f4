#include "YVRepAnnualPlanAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVRepBudget.h"
#include "YVRepPlanFamily.h"

#include "YVQClock.h"
#include "YVQMoneyEdit.h"
#include "YVQWorkbench.h"

#include "YVQLineEdit.h"

#include <QComboBox>
#include <QGridLayout>

QMap<QString, QString> YVRepAnnualPlanAdd::context(const QString &ship)
{
    const QString employee =
        YVQWorkbench::instance()
            ? YVQWorkbench::instance()->getAppSession(QStringLiteral("EMPLOYEE_NAME")).toString()
            : QString();
    return {{QStringLiteral("shipNo"), ship},
            {QStringLiteral("shipPart"), ship + tr("-")},
            {QStringLiteral("employeeName"), employee},
            {QStringLiteral("planYear"), QString::number(YVQClock::today().year())},
            {QStringLiteral("planContent"), tr("Service:Retractable bollard,Provide Water,power and garbage\n")}};
}

YVRepAnnualPlanAdd::YVRepAnnualPlanAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                       const QMap<QString, QString> &context)
    : YVQRecordDialog(owner, parent, mode, key, YVRepPlanFamily::planForm(), Deferred, context)
{
    setObjectName(QStringLiteral("repAnnualPlanAdd"));
    setUp();
    // The count goes beside the amount, on the page that holds it.
    QWidget *amount = input(QStringLiteral("budget"));
    auto *page = amount ? qobject_cast<QGridLayout *>(amount->parentWidget()->layout()) : nullptr;
    YVRepBudget::place(m_money, page, 1, 4, qobject_cast<QComboBox *>(input(QStringLiteral("budgetUnit"))));
}

QWidget *YVRepAnnualPlanAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("budget"))
        return YVQRecordDialog::createInput(field);
    m_money = YVRepBudget::make(this);
    return m_money->getMoneyLineEdit();
}

void YVRepAnnualPlanAdd::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    // An amount the program sets moves nothing by itself: count it once it is shown.
    if (!toRecord && m_money)
        m_money->setMoneyText(m_money->getMoneyText());
}

namespace {

const YVQFamilyJoin<YVRepAnnualPlanAdd> joinPlanForm(&YVRepPlanFamily::planForm);

} // namespace
