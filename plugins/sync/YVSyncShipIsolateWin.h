#ifndef YVSYNCSHIPISOLATEWIN_H
#define YVSYNCSHIPISOLATEWIN_H

#include "YVSyncPackageWin.h"

// "Sync. Ship Isolate": the server prepares the separation package of one ship of the user's
// company, which the user saves. It asks before it starts.
class YVSyncShipIsolateWin : public YVSyncPackageWin
{
    Q_OBJECT
public:
    explicit YVSyncShipIsolateWin(QWidget *parent = nullptr);
};

#endif
