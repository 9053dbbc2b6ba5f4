/*
 * Registers a department pane under a pair of commands; a test calls choose() on the pane, which
 * reports the choice both as a Qt signal and through its selection source.
 */
#include "YVAuthTestLender.h"

#include "YVQSelectionSource.h"

AuthTestOrgTree::AuthTestOrgTree(QWidget *parent, const QString &caption)
    : YVQWidget(parent)
    , m_caption(caption)
{
    setObjectName(QStringLiteral("AuthTestOrgTree"));
    // The pointer isn't kept, since choose() gets the source back through of(this).
    new YVQSelectionSource(this);
}

void AuthTestOrgTree::choose(const QString &deptNo, const QString &withChildren)
{
    // The name is always empty and the root number "1"; the map below must carry the same four
    // values.
    emit selectedItemChangedSignalAddName(deptNo, withChildren, QString(), QStringLiteral("1"));
    YVQSelectionSource::of(this)->announce({{QStringLiteral("stdNo"), deptNo},
                                            {QStringLiteral("includeFlag"), withChildren},
                                            {QStringLiteral("stdName"), QString()},
                                            {QStringLiteral("stdRootNo"), QStringLiteral("1")}});
}

AuthTestLenderApp::AuthTestLenderApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral("Lender"))
{
    addLendable(QStringLiteral("YVPRT_NewOrgTree"), QStringLiteral("YVPRT_DelOrgTree"),
                [](YVQAppWinBase *, QWidget *parent, const QVariantMap &arg) -> QWidget * {
                    // Without checkBoxShow in the arguments, caption() returns an empty string.
                    return new AuthTestOrgTree(parent, arg.value(QStringLiteral("checkBoxShow")).toString());
                });
}

YVQApp *AuthTestLenderPlugin::createApp(YVQWorkbench *workbench)
{
    return new AuthTestLenderApp(nullptr, workbench);
}
