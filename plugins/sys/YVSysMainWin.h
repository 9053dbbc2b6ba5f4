#ifndef YVSYSMAINWIN_H
#define YVSYSMAINWIN_H

#include "YVQAppMainWin.h"

#include <QList>
#include <QPointer>
#include <QSet>

class YVQAction;
class YVQReply;
class YVSysCombineSettingsBase;
class YVSysTree;

// The settings main window: the server's tree of settings nodes on the left, the pane of the
// chosen node in the lower right. The window names itself with the rights code "SYS_SETTINGS";
// the panes it builds later get the same rights as the actions that existed when the answer came.
class YVSysMainWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVSysMainWin(QWidget *parent = nullptr);
    ~YVSysMainWin() override;

    // The rights code of the window. Toolbar actions of the window and of its panes carry right
    // names made of the code, the pane and the action ("SYS_SETTINGS_TREE_REFRESH") as object names;
    // an action without one stays hidden.
    static QString windowCode();

    YVSysTree *tree() const;
    YVSysCombineSettingsBase *centrePane() const;
    QString centreTitle() const;

public slots:
    void initUI();
    // Shows the pane of the node; an id outside the node table (or not a number) changes nothing.
    void changeBySysID(const QString &nodeId);

private slots:
    void rightsReply(const QString &key, YVQReply *reply);
    void rightsArrived(bool granted);

private:
    enum RightsState { RightsPending, RightsGranted, RightsRefused };
    bool allowed(const YVQAction *action) const;
    void applyRights(QWidget *scope);

    YVSysTree *m_tree = nullptr;
    YVSysCombineSettingsBase *m_centre = nullptr;
    QString m_centreTitle;
    RightsState m_rights = RightsPending;
    QSet<QString> m_granted;
    // Actions of panes built before the rights answer, hidden until it comes.
    QList<QPointer<YVQAction>> m_gated;
};

#endif
