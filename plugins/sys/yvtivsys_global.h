/*
 * Switches one macro between exporting and importing the library's symbols.
 */
#ifndef YVTIVSYS_GLOBAL_H
#define YVTIVSYS_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(YVTIVSYS_LIBRARY)
#define YVTIVSYS_EXPORT Q_DECL_EXPORT
#else
#define YVTIVSYS_EXPORT Q_DECL_IMPORT
#endif

#endif
