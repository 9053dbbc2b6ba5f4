#include "YVRepDetailWindow.h"

#include "YVQRecordDetailPane.h"

#include <QVBoxLayout>

YVRepDetailWindow::YVRepDetailWindow(QWidget *parent, const YVQRecordFamily &family, const QString &key,
                                     const QString &title, const QSize &size)
    : YVQAppSubWin(parent)
{
    m_detail = new YVQRecordDetailPane(this, this, family);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_detail);
    setAppLayout(layout);
    setWindowTitle(title);
    resize(size.width(), size.height());
    m_detail->changeByKey(key);
}
