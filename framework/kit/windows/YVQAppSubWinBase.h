#ifndef YVQAPPSUBWINBASE_H
#define YVQAPPSUBWINBASE_H

#include "YVQAppWinBase.h"

// Base of sub-windows (type 1: dialogs over a parent window); closing one runs the save question.
// Escape closes one that stands as a window of its own, as its Close does.
class YVQTCORE_EXPORT YVQAppSubWinBase : public YVQAppWinBase
{
    Q_OBJECT
public:
    explicit YVQAppSubWinBase(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~YVQAppSubWinBase() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

#endif
