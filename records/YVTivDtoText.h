#ifndef YVTIVDTOTEXT_H
#define YVTIVDTOTEXT_H

#include "yvtivdto_global.h"

#include <QString>

// The two ways in which a record getter may give back a stored date text differently from how it
// was stored. The stored field itself never changes.
class YVTIVDTO_EXPORT YVTivDtoText
{
public:
    // The text cut before the first " 00:00:00" (the server sends plain dates with a midnight
    // time); text without it comes back whole.
    static QString dateCut(const QString &text);

    // The text read leniently as a date (year in characters 1-4, month in 6-7, day in 9-10, any
    // separators, anything after the tenth character ignored) and given back as "yyyy-MM-dd"; a
    // null string when the text holds no valid date.
    static QString isoDate(const QString &text);
};

#endif
