#ifndef YVREPBUDGET_H
#define YVREPBUDGET_H

class QComboBox;
class QGridLayout;
class QWidget;
class YVQMoneyEdit;
class YVQRecordDialog;

// The budget of a plan or an arrangement: the amount in a money field, whose count in
// ten-thousands stands beside the currency, on the amount's row of the form.
namespace YVRepBudget {

// The money field of the dialog; its amount edit is the form's input "budget".
YVQMoneyEdit *make(YVQRecordDialog *dialog);
// Puts the count's parts in the form's row (caption, count spanning two columns, unit) from the
// column on, and names the count's unit after the chosen currency.
void place(YVQMoneyEdit *money, QGridLayout *grid, int row, int column, QComboBox *currency);

} // namespace YVRepBudget

#endif
