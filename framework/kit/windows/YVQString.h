#ifndef YVQSTRING_H
#define YVQSTRING_H

#include "yvqtcore_global.h"
#include <QString>

// Record numbers as display text. Each integer type has a "no value" mark, shown as an empty text:
// int 0x0FFFFFFF, unsigned int 0xFFFFFFFF, qint64 0x00FFFFFFFFFFFFFF, quint64 0x0FFFFFFFFFFFFFFF.
class YVQTCORE_EXPORT YVQString
{
public:
    YVQString() = default;
    YVQString(const YVQString &other) = default;
    YVQString &operator=(const YVQString &other) = default;
    ~YVQString() = default;

    static QString fromDtoInt(int value);
    static QString fromDtoInt(unsigned int value);
    static QString fromDtoInt(qint64 value);
    static QString fromDtoInt(quint64 value);

private:
    QString m_text;
};

#endif
