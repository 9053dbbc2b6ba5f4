#ifndef YVREPPROJECTDETAIL_H
#define YVREPPROJECTDETAIL_H

#include "YVRepDetailWindow.h"

// "Repair Project Detail": every field of one repair project, in a window of its own; its ship is
// the one the project window has chosen.
class YVRepProjectDetail : public YVRepDetailWindow
{
    Q_OBJECT
public:
    YVRepProjectDetail(QWidget *parent, const QString &projectNo, const QString &shipName);

public slots:
    // Shows another project; reads the shown one again.
    void changeByKey(QString projectNo);
    void refresh();
};

#endif
