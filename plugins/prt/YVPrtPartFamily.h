#ifndef YVPRTPARTFAMILY_H
#define YVPRTPARTFAMILY_H

struct YVQRecordFamily;

// The part catalogue's panes: the list (YVPrtInfoList), the part's detail (YVPrtInfoDetail) and
// the part dialog (YVPrtInfoAdd) share one description; each takes it with its own record class.
namespace YVPrtPartFamily {

// Rows of the catalogue list (PrtFindPrtList).
YVQRecordFamily list();
// The detail pane's record (PrtDetailPartInfo).
YVQRecordFamily detail();
// The dialog's working record (PrtPartInfo).
YVQRecordFamily dialog();

} // namespace YVPrtPartFamily

#endif
