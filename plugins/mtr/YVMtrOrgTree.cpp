/*
 * Describes the borrowed tree by plug-in and service names alone, so no tree class is needed here;
 * the caption travels as the checkBoxShow parameter.
 */
#include "YVMtrOrgTree.h"

YVQWindowPane YVMtrOrgTree::pane(const QString &title, const QString &checkBoxCaption)
{
    return YVQWindowPane::lent(QStringLiteral("tree"), title, YVQAppMainWinLeft,
                               QStringLiteral("Yorvan.TivApp.Prt"), QStringLiteral("YVPRT_NewOrgTree"),
                               QStringLiteral("YVPRT_DelOrgTree"),
                               {{QStringLiteral("checkBoxShow"), checkBoxCaption}});
}
