#ifndef YVCHANGEPWDWIN_H
#define YVCHANGEPWDWIN_H

#include "YVQAppMainWin.h"

class YVTIVChangePwd;

// The window in which the logged-in user changes the password; application-modal, centred on the
// desktop. Openers create it without parent, name it and call showCentered(); it deletes itself
// once closed.
class YVChangePwdWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVChangePwdWin(QWidget *parent = nullptr);
    ~YVChangePwdWin() override;

    void showCentered();
    YVTIVChangePwd *form() const;

private:
    YVTIVChangePwd *m_form = nullptr;
};

#endif
