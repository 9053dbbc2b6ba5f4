#ifndef YVAUTHUSERRESETPSW_H
#define YVAUTHUSERRESETPSW_H

#include "YVQRecordDialog.h"

// Gives the user with the key (full login name) a new password, typed twice. The password travels
// exactly as typed; an empty or blank one is refused before anything is sent.
class YVAuthUserResetPsw : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVAuthUserResetPsw(YVQAppWinBase *owner, QWidget *parent, const QString &loginName);

    static YVQRecordFamily family();

signals:
    void userUpdateSignal();
};

#endif
