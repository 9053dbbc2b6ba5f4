#include "YVTestXvfb.h"

#include "YVTestWait.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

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
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char **>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(writeFd);
    if (spawned != 0) {
        m_pid = -1;
        close(fds[0]);
        m_reason =
            QStringLiteral("Xvfb could not be started: %1").arg(QString::fromLocal8Bit(strerror(spawned)));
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
        m_reason = QStringLiteral("Xvfb started but named no display");
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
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
