/*
 * Builds a dialog around one pick list that fills it from edge to edge. The window names itself as
 * the list's owner, so the list's request goes out through this window and its answer comes back
 * here, and the close after a pick shuts this dialog rather than the window holding the pick
 * field.
 */
#include "YVQSelectListWin.h"

#include "YVQSelectList.h"

#include <QHBoxLayout>

YVQSelectListWin::YVQSelectListWin(YVQAppWinBase *, YVQWidget *parent, const QString &requestName,
                                   const QString &listKey, const QString &group,
                                   const QMap<QString, QString> &requestParams, YVQDtoObject *prototype,
                                   const QString &keyProperty, const QString &nameProperty,
                                   const QMap<QString, int> &colWidths)
    : YVQAppSubWin(parent, Qt::Dialog)
{
    // Blocks the windows above it in the parent chain, while unrelated windows stay usable.
    setWindowModality(Qt::WindowModal);
    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setAppLayout(m_layout);
    // The list sends its request from its own constructor, so creating the window already starts
    // the filling.
    m_list = new YVQSelectList(this, this, requestName, listKey, group, requestParams, prototype, keyProperty,
                               nameProperty, colWidths);
    m_layout->addWidget(m_list);
    setWindowTitle(tr("Select List"));
    resize(400, 300);
}

YVQSelectListWin::~YVQSelectListWin() = default;

YVQSelectList *YVQSelectListWin::list() const
{
    return m_list;
}
