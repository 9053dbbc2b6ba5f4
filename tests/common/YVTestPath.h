#pragma once

// A file or folder of the build or source tree that a test names, compiled in relative to the build
// folder (yv_test_paths in cmake/YvTargets.cmake) and found here through YV_TEST_BUILD_DIR, which CTest
// sets and a program started by hand sets itself. Keeping the clone's own paths out of the compiled
// test lets a second clone's build take the test's object from the compiler cache.
#include <QDir>
#include <QString>

inline QString yvTestPath(const char *relative)
{
    const QString path = QString::fromUtf8(relative);
    if (QDir::isAbsolutePath(path))
        return path;
    const QString full = QDir::cleanPath(qEnvironmentVariable("YV_TEST_BUILD_DIR") + QLatin1Char('/') + path);
    // A name given as a folder and a separator ("dir/") stays ready to take a file's name.
    return path.endsWith(QLatin1Char('/')) ? full + QLatin1Char('/') : full;
}
