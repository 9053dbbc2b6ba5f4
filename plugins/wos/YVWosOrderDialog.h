#ifndef YVWOSORDERDIALOG_H
#define YVWOSORDERDIALOG_H

#include "YVQRecordDialog.h"

#include <QString>

// What the dialogs on one work order share: they read the work order (through a request name of
// their own and the mapping key "YVWosArrange_GetWosInfo"), show the few fields the change needs,
// ask the user to confirm and post one change with plain parameter names and "updateType". The
// arrange and edit dialogs also choose a department of the work order's ship (departments()) and
// a ship duty (shipDuty()); the departments are read before the work order, so the stored
// department can be shown.
class YVWosOrderDialog : public YVQRecordDialog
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
    YVWosOrderDialog(YVQAppWinBase *owner, QWidget *parent, const QString &woNo, const YVQRecordFamily &family,
                     const QString &question, const QString &updateType, const QString &shipNo = QString());

protected:
    bool checkMore() override;
    QMap<QString, QString> saveParams() const override;
    // Sets a date input to today (the arrange and finish dates start there).
    void setToday(const QString &property);

private:
    QString m_question;
};

#endif
