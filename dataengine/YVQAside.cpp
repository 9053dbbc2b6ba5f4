/*
 * Creates the shared worker pool on first use.
 */
#include "YVQAside.h"

QThreadPool *YVQAside::pool()
{
    static QThreadPool workers;
    // Runs once, even when first calls race.
    static const bool sized = [] {
        workers.setMaxThreadCount(2);
        return true;
    }();
    Q_UNUSED(sized)
    return &workers;
}
