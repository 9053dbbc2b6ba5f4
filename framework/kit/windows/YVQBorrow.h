#ifndef YVQBORROW_H
#define YVQBORROW_H

#include "yvqtcore_global.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QWidget;
class YVQApp;
class YVQAppWinBase;
class YVQFollower;
class YVQSelectionSource;

// The borrower's side of lending: a pane another plug-in lends, asked for by the lender's
// application key and New command and handed back with its Del command (the command strings are
// the wire). The New command carries the borrowing window under "parentWin" and "pParentAppWin"
// and the parent widget under "parent", besides the extra values the lender reads. When the lender
// is not loaded, or lends nothing, the borrower goes on without the pane (a lender that is not
// loaded is said once, by the workbench at start-up, from the plug-ins' metadata; one that lends
// nothing is warned of here).
//
// What the borrower does with the pane goes through the kit's small interfaces, connected with
// function pointers: its YVQSelectionSource (what it selects), YVQFollower (what it follows) or,
// for a pick window, its picked() (YVQPickerWinBase::borrow).
class YVQTCORE_EXPORT YVQBorrow
{
public:
    YVQBorrow(const QString &appKey, const QString &newCommand, const QString &deleteCommand);
    // Hands the pane back.
    ~YVQBorrow();
    YVQBorrow(const YVQBorrow &) = delete;
    YVQBorrow &operator=(const YVQBorrow &) = delete;

    // The lent pane with the window as owner and parent as its parent; null when none was lent.
    QWidget *borrow(YVQAppWinBase *window, QWidget *parent, const QVariantMap &extra = QVariantMap());
    QWidget *pane() const;
    YVQSelectionSource *source() const;
    YVQFollower *follower() const;
    // Hands the pane back to its lender; safe to call twice, and when nothing was lent.
    void handBack();

    // What the plug-in lends for the command (a window the borrower then holds); null, with a
    // warning, when the plug-in is absent or lends nothing.
    static QObject *ask(const QString &appKey, const QString &newCommand, YVQAppWinBase *window,
                        QWidget *parent, const QVariantMap &extra = QVariantMap());
    // Sends "YVQCORE_OpenAppWin" with the function key (and "param" when valid) to the plug-in;
    // false when it is not loaded.
    static bool open(const QString &appKey, const QString &function, const QVariant &param = QVariant());
    // As open(); when the plug-in is not loaded, the user is told that the entry named caption (a
    // text already translated) cannot open for want of its module.
    static bool openOrTell(QWidget *from, const QString &caption, const QString &appKey, const QString &function,
                           const QVariant &param = QVariant());
    // Tells the user that the entry named caption cannot open: its module is not installed.
    static void tellNotInstalled(QWidget *from, const QString &caption);
    // The application of the key; null when it is not loaded.
    static YVQApp *lender(const QString &appKey);

private:
    static QVariantMap commandArgs(YVQAppWinBase *window, QWidget *parent, const QVariantMap &extra);

    QString m_appKey;
    QString m_newCommand;
    QString m_deleteCommand;
    QPointer<QWidget> m_pane;
    bool m_asked = false;
};

#endif
