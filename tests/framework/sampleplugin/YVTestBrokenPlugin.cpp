/*
 * Implements a plug-in under the sample module's key; createApp and version both read the
 * undefined symbol, which ties the library to it.
 */
#include "YVTestBrokenPlugin.h"

// Defined nowhere: the loader refuses the library.
extern "C" int yvTestSymbolNobodyDefines;

YVQApp *YVTestBrokenPlugin::createApp(YVQWorkbench *)
{
    return yvTestSymbolNobodyDefines ? nullptr : nullptr;
}

QString YVTestBrokenPlugin::key()
{
    return QStringLiteral("Yorvan.TivTest.Sample");
}

QString YVTestBrokenPlugin::version()
{
    return QString::number(yvTestSymbolNobodyDefines);
}
