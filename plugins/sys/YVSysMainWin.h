#ifndef YVSYSMAINWIN_H
#define YVSYSMAINWIN_H

#include "YVQAppMainWin.h"

class YVSysCombineSettingsBase;
class YVSysTree;

// The settings main window: the server's tree of settings nodes on the left, the pane of the
// chosen node in the lower right. The window names itself with the rights code "SYS_SETTINGS";
// each pane it builds later gets the window's rights (hidden while the answer is out).
class YVSysMainWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVSysMainWin(QWidget *parent = nullptr);
    ~YVSysMainWin() override;

    // The rights code of the window. Toolbar actions of the window and of its panes carry right
    // names made of the code, the pane and the action ("SYS_SETTINGS_TREE_REFRESH") as object names;
    // only granted ones are shown.
    static QString windowCode();

    YVSysTree *tree() const;
    YVSysCombineSettingsBase *centrePane() const;
    QString centreTitle() const;

public slots:
    void initUI();
    // Shows the pane of the node; an id outside the node table (or not a number) changes nothing.
    void changeBySysID(const QString &nodeId);

private:
    YVSysTree *m_tree = nullptr;
    YVSysCombineSettingsBase *m_centre = nullptr;
    QString m_centreTitle;
    QString m_centreNode;
};

#endif
