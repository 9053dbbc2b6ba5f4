/*
 * Runs the applicant's list: a tree node selects the sheets, a selected row is announced to the
 * line list, and the counts coming back decide whether a submit may start. Submit runs from
 * submitApply through the workflow's SUBMIT transition to submit(), which either waits for
 * submitOrNot, warns, or starts the request. Copy sends a request whose answer arrives in
 * otherReply, which opens the editor and has the list reload on the new sheet.
 */
#include "YVQApplySheetList.h"

#include "YVQAppWinBase.h"
#include "YVQPaneRequest.h"
#include "YVQRecordDialog.h"
#include "YVQReply.h"
#include "YVQSession.h"
#include "YVQWorkflowCommands.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include <QCoreApplication>

namespace {
QString listText(const char *t)
{
    return QCoreApplication::translate("YVQApplySheets", t);
}
} // namespace

YVQApplySheetList::YVQApplySheetList(
    const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, const YVQApplySheetSpec &spec,
    std::function<YVQRecordDialog *(YVQAppWinBase *, const QString &apsNo)> openEditor)
    : YVQWorkflowList(texts, QStringLiteral("applications"), owner, parent, YVQApplySheets::applyList(spec),
                      [this, &spec] {
                          // The parameter spec is used because m_spec does not exist until the
                          // base is built. The lambda stored in run is for later, once the object
                          // is complete; it puts the line count check before the request.
                          YVQWorkflow w = YVQApplySheets::submitting(spec);
                          w.transition(QStringLiteral("SUBMIT"))->run = [this](const QVariantMap &) {
                              submit();
                          };
                          return w;
                      }())
    , m_spec(spec)
    , m_openEditor(std::move(openEditor))
{
    if (YVQAction *copy = getToolbar()->findActionByName(QStringLiteral("COPY")))
        copy->setText(listText(QT_TRANSLATE_NOOP("YVQApplySheets", "Copy")));
    connect(this, &YVQRecordListPane::rowSelected, this, &YVQApplySheetList::rowChanged);
    connect(this, &YVQApplySheetList::copiedSignal, this, &YVQRecordListPane::reloadSelecting);
}

void YVQApplySheetList::changeByKey(QString stdNo, QString includeFlag, QString stdName, QString)
{
    // Kept for createDialog, which offers them as defaults for a new sheet. Without a node the
    // include flag is sent empty whatever the tree gave.
    m_stdNo = stdNo;
    m_stdName = stdName;
    follow({{QStringLiteral("stdNo"), stdNo}, {m_spec.includeParam, stdNo.isEmpty() ? QString() : includeFlag}});
}

void YVQApplySheetList::rowChanged(const QVariantMap &row)
{
    // Cleared before the signal goes out, so a count that arrives in answer to it is not wiped. A
    // waiting submit is dropped with the row it was meant for.
    m_countedSheet.clear();
    m_lineCount.clear();
    m_submitWaiting.clear();
    emit selectedItemChangedSignal(row.value(QStringLiteral("apsNo")).toString(),
                                   row.value(QStringLiteral("apsStatCd")).toString());
}

void YVQApplySheetList::submitOrNot(QString apsNo, QString lineCount)
{
    if (apsNo.isEmpty() || apsNo != currentKey())
        return;
    m_countedSheet = apsNo;
    m_lineCount = lineCount;
    // Example: a submit on sheet A before its count sets m_submitWaiting to A; when "3" arrives
    // for A, the wait is cleared and submit() runs again, this time to the end.
    if (m_submitWaiting == apsNo) {
        m_submitWaiting.clear();
        submit();
    }
}

void YVQApplySheetList::submit()
{
    // The commands have checked the row and its status.
    const QString key = currentKey();
    // Until this sheet's lines are counted the submit waits for the count.
    if (m_countedSheet != key) {
        m_submitWaiting = key;
        return;
    }
    // Text that is no number reads as 0 and is refused like a real "0".
    if (m_lineCount.toDouble() <= 0) {
        warn(listText(m_spec.texts.noLines.text), listText(m_spec.texts.noLines.text));
        return;
    }
    commands()->start(QStringLiteral("SUBMIT"));
}

void YVQApplySheetList::openCopyWin()
{
    if (!permits(QStringLiteral("COPY")))
        return;
    const QString key = currentKey();
    if (YVQMessageBox::question(
            this, listText(QT_TRANSLATE_NOOP("YVQApplySheets", "Confirm")),
            listText(QT_TRANSLATE_NOOP("YVQApplySheets",
                                   "It will creat apply information after you click copy button,Are you sure to "
                                   "copy apply information?")),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    requests()->send(m_spec.copy, family().module, {{QStringLiteral("apsNo"), key}}, YVQPaneRequest::Once);
}

void YVQApplySheetList::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != m_spec.copy.id)
        return;
    QString apsNo;
    if (!YVQApplySheets::madeSheet(this, reply, m_spec.sheetRecord, &apsNo) || apsNo.isEmpty())
        return;
    const QString done = listText(m_spec.texts.copied.text);
    YVQMessageBox::show(this, listText(QT_TRANSLATE_NOOP("YVQApplySheets", "Information")), done, done,
                        QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
    // The editor has to be open before its title can be set, and the reload that copiedSignal
    // starts comes last, selecting the new sheet.
    openCopyWin(apsNo);
    if (m_spec.texts.copyTitle && lastEditor())
        lastEditor()->setWindowTitle(listText(m_spec.texts.copyTitle));
    emit copiedSignal(apsNo, 0);
}

YVQRecordDialog *YVQApplySheetList::createDialog(int mode, const QString &key)
{
    if (!owningWindow() || !m_spec.sheetDialog)
        return nullptr;
    const QString employee = YVQSession::sessionValue(QStringLiteral("EMPLOYEE_NAME"));
    const QString status = getCurrentRowData().value(QStringLiteral("apsStatCd")).toString();
    // The status is passed on when editing; for a new sheet it would be that of whichever row
    // happens to be selected.
    return m_spec.sheetDialog(owningWindow(), mode, key,
                              {{QStringLiteral("stdNo"), m_stdNo},
                               {QStringLiteral("apsPrefix"), listText(m_spec.numberPrefix)},
                               {QStringLiteral("deptPart"), m_stdNo + listText(QT_TRANSLATE_NOOP("YVQApplySheets", "-"))},
                               {QStringLiteral("stdName"), m_stdName},
                               {QStringLiteral("employeeName"), employee},
                               {QStringLiteral("apsStatCd"), mode == YVQRecordDialog::EditMode ? status : QString()}});
}

void YVQApplySheetList::deletePrtApply()
{
    deleteBaseList();
}

void YVQApplySheetList::submitApply()
{
    commands()->trigger(QStringLiteral("SUBMIT"));
}

void YVQApplySheetList::openCopyWinRequest()
{
    openCopyWin();
}

void YVQApplySheetList::openCopyWin(QString apsNo)
{
    // The opener may return an editor that is already open for this sheet; the unique connection
    // keeps one save from reloading the list twice.
    m_editor = m_openEditor ? m_openEditor(owningWindow(), apsNo) : nullptr;
    if (m_editor)
        connect(m_editor, &YVQRecordDialog::updatedSignal, this, &YVQRecordListPane::reloadSelecting,
                Qt::UniqueConnection);
}

YVQRecordDialog *YVQApplySheetList::lastEditor() const
{
    return m_editor;
}
