#ifndef YVQABOUTBOX_H
#define YVQABOUTBOX_H

#include <QMessageBox>

// The About box of the client: picture, name, notice and the legal warning.
class YVQAboutBox : public QMessageBox
{
    Q_OBJECT
public:
    explicit YVQAboutBox(QWidget *parent = nullptr);

    // Shows the box modally (through the dialog seam) and returns the button pressed.
    static int showAbout(QWidget *parent = nullptr);
};

#endif
