#ifndef YVQESCAPECLOSES_H
#define YVQESCAPECLOSES_H

#include "yvqtcore_global.h"

#include <QShortcut>

// Escape closes the window as it closes a dialog, for the windows that act as dialogs to the user
// without being QDialogs (the one-button forms of synchronisation and work-order generation).
class YVQTCORE_EXPORT YVQEscapeCloses : public QShortcut
{
public:
    // Owned by the window.
    explicit YVQEscapeCloses(QWidget *window);
};

#endif
