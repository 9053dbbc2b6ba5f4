#ifndef STANDINAUTHRESOURCEOPERATIONS_H
#define STANDINAUTHRESOURCEOPERATIONS_H

class StandinOperations;
struct StandinServices;

// The user-interface resources that rights can grant, as three trees (root "100000" menus,
// "200000" actions, "300000" reports) made from the module files, and the grants of roles on
// them. A node keeps its number once given, so grants and editors stay stable across starts. The
// leaves are the names the menu and rights answers read (menu items, actions, reports); a granted
// leaf is a row of the role grant table. System rights are no node: only the system grants them.
namespace StandinAuthResourceOperations {
void registerOperations(StandinOperations &operations);
// Gives every menu, action and report the module files declare its node (at start).
bool syncTrees(StandinServices &services);
}

#endif
