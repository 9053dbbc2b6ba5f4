#ifndef YVQDEPTSELECT_H
#define YVQDEPTSELECT_H

#include "YVQWidget.h"
#include "yvqtcore_global.h"

#include <QString>
#include <QVariant>

class QHBoxLayout;
class YVQAppWinBase;
class YVQDeptTree;
class YVQLineEdit;
class YVQReply;
class YVQToolButton;

// The field with which a dialog chooses a department of the user's organisation: the name in a
// read-only box, the department number behind it, and a "..." button opening the organisation
// tree, in which only departments can be taken. setDept(number, "") loads the organisation list
// and shows the department's name when the answer comes.
class YVQTCORE_EXPORT YVQDeptSelect : public YVQWidget
{
    Q_OBJECT
public:
    YVQDeptSelect(YVQAppWinBase *owner, YVQWidget *parent = nullptr, const QVariant &value = QVariant());
    ~YVQDeptSelect() override;

    // The same number changes nothing. Without a name the name is looked up. Emits nothing.
    void setDept(const QString &deptNo, const QString &deptName);
    QString getDeptNo() const;
    QString getDeptName() const;
    // Empties number, name and box; emits nothing and keeps the modified flag.
    void clear();
    bool isModify() const;

public slots:
    void changeByKey(const QString &deptNo, const QString &deptName);
    void textChangedSlot(const QString &text);
    void selectModifySlot();

signals:
    void deptChanged(const QString &deptNo, const QString &deptName);
    void lineEditModify();
    // The name lookup of setDept() found the department; or found none of that number, and the
    // field is empty now. Not emitted when the lookup failed (the number stays).
    void lookedUp(const QString &deptNo, const QString &deptName);

private slots:
    void openDeptWin();
    void reply(const QString &key, YVQReply *reply);

private:
    void execRequest(const QString &key, const QMap<QString, QString> &params);
    void showText();

    YVQAppWinBase *m_owner = nullptr;
    YVQDeptTree *m_deptTree = nullptr;
    bool m_modified = false;
    // A lookup of this field is under way (its own, or one of another field it waits on).
    bool m_lookingUp = false;
    QString m_deptNo;
    QString m_deptName;
    QHBoxLayout *m_layout = nullptr;
    YVQToolButton *m_button = nullptr;
    YVQLineEdit *m_edit = nullptr;
};

#endif
