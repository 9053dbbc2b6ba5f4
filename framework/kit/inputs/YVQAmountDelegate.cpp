/*
 * Formats amounts for the cells of item views and for other callers by one path, which ignores the
 * view's locale.
 */
#include "YVQAmountDelegate.h"

#include "YVQFieldBinding.h"
#include "YVQMoneyEdit.h"

YVQAmountDelegate::YVQAmountDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

QString YVQAmountDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return shown(value);
}

QString YVQAmountDelegate::shown(const QVariant &value)
{
    return YVQFieldBinding::shownValue(value, YVQMoneyEdit::kAmountDecimals);
}
