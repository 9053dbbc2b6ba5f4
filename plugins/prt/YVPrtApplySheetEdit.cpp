#include "YVPrtApplySheetEdit.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyDetailList.h"
#include "YVPrtApplyFamily.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQDeptSelect.h"
#include "YVQEditToolBar.h"
#include "YVQFieldBinding.h"

#include <YVQDtoObject.h>

#include <QHash>
#include <QLayout>

namespace {
// The editor open for each sheet.
QHash<QString, QPointer<YVPrtApplySheetEdit>> &openEditors()
{
    static QHash<QString, QPointer<YVPrtApplySheetEdit>> editors;
    return editors;
}
} // namespace

YVPrtApplySheetEdit *YVPrtApplySheetEdit::open(YVQAppWinBase *owner, const QString &apsNo, Use use)
{
    if (!owner || apsNo.isEmpty())
        return nullptr;
    if (YVPrtApplySheetEdit *shown = openEditors().value(apsNo)) {
        shown->raise();
        shown->activateWindow();
        return shown;
    }
    auto *editor = new YVPrtApplySheetEdit(owner, owner, apsNo, use);
    owner->addChildWin(editor);
    editor->setWindowModality(Qt::NonModal);
    editor->show();
    return editor;
}

YVPrtApplySheetEdit::YVPrtApplySheetEdit(YVQAppWinBase *owner, QWidget *parent, const QString &apsNo, Use use)
    : YVQRecordDialog(owner, parent, EditMode, apsNo, YVPrtApplyFamily::editorForm(), Deferred)
{
    setObjectName(QStringLiteral("prtApplySheetEdit"));
    // Callers that connect by name hear of a save as the dialog's own signal: 0 added, 1 edited.
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &key, int mode) {
        emit prtApplyUpdateSignal(key, mode == EditMode ? 1 : 0);
    });
    openEditors().insert(apsNo, this);
    setUp();
    // Closed by its Close action it announces the sheet too, so its list shows it as it is now.
    if (YVQAction *closing = editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")))
        connect(closing, &QAction::triggered, this, &YVPrtApplySheetEdit::prtApplyUpdateSlot);
    // A stored number that is no department of the organisation (the name lookup finds none)
    // leaves the field empty: the department is then chosen here.
    if (auto *department = qobject_cast<YVQDeptSelect *>(input(QStringLiteral("applyDepart"))))
        connect(department, &YVQDeptSelect::lookedUp, this, [department](const QString &deptNo) {
            YVQFieldBinding::setReadOnly(department, !deptNo.isEmpty());
        });
    if (use == WithLines) {
        // Its requests go through this window: its answers are never another editor's.
        m_lines = new YVPrtApplyDetailList(this, this, QStringLiteral("PRT_APPLY"));
        connect(this, &YVPrtApplySheetEdit::changeByKey, m_lines, &YVPrtApplyDetailList::changeByKey);
        connect(m_lines, &YVPrtApplyDetailList::listDataGetFinish, this,
                &YVPrtApplySheetEdit::listDataFinishSlot);
        if (layout())
            layout()->addWidget(m_lines);
        resize(600, 500);
    }
}

YVPrtApplySheetEdit::~YVPrtApplySheetEdit()
{
    if (openEditors().value(key()) == this)
        openEditors().remove(key());
}

void YVPrtApplySheetEdit::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    if (toRecord || !record())
        return;
    // A sheet stored without a department gets one here; a stored one stays.
    QWidget *department = input(QStringLiteral("applyDepart"));
    YVQFieldBinding::setReadOnly(department, !YVQFieldBinding::value(department).isEmpty());
    // The lines follow the sheet as loaded, locked as its status has them.
    emit changeByKey(key(), record()->getPropertyValue(QStringLiteral("apsStatCd")).toString());
}

void YVPrtApplySheetEdit::prtApplyUpdateSlot()
{
    // As after a save: the opener's list and prtApplyUpdateSignal hear of the sheet.
    emit updatedSignal(key(), EditMode);
}

void YVPrtApplySheetEdit::listDataFinishSlot()
{
    // Reloading the lines (after a line was saved) leaves nothing of the header to save.
    setInitValue();
}

namespace {

const YVQFamilyJoin<YVPrtApplySheetEdit> joinSheetEditor(&YVPrtApplyFamily::editorForm);

} // namespace
