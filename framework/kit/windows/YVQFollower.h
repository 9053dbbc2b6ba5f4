#ifndef YVQFOLLOWER_H
#define YVQFOLLOWER_H

#include <QObject>
#include <QVariantMap>

// A pane that follows another pane's selection: it takes the linked values under its own
// parameter names. A parameter handed over empty means that the selection it came from is gone:
// the pane then clears what it showed for it. A window, or another plug-in that borrowed the pane,
// reaches it with qobject_cast<YVQFollower *>(pane).
class YVQFollower
{
public:
    virtual ~YVQFollower() = default;
    virtual void follow(const QVariantMap &params) = 0;
};

#define YVQFollower_iid "com.yorvan.app.YVQFollower/1.0"
Q_DECLARE_INTERFACE(YVQFollower, YVQFollower_iid)

#endif
