#ifndef YVQMESSAGEBOXES_P_H
#define YVQMESSAGEBOXES_P_H

#include <QMessageBox>

// The framework's own message boxes, built here and run through the widget kit's dialog seam so
// that tests can answer them.
int yvqShowBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
               QMessageBox::StandardButtons buttons,
               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
               QMessageBox::StandardButton escapeButton = QMessageBox::NoButton);

#endif
