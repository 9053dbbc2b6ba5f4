// A plug-in that shows pages links this library and so loads the web engine with itself; should it
// be loaded before the framework's first page, the engine still finds the OpenGL context it shares.
#include "YVQWebModule.h"

#include <QtGlobal>

namespace {

void shareBeforeFirstPage()
{
    YVQWebModule::shareOpenGLContexts();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(shareBeforeFirstPage)
