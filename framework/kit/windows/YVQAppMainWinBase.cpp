#include "YVQAppMainWinBase.h"

#include <QAction>

YVQAppMainWinBase::YVQAppMainWinBase(QWidget *parent, Qt::WindowFlags flags)
    : YVQAppWinBase(parent, flags)
    , m_winAction(new QAction(this))
{
    setType(YVQAppMainWinType);
    m_winAction->setCheckable(true);
    connect(m_winAction, &QAction::triggered, this, &QWidget::show);
    connect(m_winAction, &QAction::triggered, this, [this] { setFocus(); });
}

YVQAppMainWinBase::~YVQAppMainWinBase()
{
    delete m_winAction;
}

QAction *YVQAppMainWinBase::winAction() const
{
    return m_winAction;
}

void YVQAppMainWinBase::setName(const QString &name)
{
    YVQAppWinBase::setName(name);
    // A title is no mnemonic: an "&" in it shows as written in the window list.
    m_winAction->setText(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
}
