/*
 * Keeps an amount of money and the same amount in ten-thousands in step, either as a widget of six
 * parts or as a count that countBeside() adds to an existing line edit. Both ways convert text
 * with countOf() and amountOf() and limit typing with amountPattern() and countPattern(). The
 * widget converts on the user's typing alone, while countBeside() follows every change of the
 * amount's text and so needs a flag to stop the echo.
 */
#include "YVQMoneyEdit.h"

#include "YVQComboBox.h"
#include "YVQFieldBinding.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>

#include <cmath>
#include <memory>

namespace {

const double kSmallestAmount = 0.01;
const double kCountUnit = 10000.0;

} // namespace

YVQMoneyEdit::YVQMoneyEdit(YVQAppWinBase *owner, YVQWidget *, bool required, const QString &caption)
    : YVQWidget(nullptr)
    , m_owner(owner)
    , m_required(required)
    , m_caption(caption)
{
    m_layout = new QGridLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (m_caption.isEmpty())
        m_caption = tr("Money");

    // The parts are children of this widget but are added to no layout here; a dialog takes them
    // through the getters and places them.
    m_moneyLabel = required ? new YVQLabel(true, m_caption, this) : new YVQLabel(m_caption, this);
    m_moneyLabel->setAlignment(Qt::AlignVCenter);
    m_moneyLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_moneyEdit = new YVQLineEdit(this);
    m_moneyEdit->setText(QStringLiteral("0"));
    m_moneyEdit->setStatusTip(tr("Please input disburse expense."));
    m_moneyEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(amountPattern()), m_moneyEdit));

    m_currencyBox = new YVQComboBox(this);
    m_currencyBox->setStatusTip(tr("Please select currency name."));

    m_countLabel = new YVQLabel(tr("Count"), this);
    m_countLabel->setAlignment(Qt::AlignVCenter);
    m_countLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_countEdit = new YVQLineEdit(this);
    m_countEdit->setText(QStringLiteral("0"));
    m_countEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(countPattern()), m_countEdit));
    m_countEdit->setStatusTip(tr("Please ipunt count amount."));

    m_unitLabel = new YVQLabel(tr("Wan Yuan"), this);
    m_unitLabel->setAlignment(Qt::AlignVCenter);
    m_unitLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    // textEdited fires for typing but not for setText(), so the two slots cannot set each other
    // off.
    connect(m_moneyEdit, &QLineEdit::textEdited, this, &YVQMoneyEdit::moneyToCount);
    connect(m_countEdit, &QLineEdit::textEdited, this, &YVQMoneyEdit::countToMoney);
    connect(m_currencyBox, &QComboBox::currentTextChanged, this, &YVQMoneyEdit::changeByCurrency);
}

YVQMoneyEdit::~YVQMoneyEdit() = default;

YVQLabel *YVQMoneyEdit::getMoney() const
{
    return m_moneyLabel;
}

YVQLineEdit *YVQMoneyEdit::getMoneyLineEdit() const
{
    return m_moneyEdit;
}

YVQComboBox *YVQMoneyEdit::getComboBox() const
{
    return m_currencyBox;
}

YVQLabel *YVQMoneyEdit::getCount() const
{
    return m_countLabel;
}

YVQLineEdit *YVQMoneyEdit::getMoneyCountEdit() const
{
    return m_countEdit;
}

YVQLabel *YVQMoneyEdit::getCountUnit() const
{
    return m_unitLabel;
}

QLineEdit *YVQMoneyEdit::countBeside(QLineEdit *amount, QComboBox *currency, const QString &currencyName)
{
    QHBoxLayout *line = YVQFieldBinding::rowInCell(amount);
    if (!line)
        return nullptr;
    // The count, its caption and its unit become children of the row's cell and are deleted with
    // it.
    QWidget *cell = line->parentWidget();
    auto *caption = new YVQLabel(tr("Count"), cell);
    caption->setAlignment(Qt::AlignVCenter);
    line->addWidget(caption);
    auto *count = new YVQLineEdit(cell);
    // An amount named "price" gets "priceCount" here and "priceCountUnit" for the unit below.
    count->setObjectName(amount->objectName() + QStringLiteral("Count"));
    count->setValidator(new QRegularExpressionValidator(QRegularExpression(countPattern()), count));
    count->setStatusTip(tr("Please ipunt count amount."));
    line->addWidget(count, 1);
    auto *unit = new YVQLabel(cell);
    unit->setObjectName(amount->objectName() + QStringLiteral("CountUnit"));
    unit->setAlignment(Qt::AlignVCenter);
    line->addWidget(unit);

    const auto unitOf = [unit](const QString &name) { unit->setText(countUnit(name)); };
    unitOf(currency ? currency->currentText() : currencyName);
    if (currency)
        connect(currency, &QComboBox::currentTextChanged, unit, unitOf);
    // Typing the count sets the amount, whose change must not rewrite the count being typed.
    auto typing = std::make_shared<bool>(false);
    // No amount, no count: an empty amount is not an amount of 0.
    const auto countShown = [](const QString &text) {
        return text.isEmpty() ? QString() : countOf(text);
    };
    // textChanged fires for setText() too, which is how a load or a reset reaches the count.
    // Without the flag, typing "1.0" on the way to "1.05" would set the amount to 10000 and turn
    // the count back into "1".
    connect(amount, &QLineEdit::textChanged, count, [count, typing, countShown](const QString &text) {
        if (!*typing)
            count->setText(countShown(text));
    });
    connect(count, &QLineEdit::textEdited, amount, [amount, typing](const QString &text) {
        *typing = true;
        // setText() runs the handler above before it returns, so the flag need only be up during
        // this call. An emptied count makes the amount "0".
        amount->setText(amountOf(text));
        *typing = false;
    });
    // The signal reports later changes only, so an amount already in the line is counted once
    // here.
    count->setText(countShown(amount->text()));
    return count;
}

QString YVQMoneyEdit::countUnit(const QString &currency)
{
    // A currency's name comes from the server; one the translation sets know ("Yuan") is shown in
    // the user's language, so that the unit reads as one caption ("万元", not "万Yuan").
    [[maybe_unused]] static const char *const known[] = {QT_TR_NOOP("Yuan")};
    const QString name = currency.trimmed();
    // An empty name skips the translation and leaves the unit without a currency, the space before
    // it trimmed; a name without a translation is shown as it came.
    return tr("Wan %1").arg(name.isEmpty() ? name : tr(name.toUtf8().constData())).trimmed();
}

QString YVQMoneyEdit::countOf(const QString &amount)
{
    const double value = amount.toDouble();
    // The negated comparison also catches NaN; text that is no number is read as 0 and ends here
    // too.
    if (!(value >= kSmallestAmount))
        return QStringLiteral("0");
    // At most nine decimals, and no more digits than a double holds (15), so no binary noise shows.
    const double count10k = value / kCountUnit;
    // Digits counted from the whole part's text: log10 rounds 999999.999999999 up to 6.
    const int whole = int(QString::number(std::floor(count10k), 'f', 0).size());
    // For "123456.78" the count is 12.345678: two whole digits would allow 13 decimals, the limit
    // makes it 9, and "12.345678000" is then trimmed to "12.345678".
    QString count = QString::number(count10k, 'f', qBound(0, 15 - whole, 9));
    // The decimal point stops this loop, so "10.000000000" becomes "10." and then "10", not "1".
    while (count.endsWith(QLatin1Char('0')))
        count.chop(1);
    if (count.endsWith(QLatin1Char('.')))
        count.chop(1);
    return count;
}

// "0.000001" comes back as 0.01 and just passes the check; "1.2345678" gives 12345.678, which is
// rounded to "12345.68".
QString YVQMoneyEdit::amountOf(const QString &count)
{
    // Rounded to the digits shown first, so that a count of exactly one hundredth of a unit is not
    // lost to the binary representation of the product; then to the hundredth the server keeps.
    const double product = QString::number(count.toDouble() * kCountUnit, 'g', 15).toDouble();
    if (!(product >= kSmallestAmount))
        return QStringLiteral("0");
    QString amount = QString::number(std::round(product * 100.0) / 100.0, 'f', kAmountDecimals);
    while (amount.endsWith(QLatin1Char('0')))
        amount.chop(1);
    if (amount.endsWith(QLatin1Char('.')))
        amount.chop(1);
    return amount;
}

QString YVQMoneyEdit::amountPattern()
{
    return QStringLiteral("^([0-9]{1,%1})(\\.[0-9]{1,%2})?$").arg(kAmountDigits).arg(kAmountDecimals);
}

QString YVQMoneyEdit::countPattern()
{
    // Dividing by ten thousand moves the point four places, so 10 and 2 digits become 6 and 6: the
    // largest amount, 9999999999.99, counts as 999999.999999. Keep both patterns in step.
    return QStringLiteral("^([0-9]{1,%1})(\\.[0-9]{1,%2})?$").arg(kAmountDigits - 4).arg(kAmountDecimals + 4);
}

void YVQMoneyEdit::moneyToCount(const QString &text)
{
    m_countEdit->setText(countOf(text));
}

void YVQMoneyEdit::countToMoney(const QString &text)
{
    m_moneyEdit->setText(amountOf(text));
}

// Only the unit follows the currency; the amount and the count are not converted.
void YVQMoneyEdit::changeByCurrency(const QString &text)
{
    m_unitLabel->setText(countUnit(text));
}

void YVQMoneyEdit::setMoneyText(const QString &amount)
{
    m_moneyEdit->setText(amount);
    // setText() does not emit textEdited, so the count is filled by a direct call. An empty amount
    // shows the count "0" here, whereas countBeside() leaves it empty.
    moneyToCount(amount);
}

QString YVQMoneyEdit::getMoneyText() const
{
    return m_moneyEdit->text();
}

void YVQMoneyEdit::setModel(YVQDtoModel *model, int column)
{
    m_currencyBox->setDtoModel(model, column);
}

void YVQMoneyEdit::setCurrentSelectCombox(const QString &value)
{
    m_currencyBox->selectItem(value);
}

QString YVQMoneyEdit::getCurrentSelectCombox() const
{
    return m_currencyBox->getSelectedItemValue();
}

bool YVQMoneyEdit::isModify() const
{
    return m_modified;
}

// The flag only goes up: once this has run, isModify() stays true for the widget's life.
void YVQMoneyEdit::selectModifySlot()
{
    m_modified = true;
}
