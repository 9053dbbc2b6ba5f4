#ifndef YVMTRCORPFAMILY_H
#define YVMTRCORPFAMILY_H

struct YVQRecordFamily;

// The company material catalogue's panes: the list (YVMtrCorpInfoList), the material's detail
// (YVMtrCorpInfoDetail) and the material dialog (YVMtrCorpInfoAdd) share one description; each
// takes it with its own record class.
namespace YVMtrCorpFamily {

// Rows of the catalogue list and the detail's record (MtrMaterialDetailInfo).
YVQRecordFamily list();
YVQRecordFamily detail();
// The dialog's working record (MtrMaterialInfo).
YVQRecordFamily dialog();

} // namespace YVMtrCorpFamily

#endif
