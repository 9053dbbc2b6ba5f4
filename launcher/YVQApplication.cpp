#include "YVQApplication.h"

#include "YVQStartupTrace.h"
#include "YVQWorkbench.h"

YVQApplication::YVQApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    YVQStartupTrace::mark("toolkit started");
    m_workbench = YVQWorkbench::init(this, m_helpAction);
}

YVQApplication::~YVQApplication()
{
    // The workbench's windows and module applications go before the toolkit is torn down.
    delete m_workbench;
}
