#ifndef YVQPICKERWINBASE_H
#define YVQPICKERWINBASE_H

#include "YVQAppSubWin.h"
#include "yvqtcore_global.h"

#include <QString>
#include <QVariantMap>

class YVQAppWinBase;

// A window that hands a pick back (picked()): what a record form opens beside an input to fill it
// from, made by the input's picker or lent by another plug-in. The kit's picker window
// (YVQPickerWin) is one; the form knows no more of it than this.
class YVQTCORE_EXPORT YVQPickerWinBase : public YVQAppSubWin
{
    Q_OBJECT
public:
    using YVQAppSubWin::YVQAppSubWin;

    // A pick window the plug-in lends for its New command (YVQBorrow::ask), with the window as
    // its owner and parent as its parent; not handed back: it goes when it closes, as a child
    // window of the borrower's. Null, with a warning, when the plug-in is absent or lends none.
    static YVQPickerWinBase *borrow(const QString &appKey, const QString &newCommand, YVQAppWinBase *window,
                                    QWidget *parent, const QVariantMap &extra = QVariantMap());

signals:
    void picked(const QVariantMap &values);
};

#endif
