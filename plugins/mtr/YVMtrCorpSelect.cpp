/*
 * Shows one company's name and lets the user replace it from a list opened as a child window.
 * openCorpWin() wires the list's choice to changeByKey, the base class loads that company's
 * record, and reply() announces the key once the load has succeeded. The selection signal
 * therefore follows a successful answer, not the click itself.
 */
#include "YVMtrCorpSelect.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrCorpList.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQReply.h"
#include "YVQToolBar.h"

#include "OrgCompanyInfo.h"

#include <QGridLayout>

namespace {

YVQRecordFamily companyFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("mtr");
    f.record = [] {
        return new OrgCompanyInfo;
    };
    // The request names the company by its number under this name.
    f.keyProperty = QStringLiteral("orgCpnInfoNo");
    f.detailGet = {QStringLiteral("YVMtrCorpSelect_GetCorpInfo"), QStringLiteral("orgShipList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVMtrCorpSelect", "Failed to get the company's information.");
    f.detailFields = {YVQFieldSpec::line("companyName")};
    return f;
}

} // namespace

YVMtrCorpSelect::YVMtrCorpSelect(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, companyFamily())
{
    setObjectName(QStringLiteral("mtrCorpSelect"));
    auto *bar = new YVQToolBar(this);
    bar->addActionByName(QStringLiteral("YVQSYSACTION_SAVE"), tr("Choose Company"),
                         QStringLiteral("save.png"));
    grid()->setSpacing(0);
    grid()->addWidget(bar, 0, 2);
    if (YVQAction *choose = bar->findActionByName(QStringLiteral("YVQSYSACTION_SAVE")))
        connect(choose, &QAction::triggered, this, &YVMtrCorpSelect::openCorpWin);
}

void YVMtrCorpSelect::openCorpWin()
{
    // Without an owning window there is nothing to add the list to, so the click is ignored.
    if (!owningWindow())
        return;
    auto *list = new YVMtrCorpList(owningWindow(), this);
    owningWindow()->addChildWin(list);
    connect(list, &YVMtrCorpList::selectedItemChangedSignal, this, &YVMtrCorpSelect::changeByKey);
    list->show();
}

void YVMtrCorpSelect::reply(QString requestId, YVQReply *reply)
{
    // The match is taken before the base class handles the reply and the key is read afterwards;
    // an empty key or a failed status announces nothing.
    const bool mine = requestId == family().detailGet.id;
    YVQRecordDetailPane::reply(requestId, reply);
    if (mine && reply && reply->rtnStatus() == YVQReplySuccess && !currentKey().isEmpty())
        emit corpSelectIDSignal(currentKey());
}

namespace {

// Takes the function, not a finished family, so the join and the constructor share one definition.
const YVQFamilyJoin<YVMtrCorpSelect> joinCompanies(&companyFamily);

} // namespace
