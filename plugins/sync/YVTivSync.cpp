/*
 * Defines the constructor, destructor and assignment of a class without data.
 */
#include "YVTivSync.h"

YVTivSync::YVTivSync() = default;

YVTivSync::~YVTivSync() = default;

YVTivSync &YVTivSync::operator=(const YVTivSync &)
{
    return *this;
}
