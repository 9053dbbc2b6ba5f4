/*
 * Exports the library's classes while YVQWEB_LIBRARY is defined, otherwise imports them.
 */
#ifndef YVQWEB_GLOBAL_H
#define YVQWEB_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(YVQWEB_LIBRARY)
#define YVQWEB_EXPORT Q_DECL_EXPORT
#else
#define YVQWEB_EXPORT Q_DECL_IMPORT
#endif

#endif
