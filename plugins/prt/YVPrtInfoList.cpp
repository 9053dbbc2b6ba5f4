/*
 * Lists the parts of the type chosen in the tree and opens the part dialog for them.
 * changeByStdID() stores the type and its root, sets the request parameters and reloads. The
 * stored pair later decides whether add and copy may open, and supplies the type that
 * createDialog() hands to the dialog. Selected rows are passed on as selectedPrtInfo.
 */
#include "YVPrtInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "YVPrtInfoAdd.h"
#include "YVPrtPartFamily.h"

YVPrtInfoList::YVPrtInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("parts"), owner, parent, YVPrtPartFamily::list())
{
    setObjectName(QStringLiteral("prtInfoList"));
    // Nothing to act on before a type is chosen.
    getToolbar()->setEnabled(false);
    // The name is the one the part family's toolbar lists; the test covers a toolbar without it.
    if (YVQAction *copy = getToolbar()->findActionByName(QStringLiteral("COPY")))
        copy->setText(tr("Copy"));
    connect(this, &YVQRecordListPane::rowSelected, this, &YVPrtInfoList::announcePart);
}

void YVPrtInfoList::changeByStdID(QString stdNo, QString, QString, QString stdRootNo)
{
    // Kept beside the list parameter because the add and copy guards compare the type with its
    // root.
    m_stdNo = stdNo;
    m_rootNo = stdRootNo;
    setListParam(QStringLiteral("stdNo"), stdNo);
    // A type always shows the parts of the types below it too.
    setListParam(QStringLiteral("queryType"), QStringLiteral("1"));
    refreshList();
}

void YVPrtInfoList::openAddWin()
{
    // Refuses both no type and the root itself. With root "A", a chosen "A" only warns, while
    // "A01" under it opens the dialog.
    if (m_stdNo.isEmpty() || m_rootNo == m_stdNo) {
        const QString text = tr("You can't add part. information before you choose a specific type.");
        warn(text, text);
        return;
    }
    showDialog(createDialog(YVQRecordDialog::AddMode, QString()));
}

void YVPrtInfoList::openCopyWin()
{
    if (m_stdNo.isEmpty() || m_rootNo == m_stdNo) {
        const QString text =
            tr("You can't copy and add part. information before you choose a specific CWBT.");
        warn(text, text);
        return;
    }
    // Copying also needs a current row: its key tells the dialog which part to load, while the new
    // part goes under the chosen type.
    const QString key = currentKey();
    if (key.isEmpty()) {
        const QString text = tr("Please select a part to copy.");
        warn(text, text);
        return;
    }
    showDialog(createDialog(YVQRecordDialog::CopyMode, key));
}

YVQRecordDialog *YVPrtInfoList::createDialog(int mode, const QString &key)
{
    // Without an owning window there is no parent for the dialog, so callers must expect null.
    if (!owningWindow())
        return nullptr;
    // New parts and copies go under the chosen type; an edit keeps the part's own type.
    return new YVPrtInfoAdd(owningWindow(), owningWindow(), mode, key,
                            mode == YVQRecordDialog::EditMode ? QString() : m_stdNo);
}

void YVPrtInfoList::announcePart(const QVariantMap &values)
{
    // prtNo is the family's key property and the other two are among its bound ones; a name absent
    // from the row arrives as an empty string.
    emit selectedPrtInfo(values.value(QStringLiteral("prtNo")).toString(),
                         values.value(QStringLiteral("prtName")).toString(),
                         values.value(QStringLiteral("unitNo")).toString());
}

void YVPrtInfoList::changeByType(QString) {}

namespace {

const YVQFamilyJoin<YVPrtInfoList> joinParts(&YVPrtPartFamily::list);

} // namespace
