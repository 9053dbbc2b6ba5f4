#ifndef YVTESTXVFB_H
#define YVTESTXVFB_H

#include <QString>

#include <sys/types.h>

// A virtual X display of the test program's own, for what only shows on a real window system
// (window sizes, nested layouts as the X server answers them). Made before the application object:
// it starts Xvfb on a display number the server chooses itself, so test programs running side by
// side never meet, and points the program at it (DISPLAY, the xcb platform). Where Xvfb is missing
// or does not start, nothing changes and reason() says why. The server is stopped with the object, and
// with the program however that ends (exit inside the test library, crash, kill).
class YVTestXvfb
{
public:
    YVTestXvfb(int width, int height);
    ~YVTestXvfb();
    YVTestXvfb(const YVTestXvfb &) = delete;
    YVTestXvfb &operator=(const YVTestXvfb &) = delete;

    // Why there is no display (empty while there is one).
    QString reason() const;

private:
    pid_t m_pid = -1;
    QString m_reason;
};

#endif
