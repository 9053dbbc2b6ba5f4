#ifndef YVQAPPMAINWINBASE_H
#define YVQAPPMAINWINBASE_H

#include "YVQAppWinBase.h"

class QAction;

// Base of module main windows (type 0): owns the window's entry in the main window's window menu.
class YVQTCORE_EXPORT YVQAppMainWinBase : public YVQAppWinBase
{
    Q_OBJECT
public:
    explicit YVQAppMainWinBase(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~YVQAppMainWinBase() override;

    QAction *winAction() const;
    // Names the window, its title and its window-menu entry.
    void setName(const QString &name) override;

private:
    QAction *m_winAction = nullptr;
};

#endif
