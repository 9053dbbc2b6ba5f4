#ifndef YVMTRORGTREE_H
#define YVMTRORGTREE_H

#include "YVQPaneWindow.h"

// The organisation tree the materials windows borrow from the spare-parts plug-in
// ("YVPRT_NewOrgTree", handed back with "YVPRT_DelOrgTree" when the window goes). The tree announces
// the chosen department as {stdNo, includeFlag ("1" with the departments below it), stdName,
// stdRootNo}, which a list takes in a slot of four texts in that order.
namespace YVMtrOrgTree {

// The tree's pane (id "tree", on the left) under the title (a source text of the window); the
// caption of its include-children box (empty: no box, the flag is "0").
YVQWindowPane pane(const QString &title, const QString &checkBoxCaption);

// The tree's choice to the slot of the pane named target.
template<class T> YVQPaneLink link(const QString &target, void (T::*slot)(QString, QString, QString, QString))
{
    return YVQPaneLink::selectionTo(QStringLiteral("tree"),
                                    {QStringLiteral("stdNo"), QStringLiteral("includeFlag"),
                                     QStringLiteral("stdName"), QStringLiteral("stdRootNo")},
                                    target, slot);
}

} // namespace YVMtrOrgTree

#endif
