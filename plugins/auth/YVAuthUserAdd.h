#ifndef YVAUTHUSERADD_H
#define YVAUTHUSERADD_H

#include "YVQRecordDialog.h"

#include <QPointer>

class YVQLineEdit;
class YVQToolButton;

// The user dialog: adds a login user bound to an employee picked from the chosen department
// (AddMode), or changes a user's valid date and remark (EditMode). A new login name gets the
// company prefix unless it begins with it. Only an add carries a password, typed twice; an edit
// shows none and sends none.
class YVAuthUserAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // key: AddMode the department number chosen in the tree (may be empty, it only feeds the
    // employee picker); EditMode the user's full login name. empName: the edited user's employee.
    YVAuthUserAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &empName);

    static YVQRecordFamily addFamily();
    static YVQRecordFamily editFamily();
    // The picker opened last (null once it has gone).
    QWidget *lastPicker() const { return m_picker; }

signals:
    void userUpdateSignal(QString loginName, int mode);

public slots:
    void resetInput() override;
    // The dialog prints nothing; nothing is connected to it.
    void printUserInfo();
    void selectEmployeeWin();
    void getEmployee(QString empNo, QString empName);

protected:
    QWidget *createInput(const YVQFieldSpec &field) override;
    QMap<QString, QString> saveParams() const override;
    void exchangeData(bool toRecord) override;

private:
    QString lineText(const QString &property) const;
    void setLineText(const QString &property, const QString &text);

    QString m_empName;
    YVQLineEdit *m_empNameEdit = nullptr;
    YVQToolButton *m_pick = nullptr;
    QPointer<QWidget> m_picker;
};

#endif
