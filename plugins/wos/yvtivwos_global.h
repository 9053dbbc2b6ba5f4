/*
 * Exports the library's symbols when YVTIVWOS_LIBRARY is defined, otherwise imports them.
 */
#ifndef YVTIVWOS_GLOBAL_H
#define YVTIVWOS_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(YVTIVWOS_LIBRARY)
#define YVTIVWOS_EXPORT Q_DECL_EXPORT
#else
#define YVTIVWOS_EXPORT Q_DECL_IMPORT
#endif

#endif
