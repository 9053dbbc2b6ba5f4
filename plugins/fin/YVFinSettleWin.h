#ifndef YVFINSETTLEWIN_H
#define YVFINSETTLEWIN_H

#include "YVQPaneWindow.h"

// "Fin. Fin Settle" (FIN_PAYMENT): the picked ship's settlements over the chosen settlement's
// header and lines.
class YVFinSettleWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVFinSettleWin(QWidget *parent = nullptr);
};

#endif
