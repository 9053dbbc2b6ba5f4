#ifndef YVSYSCOMBINESETTINGSBASE_H
#define YVSYSCOMBINESETTINGSBASE_H

#include "YVQAppWinBase.h"

#include <QString>

class QSplitter;
class YVSysDetailBase;
class YVSysListBase;

// Base of the panes the settings window shows for a node: one list over one detail pane (list 4,
// detail 1 of the height), the list's selection driving the detail. A family's combine builds its
// list and detail with itself as parent widget and hands them to assemble() in its constructor;
// built bare it is an empty pane.
class YVSysCombineSettingsBase : public YVQWidget
{
    Q_OBJECT
public:
    YVSysCombineSettingsBase(const QString &name, YVQAppWinBase *owner, QWidget *parent);
    ~YVSysCombineSettingsBase() override;

    QString name() const;
    YVQAppWinBase *owningWindow() const;
    YVSysListBase *list() const;
    // Null for families without a detail pane.
    YVSysDetailBase *detail() const;
    QSplitter *splitter() const;

protected:
    // Puts list and detail (may be null) into the splitter and the splitter into the pane.
    void assemble(YVSysListBase *list, YVSysDetailBase *detail);

private:
    QString m_name;
    YVQAppWinBase *m_owner = nullptr;
    YVSysListBase *m_list = nullptr;
    YVSysDetailBase *m_detail = nullptr;
    QSplitter *m_splitter = nullptr;
};

#endif
