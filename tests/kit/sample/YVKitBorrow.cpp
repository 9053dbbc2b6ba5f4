/*
 * Borrows a part list that another app lends, shows it in a holder widget and hands it back when
 * the window goes. The constructor, handBack and through it the destructor reach the lender by
 * callLender, which looks the app up by its key on each call.
 */
#include "YVKitBorrow.h"

#include "YVQWorkbench.h"

#include "YVQWidget.h"

KitBorrowWin::KitBorrowWin()
    : YVQAppMainWin(nullptr, Qt::WindowFlags())
{
    YVQWidget *holder = new YVQWidget(this);
    holder->setObjectName(QStringLiteral("borrowHolder"));
    const QVariant lent =
        callLender(QStringLiteral("YVKIT_NewPartList"),
                   QVariantMap{{QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(this)},
                               {QStringLiteral("parent"), QVariant::fromValue<QObject *>(holder)},
                               {QStringLiteral("groupNo"), QStringLiteral("101")}});
    m_borrowed = qobject_cast<QWidget *>(lent.value<QObject *>());
    addAppWidget(QStringLiteral("Borrowed"), YVQAppMainWinRightTop, holder);
}

KitBorrowWin::~KitBorrowWin()
{
    // The pane goes back while this object is still whole; the base destructors run only after
    // this body.
    handBack();
}

bool KitBorrowWin::handBack()
{
    if (!m_borrowed)
        return false;
    return callLender(QStringLiteral("YVKIT_DelPartList"), QVariant::fromValue<QObject *>(m_borrowed.data()))
        .toBool();
}

QVariant KitBorrowWin::callLender(const QString &command, const QVariant &arg) const
{
    // No workbench or no such app gives an empty variant, which the constructor turns into a null
    // pane and handBack into false.
    YVQApp *lender = YVQWorkbench::instance()
                         ? YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.KitSample"))
                         : nullptr;
    return lender ? lender->externalCall(command, arg) : QVariant();
}

KitBorrowApp::KitBorrowApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral("Borrow"))
{
    addWindowKind(QStringLiteral("KIT_Borrow"), QStringLiteral("Kit Borrower"),
                  [] { return new KitBorrowWin; });
}

YVQApp *KitBorrowPlugin::createApp(YVQWorkbench *workbench)
{
    return new KitBorrowApp(nullptr, workbench);
}
