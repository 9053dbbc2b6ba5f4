#include "YVRepWorkAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVRepBudget.h"
#include "YVRepProjectFamily.h"

#include "YVQMoneyEdit.h"

#include "YVQLineEdit.h"

#include <QComboBox>

namespace {
QMap<QString, QString> withCodePart(QMap<QString, QString> context)
{
    context.insert(QStringLiteral("codePart"), context.value(QStringLiteral("shipNo")) + QLatin1Char('-') +
                                                   context.value(QStringLiteral("projectNo")) + QLatin1Char('-'));
    return context;
}
} // namespace

YVRepWorkAdd::YVRepWorkAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, bool complete,
                           const QMap<QString, QString> &context)
    : YVQRecordDialog(owner, parent, mode, key, YVRepProjectFamily::workForm(complete), Deferred,
                      withCodePart(context))
{
    setObjectName(complete ? QStringLiteral("repWorkComplete") : QStringLiteral("repWorkAdd"));
    setUp();
    YVRepBudget::place(m_money, grid(), 2, 4, qobject_cast<QComboBox *>(input(QStringLiteral("moneyUnit"))));
}

QWidget *YVRepWorkAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("budget"))
        return YVQRecordDialog::createInput(field);
    m_money = YVRepBudget::make(this);
    return m_money->getMoneyLineEdit();
}

void YVRepWorkAdd::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    if (!toRecord && m_money)
        m_money->setMoneyText(m_money->getMoneyText());
}

namespace {

const YVQFamilyJoin<YVRepWorkAdd> joinWorkForm([] { return YVRepProjectFamily::workForm(false); });
const YVQFamilyJoin<YVRepWorkAdd> joinWorkCompletion([] { return YVRepProjectFamily::workForm(true); },
                                                     QStringLiteral("complete"));

} // namespace
