#include "YVQWidgetValue.h"

#include "YVQDeptSelect.h"
#include "YVQSelect.h"

#include "YVQClock.h"
#include "YVQComboBox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMetaProperty>
#include <QTextEdit>

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A date-time as the server gives it (the date in the first ten characters, the time, if any,
// after one more) or as the edit shows it; invalid when it is neither.
QDateTime readDateTime(const QString &text, const QString &shownFormat)
{
    const QString trimmed = text.trimmed();
    const QDateTime shown = QDateTime::fromString(trimmed, shownFormat);
    if (shown.isValid())
        return shown;
    const QDate date = QDate::fromString(trimmed.left(10), kDateFormat);
    if (!date.isValid())
        return QDateTime();
    const QString rest = trimmed.mid(11, 8);
    const QTime time = rest.isEmpty() ? QTime(0, 0) : QTime::fromString(rest, QStringLiteral("HH:mm:ss"));
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}
} // namespace

QString YVQWidgetValue::value(const QWidget *input)
{
    if (!input)
        return QString();
    if (const auto *w = qobject_cast<const QLineEdit *>(input))
        return w->text();
    if (const auto *w = qobject_cast<const QTextEdit *>(input))
        return w->toPlainText();
    if (const auto *w = qobject_cast<const YVQComboBox *>(input))
        return w->getSelectedItemValue();
    if (const auto *w = qobject_cast<const QComboBox *>(input))
        return w->currentText();
    if (const auto *w = qobject_cast<const YVQSelect *>(input))
        return w->getItemNo();
    if (const auto *w = qobject_cast<const YVQDeptSelect *>(input))
        return w->getDeptNo();
    if (const auto *w = qobject_cast<const QCheckBox *>(input))
        return w->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto *w = qobject_cast<const QDateEdit *>(input))
        // The minimum date stands for no date.
        return w->date().isValid() && w->date() != w->minimumDate() ? w->date().toString(kDateFormat)
                                                                    : QString();
    if (const auto *w = qobject_cast<const QDateTimeEdit *>(input))
        // The record's form, whatever the edit shows ("yyyy-M-d H:mm:ss" in the voyage forms): the
        // server keeps one form, so its texts sort and compare as times.
        return w->dateTime().toString(kDateTimeFormat);
    const QMetaProperty user = input->metaObject()->userProperty();
    return user.isValid() ? user.read(input).toString() : QString();
}

void YVQWidgetValue::setValue(QWidget *input, const QString &value)
{
    if (!input || YVQWidgetValue::value(input) == value)
        return;
    if (auto *w = qobject_cast<QLineEdit *>(input)) {
        w->setText(value);
        // A text wider than its field shows its beginning, where a name or an address starts.
        w->setCursorPosition(0);
    } else if (auto *w = qobject_cast<QTextEdit *>(input)) {
        w->setPlainText(value);
    } else if (auto *w = qobject_cast<YVQComboBox *>(input)) {
        if (value.isEmpty() || w->selectItem(value) < 0)
            w->setCurrentIndex(-1);
    } else if (auto *w = qobject_cast<QComboBox *>(input)) {
        w->setCurrentIndex(w->findText(value));
    } else if (auto *w = qobject_cast<YVQSelect *>(input)) {
        if (value.isEmpty())
            w->clear();
        else
            w->setItem(value, QString());
    } else if (auto *w = qobject_cast<YVQDeptSelect *>(input)) {
        // The field looks the department's name up itself.
        if (value.isEmpty())
            w->clear();
        else
            w->setDept(value, QString());
    } else if (auto *w = qobject_cast<QCheckBox *>(input)) {
        w->setChecked(value == QLatin1String("1"));
    } else if (auto *w = qobject_cast<QDateEdit *>(input)) {
        // The date part of a date-time text counts; an empty or unreadable one shows the minimum.
        const QDate date = QDate::fromString(value.left(10), kDateFormat);
        w->setDate(date.isValid() ? date : w->minimumDate());
    } else if (auto *w = qobject_cast<QDateTimeEdit *>(input)) {
        // An empty or unreadable value is the time such an edit starts from: today at 0:00:00.
        const QDateTime when = readDateTime(value, w->displayFormat());
        w->setDateTime(when.isValid() ? when : QDateTime(YVQClock::today(), QTime(0, 0)));
    } else {
        const QMetaProperty user = input->metaObject()->userProperty();
        if (user.isValid())
            user.write(input, value);
    }
}
