#ifndef YVPSNINFOCARD_H
#define YVPSNINFOCARD_H

#include "YVQAppSubWin.h"

class YVPsnInfoDetail;

// The employee card as a window of its own, the form other plug-ins borrow it in: it sends its
// requests through itself, so its borrower needs no reply routing.
class YVPsnInfoCard : public YVQAppSubWin
{
    Q_OBJECT
public:
    explicit YVPsnInfoCard(QWidget *parent);

    YVPsnInfoDetail *detail() const;

public slots:
    void changeByKey(QString empNo);

private:
    YVPsnInfoDetail *m_detail = nullptr;
};

#endif
