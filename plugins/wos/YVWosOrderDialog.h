#ifndef YVWOSORDERDIALOG_H
#define YVWOSORDERDIALOG_H

#include "YVQTransitionDialog.h"

#include <QString>

// What the dialogs of a command on one work order share: they read the work order (through a
// request name of their own and the mapping key "YVWosArrange_GetWosInfo") and show the few fields
// the command's change needs; the change itself (its request, "updateType", question and texts)
// is the command's transition (YVWosWorkflow). The arrange and edit dialogs also choose a
// department of the work order's ship (departments()) and a ship duty (shipDuty()); the
// departments are read before the work order, so the stored department can be shown.
class YVWosOrderDialog : public YVQTransitionDialog
{
    Q_OBJECT
public:
    // The family all of them start from: the work order read under the request name getId.
    static YVQRecordFamily orderFamily(const QString &getId);
    // The choices of departments of the work order's own ship (the server finds it from the work
    // order when the dialog is given no ship), not of the installation's.
    static YVQLookupSpec departments();
    static YVQFieldPicker shipDuty();

    // shipNo: the ship whose work orders the opener lists (empty: the server finds the work order's).
    YVWosOrderDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, const QString &woNo,
                     const YVQTransition &transition, const YVQRecordFamily &form,
                     const QString &shipNo = QString());

protected:
    QMap<QString, QString> saveParams() const override;
    // Sets a date input to today (the arrange and finish dates start there).
    void setToday(const QString &property);
};

#endif
