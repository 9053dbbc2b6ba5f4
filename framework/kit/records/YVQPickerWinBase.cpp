/*
 * Asks another plug-in for a pick window and passes it on only if the cast to the picker type
 * succeeds; anything else lent is deleted and the caller gets null.
 */
#include "YVQPickerWinBase.h"

#include "YVQBorrow.h"

YVQPickerWinBase *YVQPickerWinBase::borrow(const QString &appKey, const QString &newCommand,
                                           YVQAppWinBase *window, QWidget *parent, const QVariantMap &extra)
{
    QObject *object = YVQBorrow::ask(appKey, newCommand, window, parent, extra);
    auto *picker = qobject_cast<YVQPickerWinBase *>(object);
    if (object && !picker) {
        qWarning("YVQBorrow: %s lent no picker for %s", qPrintable(appKey), qPrintable(newCommand));
        // What was lent is the borrower's: it is not kept.
        delete object;
    }
    return picker;
}
