#ifndef YVAUTHRESOURCETREE_H
#define YVAUTHRESOURCETREE_H

#include "YVQLinkEditor.h"

// The editors of which nodes of the resource tree (menus, actions, reports) an owner holds: a
// company, its part of one root of the tree, or a role. Each editor class is one call naming its
// texts (source texts in the class's own context) and the requests that differ; the others are
// named after the class, as the server knows them ("<class>_GetChildList" and so on).
namespace YVAuthResourceTree {

struct Texts
{
    const char *title;
    const char *ownerLabel;
    const char *nothingChanged;
    const char *added;
    // What a delete says; null: the same as an add.
    const char *deleted = nullptr;
};

// A company's nodes under the root rootNo ("100000" the menus ...), saved through the company
// resource requests every such editor shares.
YVQLinkEditorSpec company(const char *context, const Texts &texts, const char *rootNo);
// A role's nodes, saved through the class's own "_Add<saveName>" and "_Del<saveName>".
YVQLinkEditorSpec role(const char *context, const Texts &texts, const char *saveName);

} // namespace YVAuthResourceTree

#endif
