#include "YVMtrApplySheetEdit.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyDetailList.h"
#include "YVMtrApplyFamily.h"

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
QHash<QString, QPointer<YVMtrApplySheetEdit>> &openEditors()
{
    static QHash<QString, QPointer<YVMtrApplySheetEdit>> editors;
    return editors;
}
} // namespace

YVMtrApplySheetEdit *YVMtrApplySheetEdit::open(YVQAppWinBase *owner, const QString &apsNo, Use use)
{
    if (!owner || apsNo.isEmpty())
        return nullptr;
    if (YVMtrApplySheetEdit *shown = openEditors().value(apsNo)) {
        shown->raise();
        shown->activateWindow();
        return shown;
    }
    auto *editor = new YVMtrApplySheetEdit(owner, owner, apsNo, use);
    owner->addChildWin(editor);
    editor->setWindowModality(Qt::NonModal);
    editor->show();
    return editor;
}

YVMtrApplySheetEdit::YVMtrApplySheetEdit(YVQAppWinBase *owner, QWidget *parent, const QString &apsNo, Use use)
    : YVQRecordDialog(owner, parent, EditMode, apsNo, YVMtrApplyFamily::editorForm(), Deferred)
{
    setObjectName(QStringLiteral("mtrApplySheetEdit"));
    openEditors().insert(apsNo, this);
    setUp();
    // Closed by its Close action it announces the sheet as after a save, so its list shows it as it
    // is now.
    if (YVQAction *closing = editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")))
        connect(closing, &QAction::triggered, this, [this] { emit updatedSignal(key(), EditMode); });
    // A stored number that is no department of the organisation (the name lookup finds none)
    // leaves the field empty: the department is then chosen here.
    if (auto *department = qobject_cast<YVQDeptSelect *>(input(QStringLiteral("applyDepart"))))
        connect(department, &YVQDeptSelect::lookedUp, this, [department](const QString &deptNo) {
            YVQFieldBinding::setReadOnly(department, !deptNo.isEmpty());
        });
    if (use == WithLines) {
        // Its requests go through this window: its answers are never another editor's.
        m_lines = new YVMtrApplyDetailList(this, this, QStringLiteral("MTR_APPLY"));
        if (layout())
            layout()->addWidget(m_lines);
        resize(600, 500);
    }
}

YVMtrApplySheetEdit::~YVMtrApplySheetEdit()
{
    if (openEditors().value(key()) == this)
        openEditors().remove(key());
}

void YVMtrApplySheetEdit::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    if (toRecord || !record())
        return;
    // A sheet stored without a department gets one here; a stored one stays.
    QWidget *department = input(QStringLiteral("applyDepart"));
    YVQFieldBinding::setReadOnly(department, !YVQFieldBinding::value(department).isEmpty());
    if (m_lines)
        m_lines->changeByKey(key(), record()->getPropertyValue(QStringLiteral("apsStatCd")).toString());
}

void YVMtrApplySheetEdit::resetInput()
{
    YVQRecordDialog::resetInput();
    YVQFieldBinding::setValue(input(QStringLiteral("wantedDate")), resolve(YVQValueSpec::today()));
}

namespace {

const YVQFamilyJoin<YVMtrApplySheetEdit> joinSheetEditor(&YVMtrApplyFamily::editorForm);

} // namespace
