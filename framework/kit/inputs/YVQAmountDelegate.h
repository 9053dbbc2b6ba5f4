#ifndef YVQAMOUNTDELEGATE_H
#define YVQAMOUNTDELEGATE_H

#include "yvqtcore_global.h"

#include <QStyledItemDelegate>

// The cells of a column of money: every amount with the two decimals the server keeps
// ("1234567.89", "180000.00"), as detail panes and dialogs show it; an empty cell stays empty.
class YVQTCORE_EXPORT YVQAmountDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit YVQAmountDelegate(QObject *parent = nullptr);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    // The text of an amount as shown anywhere in the client.
    static QString shown(const QVariant &value);
};

#endif
