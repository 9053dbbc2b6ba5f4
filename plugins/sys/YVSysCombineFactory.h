#ifndef YVSYSCOMBINEFACTORY_H
#define YVSYSCOMBINEFACTORY_H

#include <QString>

class YVQAppWinBase;
class YVSysCombineSettingsBase;

// The fixed table of the settings main window: which pane each node of the server's settings
// tree opens. The server supplies only the tree; the pane of a node is the client's choice.
namespace YVSysCombineFactory {

// Whether the node id is in the table.
bool contains(int nodeId);
// The node's tab title, translated; empty for an id outside the table.
QString title(int nodeId);
// A new pane for the node, built with the window as parent window (and, for real combines, as
// parent widget); null for an id outside the table.
YVSysCombineSettingsBase *create(int nodeId, YVQAppWinBase *window);

} // namespace YVSysCombineFactory

#endif
