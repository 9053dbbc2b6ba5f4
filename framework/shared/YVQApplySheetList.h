#ifndef YVQAPPLYSHEETLIST_H
#define YVQAPPLYSHEETLIST_H

#include "YVQApplySheets.h"
#include "YVQWorkflowList.h"
#include "yvqshared_global.h"

#include <QPointer>

// A department's application sheets (with those of the departments below it when the tree's box is
// ticked), page by page: submit, add, copy, edit, delete, refresh and print. A new sheet may be
// edited, deleted and submitted; a submitted or approved one only copied (the workflow's refusals
// and the family's locks say why). Submit goes ahead only once the line list has counted this
// sheet's lines and found some; the count of another sheet never counts. Copy has the server make
// a new sheet and opens the module's editor on it.
class YVQSHARED_EXPORT YVQApplySheetList : public YVQWorkflowList
{
    Q_OBJECT
public:
    // openEditor: the module's editor of a sheet the server has just made.
    YVQApplySheetList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                      const YVQApplySheetSpec &spec,
                      std::function<YVQRecordDialog *(YVQAppWinBase *, const QString &apsNo)> openEditor);

signals:
    // The current sheet and its status; two empty texts when there is none.
    void selectedItemChangedSignal(QString apsNo, QString apsStatCd);
    // The server has made a copy: its number.
    void copiedSignal(QString apsNo, int mode);

public slots:
    // A node of the organisation tree: its number, the include-children flag, its name and root.
    void changeByKey(QString stdNo, QString includeFlag, QString stdName, QString stdRootNo);
    // The line list has counted the lines of a sheet.
    void submitOrNot(QString apsNo, QString lineCount);
    void submitApply();
    void deletePrtApply();
    void openCopyWinRequest();
    // The editor of a sheet the server has made.
    void openCopyWin(QString apsNo);
    void openCopyWin() override;

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
    void otherReply(const QString &requestId, YVQReply *reply) override;

private:
    YVQRecordDialog *lastEditor() const;
    void rowChanged(const QVariantMap &row);
    void submit();

    YVQApplySheetSpec m_spec;
    std::function<YVQRecordDialog *(YVQAppWinBase *, const QString &)> m_openEditor;
    QPointer<YVQRecordDialog> m_editor;
    QString m_stdNo;
    QString m_stdName;
    // The lines counted for m_countedSheet, cleared whenever the current row changes.
    QString m_countedSheet;
    QString m_lineCount;
    // A submit that waits for the count of its sheet.
    QString m_submitWaiting;
};

#endif
