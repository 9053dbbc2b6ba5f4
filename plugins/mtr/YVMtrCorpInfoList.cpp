/*
 * Lists the materials of the chosen tree node and opens the material dialog for them.
 * changeByTree() stores the node and reloads; openAddWin() and createDialog() later use that
 * stored node for new materials.
 */
#include "YVMtrCorpInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQListToolBar.h"

#include "YVMtrCorpFamily.h"
#include "YVMtrCorpInfoAdd.h"

YVMtrCorpInfoList::YVMtrCorpInfoList(YVQAppWinBase *owner, QWidget *parent, bool showToolbar)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("materials"), owner, parent, YVMtrCorpFamily::list())
{
    setObjectName(QStringLiteral("mtrCorpInfoList"));
    // Nothing to act on before a node is chosen.
    getToolbar()->setEnabled(false);
    if (!showToolbar)
        getToolbar()->hide();
    connect(this, &YVQRecordListPane::rowSelected, this, &YVMtrCorpInfoList::announceMaterial);
}

// The parameter is set before the reload, which would otherwise ask for the previous node's
// materials. The second argument is not used.
void YVMtrCorpInfoList::changeByTree(QString treeNo, QString, QString stdRootNo)
{
    m_stdNo = treeNo;
    m_rootNo = stdRootNo;
    setListParam(QStringLiteral("stdNo"), treeNo);
    refreshList();
}

// Refused while no node is chosen or the chosen node is the root itself.
void YVMtrCorpInfoList::openAddWin()
{
    if (m_stdNo.isEmpty() || m_stdNo == m_rootNo) {
        const QString text =
            tr("You can't add corporation material mannual before you choose a specific material.");
        warn(text, text);
        return;
    }
    showDialog(createDialog(YVQRecordDialog::AddMode, QString()));
}

void YVMtrCorpInfoList::openPrintWin()
{
    openPrintDlg(tr("YVMtrCorpInfoList"));
}

YVQRecordDialog *YVMtrCorpInfoList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    // New materials go under the chosen node; an edit keeps the material's own.
    return new YVMtrCorpInfoAdd(owningWindow(), owningWindow(), mode, key,
                                mode == YVQRecordDialog::AddMode ? m_stdNo : QString());
}

// An empty number is announced too, so receivers learn that nothing is selected. A row with a
// number but no name is held back: "12" with an empty name emits nothing.
void YVMtrCorpInfoList::announceMaterial(const QVariantMap &values)
{
    const QString number = values.value(QStringLiteral("materialInfoNo")).toString();
    const QString name = values.value(QStringLiteral("materialInfoName")).toString();
    if (number.isEmpty() || !name.isEmpty())
        emit selectedItemChangedSignalTwo(number, name, values.value(QStringLiteral("unitNo")).toString());
}

namespace {

const YVQFamilyJoin<YVMtrCorpInfoList> joinMaterials(&YVMtrCorpFamily::list);

} // namespace
