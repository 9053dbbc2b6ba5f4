#ifndef YVWOSORDERDIALOG_H
#define YVWOSORDERDIALOG_H

#include "YVQRecordDialog.h"

#include <QString>

// What the dialogs on one work order share: they read the work order (through a request name of
// their own and the mapping key "YVWosArrange_GetWosInfo"), show the few fields the change needs,
// ask the user to confirm and post one change with plain parameter names and "updateType". The
// arrange and edit dialogs also choose a department of the work order's ship and a ship duty; the
// departments are read before the work order, so the stored department can be shown.
class YVWosOrderDialog : public YVQRecordDialog
{
    Q_OBJECT
public:
    static constexpr int DepartmentsLoaded = 2;

    // The family all of them start from: the work order read under the request name getId.
    static YVQRecordFamily orderFamily(const QString &getId);
    // A dialog that names an input "woDept" (a combo) gets the ship's departments in it, and one
    // that names a Custom input "shipDutiesNo" gets the ship-duty picker.

    // shipNo: the ship whose work orders the opener lists (empty: the server finds the work order's).
    YVWosOrderDialog(YVQAppWinBase *owner, QWidget *parent, const QString &woNo, const YVQRecordFamily &family,
                     const QString &question, const QString &updateType, const QString &shipNo = QString());

protected:
    QWidget *createInput(const YVQFieldSpec &field) override;
    void loadInfo() override;
    void otherReply(const QString &requestId, YVQReply *reply) override;
    bool checkMore() override;
    QMap<QString, QString> saveParams() const override;
    // Sets a date input to today (the arrange and finish dates start there).
    void setToday(const QString &property);

private:
    QString m_question;
    QString m_updateType;
    QString m_shipNo;
};

#endif
