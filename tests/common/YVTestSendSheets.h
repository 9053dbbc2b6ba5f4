#ifndef YVTESTSENDSHEETS_H
#define YVTESTSENDSHEETS_H

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

class YVQAppMainWin;
class YVQAppWinBase;
class YVQRecordWizard;
class YVTestEnv;

// The send-sheet window of a plug-in (spare parts, materials) against the stand-in: opening and
// closing it, the store, the server's answers and the refusals both
// plug-ins' sheets share. The checks return what went wrong, empty when all held.
class YVTestSendSheets
{
public:
    YVTestSendSheets(YVTestEnv &env, const QString &module, const QString &function, const QString &title);

    // The store's tables of the sheets and their lines.
    void setTables(const QString &sheets, const QString &lines);

    YVQAppMainWin *openWindow();
    bool closeAll();
    QList<QVariantMap> linesOf(const QString &sdsNo) const;
    QVariantMap sheet(const QString &sdsNo) const;

    // The rows of the wizard's step (-1 when there is no table).
    static int wizardRows(YVQRecordWizard *wizard, int step);
    // Makes the wizard's line asdNo one the server will refuse (a quantity below 0 in each of
    // the properties), as if its approval had been withdrawn meanwhile.
    static bool spoilLine(YVQRecordWizard *wizard, const QString &asdNo, const QStringList &quantities);

    // The server refuses the request with the code and the sheet and its lines stay as they were.
    QString refusedUnchanged(const QString &service, const QString &sdsNo, const QVariantMap &params,
                             const QString &code);
    // The rights of a user who adds sheets and changes lines but neither starts, edits nor deletes
    // sheets, in the window whose rights are <window>_...: start, edit and delete are hidden, add
    // (the dialog's and the wizard's), refresh and the lines' add shown; the stand-in refuses the
    // requests to start, delete and edit (in this order) for the missing right, and the sheets stay.
    QString startEditDeleteRefused(YVQAppMainWin *win, const QString &window, const QStringList &services);

private:
    YVTestEnv &m_env;
    QString m_module;
    QString m_function;
    QString m_title;
    QString m_sheets;
    QString m_lines;
};

#endif
