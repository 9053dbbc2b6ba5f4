#ifndef YVTESTCHILD_H
#define YVTESTCHILD_H

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

// A process a test starts ends with the test program, however that ends: a failure, an exit inside
// the test library (listing the functions), a crash or a kill at the test's time-out, where no
// destructor runs. The kernel signals the child when the thread that started it ends; tests start
// their children from the main thread, whose end is the program's.

// For a child right after fork(), before exec: only calls that are safe there.
inline void yvTestEndWithParent(pid_t parent, int signal)
{
    prctl(PR_SET_PDEATHSIG, signal);
    // The parent may have gone before the line above took effect.
    if (getppid() != parent)
        _exit(127);
}

inline void yvTestEndWithTest(QProcess &process, int signal = SIGKILL)
{
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent, signal] { yvTestEndWithParent(parent, signal); });
}

#endif
