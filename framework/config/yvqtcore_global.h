/*
 * Marks classes as exported when building the library, as imported when using it.
 */
#ifndef YVQTCORE_GLOBAL_H
#define YVQTCORE_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(YVQTCORE_LIBRARY)
#define YVQTCORE_EXPORT Q_DECL_EXPORT
#else
#define YVQTCORE_EXPORT Q_DECL_IMPORT
#endif

#endif
