/*
 * Compares a number only with the mark of its own type: 0x0FFFFFFF is empty as an int but prints
 * 268435455 as a qint64.
 */
#include "YVQString.h"

QString YVQString::fromDtoInt(int value)
{
    return value == 0x0FFFFFFF ? QString() : QString::number(value);
}

QString YVQString::fromDtoInt(unsigned int value)
{
    return value == 0xFFFFFFFFu ? QString() : QString::number(value);
}

QString YVQString::fromDtoInt(qint64 value)
{
    return value == Q_INT64_C(0x00FFFFFFFFFFFFFF) ? QString() : QString::number(value);
}

QString YVQString::fromDtoInt(quint64 value)
{
    return value == Q_UINT64_C(0x0FFFFFFFFFFFFFFF) ? QString() : QString::number(value);
}
