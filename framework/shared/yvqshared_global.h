/*
 * Exports marked classes while the library builds, imports them elsewhere.
 */
#ifndef YVQSHARED_GLOBAL_H
#define YVQSHARED_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(YVQSHARED_LIBRARY)
#define YVQSHARED_EXPORT Q_DECL_EXPORT
#else
#define YVQSHARED_EXPORT Q_DECL_IMPORT
#endif

#endif
