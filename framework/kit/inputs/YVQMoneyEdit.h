#ifndef YVQMONEYEDIT_H
#define YVQMONEYEDIT_H

#include "YVQWidget.h"
#include "yvqtcore_global.h"

#include <QString>

class QComboBox;
class QGridLayout;
class QLineEdit;
class YVQAppWinBase;
class YVQComboBox;
class YVQDtoModel;
class YVQLabel;
class YVQLineEdit;

// A money entry in six parts that a dialog places in its own layout: caption, amount, currency,
// "Count", the amount counted in ten-thousands, and the unit of that count ("Wan" and the
// currency). Typing an amount fills in the count and typing a count fills in the amount; text set
// by the program moves nothing. The field sends no request: the caller gives the currency model.
class YVQTCORE_EXPORT YVQMoneyEdit : public YVQWidget
{
    Q_OBJECT
public:
    YVQMoneyEdit(YVQAppWinBase *owner, YVQWidget *parent = nullptr, bool required = false,
                 const QString &caption = QString());
    ~YVQMoneyEdit() override;

    YVQLabel *getMoney() const;
    YVQLineEdit *getMoneyLineEdit() const;
    YVQComboBox *getComboBox() const;
    YVQLabel *getCount() const;
    YVQLineEdit *getMoneyCountEdit() const;
    YVQLabel *getCountUnit() const;

    // Shows the amount and fills in the count from it.
    void setMoneyText(const QString &amount);
    QString getMoneyText() const;
    void setModel(YVQDtoModel *model, int column);
    // Makes the currency with this key current.
    void setCurrentSelectCombox(const QString &value);
    // The key of the current currency, empty when none.
    QString getCurrentSelectCombox() const;
    bool isModify() const;

    // Makes a form's line input of an amount a money field: beside it, in the grid cell it (or a
    // row holding it) stands in, "Count", the amount counted in ten-thousands and the count's unit
    // ("Wan" and the name the currency combo shows, when given, or else the currency named).
    // Typing either fills the other; an amount the program sets (a load, a default, a reset) shows
    // its count too, and an empty amount an empty count. The count is no input of the form.
    // Answers the count's edit, named after the amount's object name and "Count" (null when the
    // amount stands in no grid).
    static QLineEdit *countBeside(QLineEdit *amount, QComboBox *currency = nullptr,
                                  const QString &currencyName = QString());

    // The count (in ten-thousands, at most 9 decimals) of an amount text, and the amount of a
    // count text, rounded to the hundredth the server keeps; values below the smallest amount
    // (0.01) give "0".
    static QString countOf(const QString &amount);
    static QString amountOf(const QString &count);
    // The unit of a count: ten thousand of the currency, in the user's language ("Wan Yuan").
    static QString countUnit(const QString &currency);

    // What an amount of money may be typed as: the server keeps two decimals, so a field takes no
    // more than it stores (at most ten digits before the point), and a count the same amount in
    // ten-thousands (six and six).
    static constexpr int kAmountDigits = 10;
    static constexpr int kAmountDecimals = 2;
    static QString amountPattern();
    static QString countPattern();

public slots:
    void selectModifySlot();

private slots:
    void moneyToCount(const QString &text);
    void countToMoney(const QString &text);
    void changeByCurrency(const QString &text);

private:
    YVQAppWinBase *m_owner = nullptr;
    bool m_modified = false;
    bool m_required = false;
    QString m_caption;
    QGridLayout *m_layout = nullptr;
    YVQLabel *m_moneyLabel = nullptr;
    YVQLabel *m_countLabel = nullptr;
    YVQLabel *m_unitLabel = nullptr;
    YVQLineEdit *m_moneyEdit = nullptr;
    YVQComboBox *m_currencyBox = nullptr;
    YVQLineEdit *m_countEdit = nullptr;
};

#endif
