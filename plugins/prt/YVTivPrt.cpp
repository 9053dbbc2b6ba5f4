/*
 * Defines the class's special members in the library itself; there is no state to set up, copy or
 * release.
 */
#include "YVTivPrt.h"

YVTivPrt::YVTivPrt() = default;

YVTivPrt::~YVTivPrt() = default;

YVTivPrt &YVTivPrt::operator=(const YVTivPrt &) = default;
