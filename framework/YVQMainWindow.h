#ifndef YVQMAINWINDOW_H
#define YVQMAINWINDOW_H

#include "yvqtcore_global.h"
#include <QMainWindow>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMenu;
class QSystemTrayIcon;
class YVQAppWinBase;

// The one top-level window after login: module main windows open as tabs of its work area,
// dialogs as window-modal windows over their parent window. This is the frame the workbench
// drives: work area, window list, System menu (lock, change user, exit), status bar and tray.
class YVQTCORE_EXPORT YVQMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit YVQMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~YVQMainWindow() override;

    QMdiArea *getWorkspace() const;
    // A module main window (type 0) becomes a tab of the work area; a sub-window becomes a
    // window-modal dialog over its parent window.
    void addWindow(YVQAppWinBase *window);
    void removeWindow(YVQAppWinBase *window);
    void addWindowAction(QAction *action);
    void delWindowAction(QAction *action);
    void showTray();
    void createHelpMenu(QAction *helpAction);
    QString language() const;

public slots:
    void setUserInfoStatusBar();
    void setLanguage(const QString &language);

signals:
    void lockSystemSignal();
    void changeUserSignal();
    void loadMenuFinished();
    void instanceOpenSignal();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QMdiArea *m_workspace = nullptr;
    QMenu *m_systemMenu = nullptr;
    QMenu *m_windowsMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QActionGroup *m_windowGroup = nullptr;
    QLabel *m_readyLabel = nullptr;
    QLabel *m_userLabel = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    QString m_language;
};

#endif
