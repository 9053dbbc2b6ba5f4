#ifndef YVSYNCEXTRACTWIN_H
#define YVSYNCEXTRACTWIN_H

#include "YVSyncPackageWin.h"

// "Data Extract": the server extracts the data of one ship into a package that the user saves.
class YVSyncExtractWin : public YVSyncPackageWin
{
    Q_OBJECT
public:
    explicit YVSyncExtractWin(QWidget *parent = nullptr);
};

#endif
