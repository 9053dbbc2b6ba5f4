#include "YVTestXvfb.h"

#include "YVTestChild.h"
#include "YVTestWait.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

YVTestXvfb::YVTestXvfb(int width, int height)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_reason = QStringLiteral("no pipe: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    // The server writes the display number it chose to this descriptor, which it inherits.
    const int writeFd = fcntl(fds[1], F_DUPFD, 3);
    close(fds[1]);
    const QByteArray fd = QByteArray::number(writeFd);
    const QByteArray screen = QByteArray::number(width) + 'x' + QByteArray::number(height) + "x24";
    const char *argv[] = {"Xvfb",      "-displayfd", fd.constData(), "-screen", "0", screen.constData(),
                          "-nolisten", "tcp",        nullptr};
    // The server ends with the test program however that ends (no destructor runs when the test
    // library exits inside qExec, or when the test is killed), and on SIGTERM it removes its lock.
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        yvTestEndWithParent(parent, SIGTERM);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        execvp(argv[0], const_cast<char **>(argv));
        _exit(127);
    }
    const int forkError = errno;
    close(writeFd);
    if (m_pid < 0) {
        m_pid = -1;
        close(fds[0]);
        m_reason =
            QStringLiteral("Xvfb could not be started: %1").arg(QString::fromLocal8Bit(strerror(forkError)));
        return;
    }

    QByteArray number;
    QElapsedTimer timer;
    timer.start();
    while (!number.endsWith('\n') && timer.elapsed() < YVTestWaitMs) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, int(YVTestWaitMs - timer.elapsed())) <= 0)
            continue;
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break; // the server ended without naming a display
        number.append(buffer, int(n));
    }
    close(fds[0]);
    if (!number.endsWith('\n')) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        m_reason = WIFEXITED(status) && WEXITSTATUS(status) == 127
                       ? QStringLiteral("Xvfb could not be started")
                       : QStringLiteral("Xvfb started but named no display");
        return;
    }
    qputenv("DISPLAY", ':' + number.trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

YVTestXvfb::~YVTestXvfb()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

QString YVTestXvfb::reason() const
{
    return m_reason;
}
