#ifndef YVPSNTABFAMILY_H
#define YVPSNTABFAMILY_H

#include "YVQFieldSpec.h"

#include <QDate>

struct YVQRecordFamily;

class QWidget;

// What the record tabs of "Psn. Information" (family members, rewards and punishments, looks,
// training, wages) have in common: each lists the records of the employee chosen in the employee
// list ("empNo", handed over by the window's link), page by page, with the rights of its pane
// under "PSN_INFO"; its dialog is given the employee as the context "empNo", which an add sends.
namespace YVPsnTabFamily {

// The list of the pane ("FAMILYLIST" ...), its texts translated in the context.
YVQRecordFamily list(const QString &pane, const QByteArray &textContext);
// The dialog: module, texts, an add sending "TDto.empNo" from the context, an edit its key.
YVQRecordFamily dialog(const QByteArray &textContext);
// A line input of at most so many UTF-8 bytes.
YVQFieldSpec line(const char *property, const char *caption, const char *tip, int bytes = 100);
// The date an input of the dialog holds; invalid when it holds none.
QDate dateOf(QWidget *dialog, const char *property);
// The dialog's list parameter "empNo" as its context.
QMap<QString, QString> employeeContext(const QString &empNo);

} // namespace YVPsnTabFamily

#endif
