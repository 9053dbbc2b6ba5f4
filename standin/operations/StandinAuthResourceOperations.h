#ifndef STANDINAUTHRESOURCEOPERATIONS_H
#define STANDINAUTHRESOURCEOPERATIONS_H

#include <QStringList>

class StandinOperations;
struct StandinServices;

// The user-interface resources that rights can grant, as three trees (root "100000" menus,
// "200000" actions, "300000" reports) made from the module files, and the grants of roles on
// them. A node keeps its number once given, so grants and editors stay stable across starts. The
// leaves are the names the menu and rights answers read (menu items, actions, reports); a granted
// leaf is a row of the role grant table. System rights are no node: only the system grants them.
namespace StandinAuthResourceOperations {
void registerOperations(StandinOperations &operations);
// Gives every menu, action and report the module files declare its node (at start; a store whose
// trees were made from the same declarations is left as it is).
bool syncTrees(StandinServices &services);
// Turns a role's grant of a whole menu or window code into the grants of its nodes, as the role
// editors show and change them (at start, after syncTrees).
bool expandRoleGrants(StandinServices &services);
// The demo companies may use every node: each node a company was given once, it keeps until it
// is taken away in the company resource window (at start, after syncTrees).
bool grantDemoCompanies(StandinServices &services, const QStringList &companies);
}

#endif
