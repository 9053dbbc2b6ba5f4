#ifndef YVSYSMONITORPAGE_H
#define YVSYSMONITORPAGE_H

#include <QWebEnginePage>

// The page of the navigation monitor: clicked links never navigate inside the view. Those with
// http or https are handed on through linkClicked; every other scheme is dropped.
class YVSysMonitorPage : public QWebEnginePage
{
    Q_OBJECT
public:
    YVSysMonitorPage(QWebEngineProfile *profile, QObject *parent);

signals:
    void linkClicked(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    // Pages may not open windows of their own.
    QWebEnginePage *createWindow(WebWindowType type) override;
};

#endif
