#include "YVQApplySheetEditor.h"

#include "YVQApplyLineList.h"
#include "YVQRecordFamily.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQDeptSelect.h"
#include "YVQEditToolBar.h"
#include "YVQFieldBinding.h"
#include "YVQSession.h"

#include <YVQDtoObject.h>

#include <QHash>
#include <QBoxLayout>
#include <QScrollArea>
#include <QPointer>

namespace {
// The editor open for each sheet, by the editor's class and the sheet.
QHash<QString, QPointer<YVQApplySheetEditor>> &openEditors()
{
    static QHash<QString, QPointer<YVQApplySheetEditor>> editors;
    return editors;
}

QString openKey(const QMetaObject &kind, const QString &apsNo)
{
    return QLatin1String(kind.className()) + QLatin1Char('/') + apsNo;
}
} // namespace

YVQApplySheetEditor *YVQApplySheetEditor::raised(const QMetaObject &kind, const QString &apsNo)
{
    YVQApplySheetEditor *shown = openEditors().value(openKey(kind, apsNo));
    if (shown) {
        shown->raise();
        shown->activateWindow();
    }
    return shown;
}

void YVQApplySheetEditor::shown(YVQAppWinBase *owner, YVQApplySheetEditor *editor)
{
    openEditors().insert(openKey(*editor->metaObject(), editor->key()), editor);
    owner->addChildWin(editor);
    editor->setWindowModality(Qt::NonModal);
    editor->show();
}

YVQApplySheetEditor::YVQApplySheetEditor(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                         const QString &apsNo, Use use, const YVQRecordFamily &form,
                                         const Lines &lines)
    : YVQRecordDialog(texts, owner, parent, EditMode, apsNo, form)
{
    if (YVQAction *closing = editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")))
        connect(closing, &QAction::triggered, this, &YVQApplySheetEditor::announce);
    if (auto *department = qobject_cast<YVQDeptSelect *>(input(QStringLiteral("applyDepart"))))
        connect(department, &YVQDeptSelect::lookedUp, this, [department](const QString &deptNo) {
            YVQFieldBinding::setReadOnly(department, !deptNo.isEmpty());
        });
    if (use == WithLines && lines) {
        // Its requests go through this window: its answers are never another editor's.
        m_lines = lines(this, this);
        connect(this, &YVQApplySheetEditor::changeByKey, m_lines, &YVQApplyLineList::changeByKey);
        connect(m_lines, &YVQApplyLineList::listDataGetFinish, this, &YVQApplySheetEditor::listDataFinishSlot);
        // The header stands whole above the lines, as tall as its inputs need; the lines take
        // the rest of the window.
        auto *content = qobject_cast<QBoxLayout *>(appLayout());
        if (auto *form = findChild<QScrollArea *>(QStringLiteral("yvFormScroll"))) {
            form->setMinimumHeight(form->sizeHint().height());
            if (content)
                content->setStretchFactor(form, 0);
        }
        if (content)
            content->addWidget(m_lines, 1);
        resize(600, 500);
    }
}

YVQApplySheetEditor::~YVQApplySheetEditor()
{
    for (auto it = openEditors().begin(); it != openEditors().end();) {
        if (it.value() == this || it.value().isNull())
            it = openEditors().erase(it);
        else
            ++it;
    }
}

YVQApplyLineList *YVQApplySheetEditor::lineList() const
{
    return m_lines;
}

void YVQApplySheetEditor::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    if (toRecord || !record())
        return;
    // Who completes a sheet the server has just made applies for it: a copy of another's sheet
    // or one drawn up from a ship's stock is the logged-in employee's application.
    const QString employee = YVQSession::sessionValue(QStringLiteral("EMPLOYEE_NAME"));
    if (!employee.isEmpty())
        YVQFieldBinding::setValue(input(QStringLiteral("applier")), employee);
    // A sheet stored without a department gets one here; a stored one stays.
    QWidget *department = input(QStringLiteral("applyDepart"));
    YVQFieldBinding::setReadOnly(department, !YVQFieldBinding::value(department).isEmpty());
    // The lines follow the sheet as loaded, locked as its status has them.
    emit changeByKey(key(), record()->getPropertyValue(QStringLiteral("apsStatCd")).toString());
}

void YVQApplySheetEditor::announce()
{
    emit updatedSignal(key(), EditMode);
}

void YVQApplySheetEditor::listDataFinishSlot()
{
    // Reloading the lines (after a line was saved) leaves nothing of the header to save.
    setInitValue();
}
