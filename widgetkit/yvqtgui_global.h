/*
 * Switches marked classes between symbol export and import.
 */
#ifndef YVQTGUI_GLOBAL_H
#define YVQTGUI_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(YVQTGUI_LIBRARY)
#define YVQTGUI_EXPORT Q_DECL_EXPORT
#else
/* Code linking to the library must leave YVQTGUI_LIBRARY undefined. */
#define YVQTGUI_EXPORT Q_DECL_IMPORT
#endif

#endif
