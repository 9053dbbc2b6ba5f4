#ifndef YVPRTCMNWIN_H
#define YVPRTCMNWIN_H

#include "YVQAppSubWin.h"

class YVPrtInfoDetail;
class YVPrtInfoList;
class YVPrtTypeTree;
class YVQToolBar;

// The part picker other plug-ins borrow ("YVPRT_NewPrtCmnWin"): the part type tree, the catalogue
// of the chosen type (without its actions) over the part's detail, and OK. OK, or a double click
// on a row, reports the part last selected and closes the window. Its panes send through the
// picker itself, not through the borrower's window.
class YVPrtCmnWin : public YVQAppSubWin
{
    Q_OBJECT
public:
    YVPrtCmnWin(YVQAppWinBase *callingWindow, QWidget *parent);

    QString chosenPrtNo() const { return m_prtNo; }

signals:
    void sendPrtSignal(QString prtNo, QString unitNo);
    void sendPrtInfoSignal(QString prtNo, QString prtName, QString unitNo);

public slots:
    // The part the list reports; an empty number only disables OK (the values before stay).
    void setPrt(QString prtNo, QString prtName, QString unitNo);
    void selected();
    void refresh();

private:
    QString m_prtNo;
    QString m_prtName;
    QString m_unitNo;
    YVQToolBar *m_toolBar = nullptr;
    YVPrtTypeTree *m_tree = nullptr;
    YVPrtInfoList *m_list = nullptr;
    YVPrtInfoDetail *m_detail = nullptr;
};

#endif
