/*
 * Builds the order dialog for the five kinds: modeOf() turns the kind into a dialog mode, and
 * YVRepOrderFamily::form() supplies its fields, checks and requests. Saves come back through
 * updatedSignal and go out as repUpdatedSignal. The static joins at the end hand the form variants
 * to the family registry.
 */
#include "YVRepInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepEffectWosList.h"

#include "YVQLineEdit.h"

#include <QComboBox>
#include <QGridLayout>

namespace {

// Finishing and confirming work on an existing order, so both run in EditMode; only the form's
// edit request tells them apart.
int modeOf(YVRepOrderFamily::Kind kind)
{
    switch (kind) {
    case YVRepOrderFamily::Add:
        return YVQRecordDialog::AddMode;
    case YVRepOrderFamily::Copy:
        return YVQRecordDialog::CopyMode;
    default:
        return YVQRecordDialog::EditMode;
    }
}

const char *objectNameOf(YVRepOrderFamily::Kind kind)
{
    switch (kind) {
    case YVRepOrderFamily::Finish:
        return "repInfoFinish";
    case YVRepOrderFamily::Confirm:
        return "repInfoConfirm";
    default:
        return "repInfoAdd";
    }
}

} // namespace

// Add drops the repairNo it is given, so a new order starts without a key. codePart ends in a
// dash: work "W12" gives "W12-", which the proposed code places after "REP-".
YVRepInfoAdd::YVRepInfoAdd(YVQAppWinBase *owner, QWidget *parent, YVRepOrderFamily::Kind kind,
                           const QString &repairNo, const QString &workNo, const QString &shipNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, modeOf(kind),
                      kind == YVRepOrderFamily::Add ? QString() : repairNo, YVRepOrderFamily::form(kind),
                      {{QStringLiteral("workNo"), workNo},
                       {QStringLiteral("shipNo"), shipNo},
                       {QStringLiteral("codePart"), workNo + QLatin1Char('-')}})
    , m_kind(kind)
{
    setObjectName(QLatin1String(objectNameOf(kind)));
    if (kind == YVRepOrderFamily::Confirm) {
        // What the order affects, read only, below the form.
        m_links = new YVRepEffectWosList(this, this);
        m_links->hideToolBar();
        grid()->addWidget(m_links, grid()->rowCount(), 0, 1, grid()->columnCount());
        m_links->follow({{QStringLiteral("repairNo"), repairNo}});
    }
    // The flag is 0 when the save made a new order (Add or Copy) and 1 when it changed one.
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &key, int mode) {
        emit repUpdatedSignal(key, mode == AddMode || mode == CopyMode ? 0 : 1);
    });
}

namespace {

// Copy needs no join of its own, since its form equals that of Add.
const YVQFamilyJoin<YVRepInfoAdd> joinOrderForm([] { return YVRepOrderFamily::form(YVRepOrderFamily::Add); });
const YVQFamilyJoin<YVRepInfoAdd> joinOrderEdit([] { return YVRepOrderFamily::form(YVRepOrderFamily::Edit); },
                                                QStringLiteral("edit"));
const YVQFamilyJoin<YVRepInfoAdd>
    joinOrderFinish([] { return YVRepOrderFamily::form(YVRepOrderFamily::Finish); },
                    QStringLiteral("finish"));
const YVQFamilyJoin<YVRepInfoAdd>
    joinOrderConfirm([] { return YVRepOrderFamily::form(YVRepOrderFamily::Confirm); },
                     QStringLiteral("confirm"));

} // namespace
