#ifndef YVREPPROJECTDETAIL_H
#define YVREPPROJECTDETAIL_H

#include "YVRepDetailWindow.h"
#include "rep_names.h"

// "Repair Project Detail": every field of one repair project, in a window of its own; its ship is
// the one the project window has chosen.
class YVRepProjectDetail : public YVRepDetailWindow
{
    Q_OBJECT
    YV_NAMES(YVRepProjectDetail)
public:
    YVRepProjectDetail(QWidget *parent, const QString &projectNo, const QString &shipName);
};

#endif
