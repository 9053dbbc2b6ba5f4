#ifndef YVPRTSHIPSETTINGLIST_H
#define YVPRTSHIPSETTINGLIST_H

#include "YVQRecordListPane.h"

// The settings of the ship chosen in the window for the parts of the type chosen in the tree (and
// of the types below it): what the ship is to retain of each part and its minimum, page by page,
// with add, edit, delete, refresh and print. A new setting is for the list's ship; an edit keeps
// the ship and part of its row.
class YVPrtShipSettingList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVPrtShipSettingList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The current row's part and its name; two empty texts when the list has no row.
    void selectedPrtInfo(QString prtNo, QString prtName);

public slots:
    // A type node of the tree: its number (the other values are not needed).
    void changeByStdID(QString stdNo, QString flag, QString stdCode, QString stdRootNo);
    // Parts by a type code instead of a node: no window offers it; the list keeps its rows.
    void changeByType(QString prtTypeCd);
    void changeByShip(QString shipNo);
    void openPrtAddWin();
    void openPrtEditWin();
    void deletePart();
    void openAddWin() override;

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
};

#endif
