/*
 * Stacks a list and a detail pane in a vertical splitter and links them by signal. list(),
 * detail() and splitter() return null until assemble() has run.
 */
#include "YVQRecordSplitPane.h"

#include "YVQRecordDetailPane.h"
#include "YVQRecordListPane.h"

#include <QSplitter>
#include <QVBoxLayout>

YVQRecordSplitPane::YVQRecordSplitPane(const QString &name, YVQAppWinBase *owner, QWidget *parent)
    : YVQWidget(parent)
    , m_name(name)
    , m_owner(owner)
{}

YVQRecordSplitPane::~YVQRecordSplitPane() = default;

QString YVQRecordSplitPane::name() const
{
    return m_name;
}

YVQAppWinBase *YVQRecordSplitPane::owningWindow() const
{
    return m_owner;
}

YVQRecordListPane *YVQRecordSplitPane::list() const
{
    return m_list;
}

YVQRecordDetailPane *YVQRecordSplitPane::detail() const
{
    return m_detail;
}

QSplitter *YVQRecordSplitPane::splitter() const
{
    return m_splitter;
}

void YVQRecordSplitPane::assemble(YVQRecordListPane *list, YVQRecordDetailPane *detail)
{
    m_list = list;
    m_detail = detail;
    // Made without a parent: adding it to the layout below reparents it to this pane, which then
    // deletes it with its children.
    m_splitter = new QSplitter(Qt::Vertical);
    if (list)
        m_splitter->addWidget(list);
    if (detail) {
        m_splitter->addWidget(detail);
        // Indexes follow the order of the addWidget() calls, so the list goes in first to get the
        // larger share.
        m_splitter->setStretchFactor(0, 4);
        m_splitter->setStretchFactor(1, 1);
    }
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    // The empty key of an emptied list travels this way too.
    if (list && detail)
        connect(list, &YVQRecordListPane::selectedItemChangedSignal, detail,
                &YVQRecordDetailPane::changeByKey);
}
