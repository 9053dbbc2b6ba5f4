#ifndef YVSYSLISTBASE_H
#define YVSYSLISTBASE_H

#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVSysMainWin.h"

#include "YVTivRecordCatalog.h"

// Base of every list pane of the settings window: a record list pane whose requests go to the
// module "sys" unless the family names another, and whose toolbar actions carry the right names
// of the settings window ("SYS_SETTINGS_<pane>_<action>").
class YVSysListBase : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVSysListBase(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner, QWidget *parent,
                  YVQRecordFamily family)
        : YVQRecordListPane(texts, name, owner, parent, settingsFamily(std::move(family)))
    {}

    // A family's record made by the record library by class name, with its class's view settings
    // (key, shown columns, column titles); a family that names no columns shows those.
    static std::function<YVQDtoObject *()> catalogRecord(const QString &className)
    {
        return [className] {
            YVQDtoObject *record = YVTivRecordCatalog::create(className);
            if (record)
                YVTivRecordCatalog::applyView(record);
            return record;
        };
    }

    static YVQRecordFamily settingsFamily(YVQRecordFamily family)
    {
        family.module = QStringLiteral("sys");
        family.rightsWindow = YVSysMainWin::windowCode();
        return family;
    }
};

// Joins a family of the settings window to the kit's registry as its panes get it (the settings
// window's module and rights window applied), with the classes of those panes.
template<class... Panes> class YVSysFamilyJoin : public YVQFamilyJoin<Panes...>
{
public:
    explicit YVSysFamilyJoin(YVQRecordFamily (*family)())
        : YVQFamilyJoin<Panes...>([family] { return YVSysListBase::settingsFamily(family()); })
    {}
};

#endif
