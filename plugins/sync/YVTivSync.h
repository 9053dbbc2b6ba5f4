#ifndef YVTIVSYNC_H
#define YVTIVSYNC_H

#include "yvtivsync_global.h"

// The library's own exported class, named like the library; it holds nothing and nothing uses it.
class YVTIVSYNC_EXPORT YVTivSync
{
public:
    YVTivSync();
    ~YVTivSync();
    YVTivSync &operator=(const YVTivSync &other);
};

#endif
