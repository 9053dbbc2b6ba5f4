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
namespace StandinSendSheets {
struct Kind
{
    QString module;      // "prt": operations "prt.addSds", ...
    QString errorPrefix; // "tiv-prt-"
    QString window;      // the rights' window, "PRT_SENDSHEET"
    QString sheets, lines;
    QString itemColumn;  // the part or material a line names, "prtNo"
    QString itemRefusal; // error code and message when it is not
    QString itemMessage;
    QString countMessage;
};
void registerOperations(StandinOperations &operations, const Kind &kind);
} // namespace StandinSendSheets

#endif
