#include "YVQFieldBinding.h"

#include "YVQDeptSelect.h"
#include "YVQSelect.h"

#include "YVQCheckBox.h"
#include "YVQComboBox.h"
#include "YVQClock.h"
#include "YVQDateEdit.h"
#include "YVQDateTimeEdit.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQTextEdit.h"

#include <YVQDtoObject.h>

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QEvent>
#include <QMetaProperty>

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

namespace {
// Frames today in the calendar of an empty date edit each time it is shown. Only the calendar's
// selection moves: the edit stays empty until a day is clicked.
class CalendarAtToday : public QObject
{
public:
    CalendarAtToday(QDateEdit *edit)
        : QObject(edit)
        , m_edit(edit)
    {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_edit->date() == m_edit->minimumDate()) {
            const QDate today = YVQClock::today();
            if (auto *calendar = qobject_cast<QCalendarWidget *>(watched)) {
                const QSignalBlocker quiet(calendar);
                calendar->setSelectedDate(today);
                calendar->setCurrentPage(today.year(), today.month());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDateEdit *m_edit;
};
} // namespace

QString YVQFieldBinding::shownValue(const QVariant &value, int decimals)
{
    if (decimals >= 0 && !value.toString().isEmpty()) {
        bool number = false;
        const double amount = value.toDouble(&number);
        if (number)
            return QString::number(amount, 'f', decimals);
    }
    return YVQDtoObject::shownText(value);
}

void YVQFieldBinding::openCalendarAtToday(QDateEdit *edit)
{
    if (!edit || !edit->calendarPopup())
        return;
    edit->calendarWidget()->installEventFilter(new CalendarAtToday(edit));
}

QString YVQFieldBinding::value(const QWidget *input)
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

void YVQFieldBinding::setValue(QWidget *input, const QString &value)
{
    if (!input || YVQFieldBinding::value(input) == value)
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

void YVQFieldBinding::clear(QWidget *input)
{
    setValue(input, QString());
}

void YVQFieldBinding::setReadOnly(QWidget *input, bool readOnly)
{
    if (auto *w = qobject_cast<QLineEdit *>(input))
        w->setReadOnly(readOnly);
    else if (auto *w = qobject_cast<QTextEdit *>(input))
        w->setReadOnly(readOnly);
    else if (auto *w = qobject_cast<QAbstractSpinBox *>(input))
        w->setReadOnly(readOnly);
    else if (input)
        input->setEnabled(!readOnly);
}

bool YVQFieldBinding::isReadOnly(const QWidget *input)
{
    if (const auto *w = qobject_cast<const QLineEdit *>(input))
        return w->isReadOnly();
    if (const auto *w = qobject_cast<const QTextEdit *>(input))
        return w->isReadOnly();
    if (const auto *w = qobject_cast<const QAbstractSpinBox *>(input))
        return w->isReadOnly();
    return input && !input->isEnabled();
}

namespace {
const char *const kCaptionSource = "yvCaptionSource";
const char *const kCaptionRequired = "yvCaptionRequired";
} // namespace

YVQLabel *YVQFieldBinding::caption(const QString &text, bool required, QWidget *parent, const QString &source)
{
    YVQLabel *label = new YVQLabel(required, text, parent);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!source.isEmpty()) {
        label->setProperty(kCaptionSource, source);
        label->setProperty(kCaptionRequired, required);
    }
    return label;
}

void YVQFieldBinding::setBoxText(QAbstractButton *box, const QString &text, const QString &source)
{
    box->setText(text);
    if (!source.isEmpty())
        box->setProperty(kCaptionSource, source);
}

void YVQFieldBinding::retranslateCaptions(QWidget *form,
                                          const std::function<QString(const QString &)> &translate)
{
    for (QAbstractButton *box : form->findChildren<QAbstractButton *>()) {
        const QString source = box->property(kCaptionSource).toString();
        if (!source.isEmpty())
            box->setText(translate(source));
    }
    const QList<YVQLabel *> labels = form->findChildren<YVQLabel *>();
    for (YVQLabel *label : labels) {
        const QString source = label->property(kCaptionSource).toString();
        if (source.isEmpty())
            continue;
        QString shown = translate(source);
        if (label->property(kCaptionRequired).toBool())
            shown += QStringLiteral("<font color=red>*</font>");
        label->setText(shown);
    }
}
