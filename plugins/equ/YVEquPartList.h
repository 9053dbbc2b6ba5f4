#ifndef YVEQUPARTLIST_H
#define YVEQUPARTLIST_H

#include "YVQRecordListPane.h"

// The spare parts fitted to the chosen equipment, paged: add, edit, delete, refresh, print.
class YVEquPartList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVEquPartList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily partFamily();

public slots:
    void changeByKey(QString equipmentId, QString shipID);
    // Add, Edit and Delete of the toolbar.
    void openPartAddWin();
    void openPartEditWin();
    void deletePart();

protected:
    bool readyToLoad() const override;

private:
    QString m_equipmentId;
};

#endif
