#ifndef YVEQUCMNWIN_H
#define YVEQUCMNWIN_H

#include "YVQAppSubWin.h"

#include <QVariant>

class YVEquCwbtTree;
class YVEquInfoDetail;
class YVEquInfoList;
class YVQToolBar;

// The window "Select Equipment" other plug-ins borrow: one ship's code tree, the equipment under
// the chosen node and the chosen equipment's detail. "OK" (or a double click on a row) hands the
// equipment on show back with sendEquInfoSignal and closes.
class YVEquCmnWin : public YVQAppSubWin
{
    Q_OBJECT
    Q_PROPERTY(QString pickedNo READ pickedNo)
public:
    // param: the ship number (empty: no ship is loaded).
    YVEquCmnWin(YVQAppWinBase *owner, QWidget *parent, const QVariant &param);

    YVEquCwbtTree *tree() const { return m_tree; }
    YVEquInfoList *list() const { return m_list; }
    YVEquInfoDetail *detail() const { return m_detail; }
    QString pickedNo() const { return m_compNo; }

signals:
    void sendEquInfoSignal(QString compNo, QString compName);
    void sendShipSignal(QString shipNo);

public slots:
    void setEqu(QString compNo, QString compName);
    void selected();
    void refresh();
    void printPage();

private:
    QVariant m_param;
    QString m_compNo;
    QString m_compName;
    YVQToolBar *m_toolBar = nullptr;
    YVEquCwbtTree *m_tree = nullptr;
    YVEquInfoList *m_list = nullptr;
    YVEquInfoDetail *m_detail = nullptr;
};

#endif
