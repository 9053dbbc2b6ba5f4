/*
 * Exports marked classes while the library is built, and imports them elsewhere.
 */
#ifndef YVTIVDTO_GLOBAL_H
#define YVTIVDTO_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(YVTIVDTO_LIBRARY)
#define YVTIVDTO_EXPORT Q_DECL_EXPORT
#else
#define YVTIVDTO_EXPORT Q_DECL_IMPORT
#endif

#endif
