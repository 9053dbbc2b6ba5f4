#ifndef STANDINSENDSHEETS_H
#define STANDINSENDSHEETS_H

#include <QString>

class StandinOperations;

// Send sheets of spare parts and of materials beyond what declared routes say: a sheet is added
// with its author and time (never the client's), for a department of the caller's company; it is
// deleted with its lines, and its lines change, only while it is not started; it is started only
// with lines. Lines are added on the right to add lines, or by the wizard that made the sheet from
// applications, on the right to add sheets, to its maker's sheet. A line's count is a decimal
// number above 0 and its item one of the company's. The two modules differ only in their tables,
// rights' window, item and texts.
//
// A line drawn from an application names its line ("asdNo"): the sheet sends of it, counted in its
// unit, at most what is left of it once the sheets started before have sent theirs, checked as the
// line is added or changed and again as the sheet starts. The wizard lists only the approved
// applications, and their lines, that have something left to send, each line with what is left
// ("leftPrtQty", in "leftQtyUnit").
namespace StandinSendSheets {
struct Kind
{
    QString module;      // "prt": operations "prt.addSds", ...
    QString errorPrefix; // "tiv-prt-"
    QString window;      // the rights' window, "PRT_SENDSHEET"
    QString sheets, lines;
    QString applySheets, applyLines; // the applications the wizard draws lines from
    QString itemColumn;  // the part or material a line names, "prtNo"
    QString itemName;    // and the column of its name, "prtName"
    QString itemRefusal; // error code and message when it is not
    QString itemMessage;
    QString countMessage;
};
void registerOperations(StandinOperations &operations, const Kind &kind);
} // namespace StandinSendSheets

#endif
