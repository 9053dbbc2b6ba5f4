#ifndef YVQWEBMODULE_H
#define YVQWEBMODULE_H

#include "yvqtcore_global.h"

class QWidget;

// The web engine's widgets live in the library YVQWeb beside this one, loaded with the first page
// the framework shows: loading the engine takes most of a second (its libraries, and the OpenGL
// context it shares with the application), which the login window must not wait for.
namespace YVQWebModule {

// The web engine draws into contexts shared with one the application keeps. Asked for before the
// application object (Qt::AA_ShareOpenGLContexts), that context is made at start, costing the login
// window about half a second; made here, it is paid with the first page. Without it the engine
// cannot start after the application object (it crashes making its first page). Does nothing
// before the application object, when the engine, loaded with the program, makes it itself.
YVQTCORE_EXPORT void shareOpenGLContexts();

// The advertisement strip (a YVTIVAds) for the main window's work area; null when the library
// cannot be loaded, which the log says once.
YVQTCORE_EXPORT QWidget *createAds(QWidget *parent);

} // namespace YVQWebModule

#endif
