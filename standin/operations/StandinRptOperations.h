#ifndef STANDINRPTOPERATIONS_H
#define STANDINRPTOPERATIONS_H

class StandinOperations;

// The report server behind the report window: the tree of the reports a user holds, each report's
// page (HTML for the client's web view, with its script), and the export of a report as a PDF
// file. The reports are those the module files declare (see StandinReport); a user holds a report
// through a grant of its name (the "Role Report Win" editor), an authority or every right.
namespace StandinRptOperations {
void registerOperations(StandinOperations &operations);
}

#endif
