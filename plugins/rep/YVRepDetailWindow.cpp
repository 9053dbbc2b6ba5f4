/*
 * Shows one record in a window that holds its detail pane and passes each answer on to it through
 * reply(). The given values are written when the pane is built and again after every filling, so
 * the record's own values do not stay in those fields.
 */
#include "YVRepDetailWindow.h"

#include "YVQFieldBinding.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordFamily.h"

#include <QVBoxLayout>

void YVRepDetailWindow::reply(QString requestId, YVQReply *reply)
{
    m_detail->reply(requestId, reply);
}

namespace {
class GivenDetail : public YVQRecordDetailPane
{
public:
    GivenDetail(YVQAppWinBase *owner, QWidget *parent, const YVQRecordFamily &family,
                const QMap<QString, QString> &given)
        : YVQRecordDetailPane(staticMetaObject, owner, parent, family)
        , m_given(given)
    {
        showGiven();
    }

protected:
    void fillFields(const YVQDtoObject &record) override
    {
        YVQRecordDetailPane::fillFields(record);
        // Has to follow the base class, whose filling would otherwise overwrite the given values.
        showGiven();
    }

private:
    void showGiven()
    {
        for (auto it = m_given.cbegin(); it != m_given.cend(); ++it)
            YVQFieldBinding::setValue(field(it.key()), it.value());
    }

    QMap<QString, QString> m_given;
};
} // namespace

YVRepDetailWindow::YVRepDetailWindow(QWidget *parent, const YVQRecordFamily &family, const QString &key,
                                     const QString &title, const QSize &size, const QMap<QString, QString> &given)
    : YVQAppSubWin(parent)
{
    m_detail = new GivenDetail(this, this, family, given);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_detail);
    setAppLayout(layout);
    setWindowTitle(title);
    resize(size.width(), size.height());
    // Comes last, so that the pane is in place before its record is asked for.
    m_detail->changeByKey(key);
}
