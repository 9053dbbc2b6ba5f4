#ifndef YVTIVPRT_H
#define YVTIVPRT_H

#include <QtGlobal>

// The library's own name as an exported class, as every plug-in library of the system carries
// one: no data and no behaviour. The framework loads the plug-in object (YVPrtAppPlugin), never
// this.
class Q_DECL_EXPORT YVTivPrt
{
public:
    YVTivPrt();
    ~YVTivPrt();
    YVTivPrt(const YVTivPrt &) = default;
    YVTivPrt &operator=(const YVTivPrt &);
};

#endif
