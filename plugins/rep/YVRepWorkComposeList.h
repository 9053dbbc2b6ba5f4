#ifndef YVREPWORKCOMPOSELIST_H
#define YVREPWORKCOMPOSELIST_H

#include "YVQPaneGroup.h"

// The work and repair pane of the repair project window: the chosen project's works beside their
// repair orders with the order's four tabs (the window's description places them in it). The
// project chosen on the left reaches the works through it.
class YVRepWorkComposeList : public YVQPaneGroup
{
    Q_OBJECT
public:
    YVRepWorkComposeList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The project whose works are shown: number, status code and ship (three empty texts: none).
    void sendProjectID(QString projectNo, QString projectStatCd, QString shipNo);

public slots:
    // The project chosen; without a number nothing is chosen, whatever the other two say.
    void getProjectID(QString projectNo, QString projectStatCd, QString shipNo);
};

#endif
