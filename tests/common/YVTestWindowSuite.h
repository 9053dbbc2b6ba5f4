#ifndef YVTESTWINDOWSUITE_H
#define YVTESTWINDOWSUITE_H

#include "YVTestEnv.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class YVQAppMainWin;

// The set-up of a test program that drives one main window of a plug-in: the client started
// against the stand-in and logged in as the administrator, the window opened once for the whole
// program; no dialog counted as shown before a function, and the window's dialogs and pickers
// deleted after it. A suite that drives several windows names none: it opens each itself, and
// names them to stopWindow().
//
//   class TstX : public QObject, public YVTestWindowSuite { ... };
//   TstX::TstX() : YVTestWindowSuite(yvTestPath(YV_X_PLUGIN), "Yorvan.TivApp.X", "X_Manage", "X.Manage") {}
//   void TstX::initTestCase()    { m_env.addPlugin(...); QVERIFY(startWindow()); }
//   void TstX::cleanupTestCase() { stopWindow(); }
//   void TstX::init()            { resetDialogs(); }
//   void TstX::cleanup()         { closeDialogs(); }
class YVTestWindowSuite
{
protected:
    YVTestWindowSuite(const QString &pluginFile, const QString &appKey, const QString &function,
                      const QString &title);
    ~YVTestWindowSuite();

    // After the settings of m_env: starts the client, logs in and opens the window (if it names one).
    bool startWindow();
    // Opens the window by the function (the suite's own when empty), or brings it forward with that
    // function's tab, and keeps it as m_win; null when it did not open.
    YVQAppMainWin *window(const QString &function = QString());
    // Closes the window and these others, each with the dialogs it holds, and stops the client.
    void stopWindow(const QStringList &others = {});
    void resetDialogs();
    void closeDialogs();

    YVTestEnv m_env;
    QPointer<YVQAppMainWin> m_win;

private:
    QString m_function;
    QString m_title;
};

#endif
