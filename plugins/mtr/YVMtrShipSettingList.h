#ifndef YVMTRSHIPSETTINGLIST_H
#define YVMTRSHIPSETTINGLIST_H

#include "YVQRecordListPane.h"
#include "mtr_names.h"

// The settings of the ship chosen in the window for the materials of the node chosen in the tree
// (and of the nodes below it): what the ship is to retain of each material and its minimum, page
// by page, with add, edit, delete, refresh and print. A new setting is for the list's ship; an
// edit keeps the ship and material of its row.
class YVMtrShipSettingList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVMtrShipSettingList)
public:
    YVMtrShipSettingList(YVQAppWinBase *owner, QWidget *parent);

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
};

#endif
