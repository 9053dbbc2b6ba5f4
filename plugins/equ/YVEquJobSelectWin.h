#ifndef YVEQUJOBSELECTWIN_H
#define YVEQUJOBSELECTWIN_H

#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"
#include "equ_names.h"

#include <QVariant>

class QCheckBox;

// The standard code tree of the job templates, with "Display Child Job".
class YVEquPmsTree : public YVQRecordTreePane
{
    Q_OBJECT
public:
    YVEquPmsTree(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The node's number and the include-children flag ("1" or "0").
    void selectedItemChangedSignal(QString pmsID, QString typeID);

private:
    QCheckBox *m_children = nullptr;
};

// The paged templates filed under a node of the tree.
class YVEquPmsList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVEquPmsList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily pmsFamily();

public slots:
    void changeByKey(QString pmsTreeID, QString typeID);

private:
    QString m_node;
    QString m_flag;
};

// The read-only detail of one template.
class YVEquPmsDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVEquPmsDetail(YVQAppWinBase *owner, QWidget *parent);
};

// The window "Select Job": a template chosen in the tree, list and detail is handed to the job
// dialog with sendJobSignal ({pmsCd} through picked()).
class YVEquJobSelectWin : public YVQPickerWin
{
    Q_OBJECT
    YV_NAMES(YVEquJobSelectWin)
public:
    YVEquJobSelectWin(YVQAppWinBase *owner, QWidget *parent, const QVariant &param);
    static YVQPickerSpec pickerSpec();

signals:
    void sendJobSignal(QString jobID);
};

#endif
