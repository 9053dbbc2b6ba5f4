#ifndef YVQAPPSUBWINBASE_H
#define YVQAPPSUBWINBASE_H

#include "YVQAppWinBase.h"

// Base of sub-windows (type 1: dialogs over a parent window); closing one runs the save question.
class YVQTCORE_EXPORT YVQAppSubWinBase : public YVQAppWinBase
{
    Q_OBJECT
public:
    explicit YVQAppSubWinBase(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~YVQAppSubWinBase() override;
};

#endif
