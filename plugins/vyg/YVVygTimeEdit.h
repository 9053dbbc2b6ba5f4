#ifndef YVVYGTIMEEDIT_H
#define YVVYGTIMEEDIT_H

class QWidget;
class YVQDateTimeEdit;

// The date-time input of the voyage forms: shown and sent as "yyyy-M-d H:mm:ss", with a calendar,
// the year section current, today at 0:00:00 until given.
namespace YVVygTimeEdit {
YVQDateTimeEdit *make(QWidget *parent);
} // namespace YVVygTimeEdit

#endif
