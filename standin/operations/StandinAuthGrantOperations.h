#ifndef STANDINAUTHGRANTOPERATIONS_H
#define STANDINAUTHGRANTOPERATIONS_H

class StandinOperations;

// The grants of a company: roles of users, authorities of roles, departments whose data users
// see, and the user-interface resources (menus, actions, reports) of roles as a tree. Every link
// is a row of its own, added with the owner and the item and removed by its number, and lives in
// the tables the log-in's menu and rights answers read.
namespace StandinAuthGrantOperations {
void registerOperations(StandinOperations &operations);
}

#endif
