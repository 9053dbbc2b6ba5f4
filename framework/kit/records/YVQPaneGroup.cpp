/*
 * Fills a widget with one margin-free splitter; the splitter must stay a direct child, since
 * YVQPaneWindow::build() looks only there for the place to add panes.
 */
#include "YVQPaneGroup.h"

#include <QHBoxLayout>
#include <QSplitter>

YVQPaneGroup::YVQPaneGroup(QWidget *parent, Qt::Orientation orientation, YVQAppWinBase *owner)
    : YVQWidget(parent)
    , m_owner(owner)
{
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(orientation, this);
    layout->addWidget(m_splitter);
}

QSplitter *YVQPaneGroup::splitter() const
{
    return m_splitter;
}

YVQAppWinBase *YVQPaneGroup::owningWindow() const
{
    return m_owner;
}
