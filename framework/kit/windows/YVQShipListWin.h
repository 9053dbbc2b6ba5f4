#ifndef YVQSHIPLISTWIN_H
#define YVQSHIPLISTWIN_H

#include "YVQAppSubWin.h"

class QHBoxLayout;
class YVQShipList;
class YVQShipSelect;

// The pick window of the ship field: a dialog holding the ship list.
class YVQShipListWin : public YVQAppSubWin
{
    Q_OBJECT
public:
    YVQShipListWin(YVQAppWinBase *owner, YVQShipSelect *parent);
    ~YVQShipListWin() override;

    YVQShipList *list() const;

private:
    QHBoxLayout *m_layout = nullptr;
    YVQShipList *m_list = nullptr;
};

#endif
