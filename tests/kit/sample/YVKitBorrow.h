#ifndef YVKITBORROW_H
#define YVKITBORROW_H

#include "YVQAppMainWin.h"
#include "YVQAppPlugin.h"
#include "YVQModuleApp.h"

#include <QPointer>

// A test-only plug-in that borrows the sample plug-in's part list for its window and hands it back.
class KitBorrowWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    KitBorrowWin();
    ~KitBorrowWin() override;
    // The borrowed pane (null when none was lent or it has gone).
    Q_INVOKABLE QObject *borrowed() const { return m_borrowed; }
    // Hands the pane back; the lender's answer.
    Q_INVOKABLE bool handBack();

private:
    QVariant callLender(const QString &command, const QVariant &arg) const;
    QPointer<QWidget> m_borrowed;
};

class KitBorrowApp : public YVQModuleApp
{
    Q_OBJECT
public:
    KitBorrowApp(QObject *parent, YVQWorkbench *workbench);
};

class KitBorrowPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid FILE "YVKitBorrow.json")
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override { return QStringLiteral("Yorvan.TivApp.KitBorrow"); }
    QString version() override { return QStringLiteral("1.0.0"); }
};

#endif
