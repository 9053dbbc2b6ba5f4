#ifndef STANDINAPPLYSHEETS_H
#define STANDINAPPLYSHEETS_H

#include <QString>
#include <QStringList>

class StandinOperations;

// Application sheets of spare parts and of materials beyond what declared routes say: a sheet is
// added with its author and time, deleted with its lines, copied whole, submitted only with lines;
// the editor of a sheet the server has just made saves only that sheet. Which statuses let a sheet
// be deleted and its lines change are the routes' locks ("onlyWhile"). The two modules differ only
// in their tables, rights, item and texts.
namespace StandinApplySheets {
struct Kind
{
    QString module;      // "prt": operations "prt.addApply", ...
    QString errorPrefix; // "tiv-prt-"
    QString sheets, lines;
    QString codePrefix;        // of a copy's code: "P-APS-"
    QString copyRight;         // the right to copy a sheet, "PRT_APPLY_LIST_COPY"
    QString drawUpRight;       // the right to draw a sheet up from a ship's stock
    QString itemColumn;        // the part or material a line names, "prtNo"
    QString itemRefusal;       // error code and message when it is not
    QString itemMessage;
    QStringList lineFields; // the line fields a client writes
    QString quantityMessage;
    QString noLinesMessage;
};
void registerOperations(StandinOperations &operations, const Kind &kind);
} // namespace StandinApplySheets

#endif
