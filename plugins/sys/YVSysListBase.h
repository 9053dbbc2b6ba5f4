#ifndef YVSYSLISTBASE_H
#define YVSYSLISTBASE_H

#include "YVQRecordListPane.h"
#include "YVSysMainWin.h"

// Base of every list pane of the settings window: a record list pane whose requests go to the
// module "sys" unless the family names another, and whose toolbar actions carry the right names
// of the settings window ("SYS_SETTINGS_<pane>_<action>").
class YVSysListBase : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVSysListBase(const QString &name, YVQAppWinBase *owner, QWidget *parent, YVQRecordFamily family)
        : YVQRecordListPane(name, owner, parent, settingsFamily(std::move(family)))
    {}

    static YVQRecordFamily settingsFamily(YVQRecordFamily family)
    {
        family.module = QStringLiteral("sys");
        family.rightsWindow = YVSysMainWin::windowCode();
        return family;
    }
};

#endif
