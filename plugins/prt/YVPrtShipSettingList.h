#ifndef YVPRTSHIPSETTINGLIST_H
#define YVPRTSHIPSETTINGLIST_H

#include "YVQRecordListPane.h"
#include "prt_names.h"

// The settings of the ship chosen in the window for the parts of the type chosen in the tree (and
// of the types below it): what the ship is to retain of each part and its minimum, page by page,
// with add, edit, delete, refresh and print. A new setting is for the list's ship; an edit keeps
// the ship and part of its row.
class YVPrtShipSettingList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPrtShipSettingList)
public:
    YVPrtShipSettingList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openAddWin() override;

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
};

#endif
