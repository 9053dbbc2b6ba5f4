/*
 * Exports the library's symbols while YVTIVSYNC_LIBRARY is defined and imports them otherwise.
 */
#ifndef YVTIVSYNC_GLOBAL_H
#define YVTIVSYNC_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(YVTIVSYNC_LIBRARY)
#define YVTIVSYNC_EXPORT Q_DECL_EXPORT
#else
#define YVTIVSYNC_EXPORT Q_DECL_IMPORT
#endif

#endif
