/*
 * Creates the child widgets and layouts in the initializer list, then nests them in the
 * constructor body.
 */
#include "YVQDataList.h"

#include "YVQLineEdit.h"
#include "YVQPushButton.h"
#include "YVQTableView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

YVQDataList::YVQDataList(QWidget *parent)
    : YVQWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_searchRow(new QHBoxLayout)
    , m_searchEdit(new YVQLineEdit(this))
    , m_searchButton(new YVQPushButton(this))
    , m_tableView(new YVQTableView(this))
{
    m_searchButton->setText(tr("Search"));
    m_searchRow->addWidget(m_searchEdit);
    m_searchRow->addWidget(m_searchButton);
    // The row was created without a parent; adding it here gives its ownership to the outer
    // layout.
    m_layout->addLayout(m_searchRow);
    m_layout->addWidget(m_tableView);
}
