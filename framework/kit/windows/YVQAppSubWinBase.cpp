#include "YVQAppSubWinBase.h"

YVQAppSubWinBase::YVQAppSubWinBase(QWidget *parent, Qt::WindowFlags flags)
    : YVQAppWinBase(parent, flags)
{
    setType(YVQAppSubWinType);
}

YVQAppSubWinBase::~YVQAppSubWinBase() = default;
