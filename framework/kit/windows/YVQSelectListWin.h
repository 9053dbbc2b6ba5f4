/*
 * Declares the dialog that YVQSelect opens for a pick. The constructor hands request, prototype
 * and column widths through to the list it creates, and the opener then uses list() to connect to
 * the pick signals and set the text for an empty list.
 */
#ifndef YVQSELECTLISTWIN_H
#define YVQSELECTLISTWIN_H

#include "YVQAppSubWin.h"

#include <QMap>

class QHBoxLayout;
class YVQDtoObject;
class YVQSelectList;

// The pick window of a pick field: a dialog holding one pick list.
class YVQSelectListWin : public YVQAppSubWin
{
    Q_OBJECT
public:
    YVQSelectListWin(YVQAppWinBase *owner, YVQWidget *parent, const QString &requestName,
                     const QString &listKey, const QString &group,
                     const QMap<QString, QString> &requestParams, YVQDtoObject *prototype,
                     const QString &keyProperty, const QString &nameProperty,
                     const QMap<QString, int> &colWidths);
    ~YVQSelectListWin() override;

    // Set in the constructor and not changed afterwards, so the opener can connect to it before
    // the window is shown.
    YVQSelectList *list() const;

private:
    QHBoxLayout *m_layout = nullptr;
    YVQSelectList *m_list = nullptr;
};

#endif
