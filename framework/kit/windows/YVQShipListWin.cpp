/*
 * Builds the window-modal dialog around one ship list, which fills it without margins.
 */
#include "YVQShipListWin.h"

#include "YVQShipList.h"
#include "YVQShipSelect.h"

#include <QHBoxLayout>

YVQShipListWin::YVQShipListWin(YVQAppWinBase *, YVQShipSelect *parent)
    : YVQAppSubWin(parent, Qt::Dialog)
{
    setWindowModality(Qt::WindowModal);
    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setAppLayout(m_layout);
    // The window is both owner and parent of the list: the list's requests go through it, and a
    // pick closes it.
    m_list = new YVQShipList(this, this);
    m_layout->addWidget(m_list);
    setWindowTitle(tr("Ship List"));
    resize(450, 600);
}

YVQShipListWin::~YVQShipListWin() = default;

YVQShipList *YVQShipListWin::list() const
{
    return m_list;
}
