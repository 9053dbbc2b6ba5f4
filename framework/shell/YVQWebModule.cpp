#include "YVQWebModule.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>

#include <dlfcn.h>

// Qt's own setter of the context every OpenGL context shares with (exported by Qt GUI, declared in
// its private headers).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

using CreateAds = QWidget *(*)(QWidget *);

// The folder this library was loaded from: YVQWeb is installed beside it, in the tree and in a
// build alike, whatever the working folder or the installation root the process was given.
QString ownFolder()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&YVQWebModule::createAds), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

CreateAds adsFactory()
{
    static const CreateAds factory = [] {
        YVQWebModule::shareOpenGLContexts();
        QLibrary library(QDir(ownFolder()).filePath(QStringLiteral("libYVQWeb.so")));
        // The library stays loaded: QLibrary unloads only when asked to.
        const auto create = reinterpret_cast<CreateAds>(library.resolve("yvqWebCreateAds"));
        if (!create)
            qWarning() << "The web pages cannot be shown:" << library.errorString();
        return create;
    }();
    return factory;
}

} // namespace

void YVQWebModule::shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Kept even where no context can be made (no OpenGL on the platform): the engine then draws
    // without one, as it does when it makes the context itself, but it needs the object.
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

QWidget *YVQWebModule::createAds(QWidget *parent)
{
    const CreateAds create = adsFactory();
    return create ? create(parent) : nullptr;
}
