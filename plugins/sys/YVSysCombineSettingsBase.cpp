/*
 * Keeps a pane's name and owning window and, once assemble() has run, a vertical splitter with the
 * list above the optional detail.
 */
#include "YVSysCombineSettingsBase.h"

#include "YVSysDetailBase.h"
#include "YVSysListBase.h"

#include <QSplitter>
#include <QVBoxLayout>

YVSysCombineSettingsBase::YVSysCombineSettingsBase(const QString &name, YVQAppWinBase *owner, QWidget *parent)
    : YVQWidget(parent)
    , m_name(name)
    , m_owner(owner)
{}

YVSysCombineSettingsBase::~YVSysCombineSettingsBase() = default;

QString YVSysCombineSettingsBase::name() const
{
    return m_name;
}

YVQAppWinBase *YVSysCombineSettingsBase::owningWindow() const
{
    return m_owner;
}

YVSysListBase *YVSysCombineSettingsBase::list() const
{
    return m_list;
}

YVSysDetailBase *YVSysCombineSettingsBase::detail() const
{
    return m_detail;
}

QSplitter *YVSysCombineSettingsBase::splitter() const
{
    return m_splitter;
}

void YVSysCombineSettingsBase::assemble(YVSysListBase *list, YVSysDetailBase *detail)
{
    m_list = list;
    m_detail = detail;
    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->addWidget(list);
    if (detail) {
        m_splitter->addWidget(detail);
        // Stretch 4 to 1 favours the list: when the pane grows by 500 pixels, the list takes about
        // 400 of them.
        m_splitter->setStretchFactor(0, 4);
        m_splitter->setStretchFactor(1, 1);
    }
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The splitter was created without a parent; adding it to this layout makes the pane its
    // owner.
    layout->addWidget(m_splitter);
    if (list && detail)
        connect(list, &YVSysListBase::selectedItemChangedSignal, detail, &YVSysDetailBase::changeByKey);
}
