#ifndef YVQOWNSIZE_H
#define YVQOWNSIZE_H

#include "yvqtcore_global.h"

#include <QObject>

class QWidget;

// Keeps a form at least its own size (its size hint, followed as its content changes), so that
// the scroll area holding it scrolls instead of squashing its fields.
class YVQTCORE_EXPORT YVQOwnSize : public QObject
{
    Q_OBJECT
public:
    // Owned by the form.
    explicit YVQOwnSize(QWidget *form);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
