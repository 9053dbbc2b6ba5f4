/*
 * Builds a message box from the caller's texts and buttons and returns the dialog seam's answer;
 * NoButton as default or escape button leaves that choice to QMessageBox.
 */
#include "YVQMessageBoxes_p.h"

#include "YVQDialogSeam.h"

int yvqShowBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
               QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
               QMessageBox::StandardButton escapeButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(escapeButton);
    return YVQDialogSeam::execMessageBox(&box);
}
