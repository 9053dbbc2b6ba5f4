#ifndef YVQRECORDSPLITPANE_H
#define YVQRECORDSPLITPANE_H

#include "YVQWidget.h"
#include "yvqtcore_global.h"

#include <QString>

class QSplitter;
class YVQAppWinBase;
class YVQRecordDetailPane;
class YVQRecordListPane;

// A list over its detail pane (list 4, detail 1 of the height), the list's selection driving the
// detail. A family's pane builds its list and detail with itself as parent widget and hands them
// to assemble() in its constructor; a pane with no detail shows its list alone, and one built bare
// is an empty pane.
class YVQTCORE_EXPORT YVQRecordSplitPane : public YVQWidget
{
    Q_OBJECT
public:
    YVQRecordSplitPane(const QString &name, YVQAppWinBase *owner, QWidget *parent);
    ~YVQRecordSplitPane() override;

    QString name() const;
    YVQAppWinBase *owningWindow() const;
    YVQRecordListPane *list() const;
    // Null for families without a detail pane.
    YVQRecordDetailPane *detail() const;
    QSplitter *splitter() const;

protected:
    // Puts list and detail (may be null) into the splitter and the splitter into the pane.
    void assemble(YVQRecordListPane *list, YVQRecordDetailPane *detail);

private:
    QString m_name;
    YVQAppWinBase *m_owner = nullptr;
    YVQRecordListPane *m_list = nullptr;
    YVQRecordDetailPane *m_detail = nullptr;
    QSplitter *m_splitter = nullptr;
};

#endif
