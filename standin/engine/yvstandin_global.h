/*
 * Exports the marked types while YVSTANDIN_LIBRARY is defined, and imports them otherwise.
 */
#ifndef YVSTANDIN_GLOBAL_H
#define YVSTANDIN_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(YVSTANDIN_LIBRARY)
#define YVSTANDIN_EXPORT Q_DECL_EXPORT
#else
#define YVSTANDIN_EXPORT Q_DECL_IMPORT
#endif

#endif
