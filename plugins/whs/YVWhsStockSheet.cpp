#include "YVWhsStockSheet.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"
#include "YVQFieldBinding.h"

YVWhsStockSheet::YVWhsStockSheet(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, int mode,
                                 const QString &key, const YVWhsSheetVariant &variant, const QString &whsNo)
    : YVQRecordDialog(texts, owner, parent, mode, key, YVWhsSheetFamilies::sheetDialog(variant),
                      {{QStringLiteral("whsNo"), whsNo}})
    , m_variant(variant)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &saved) { m_savedKey = saved; });
    // Close announces the sheet before it closes (confirm()), not the toolbar's plain close.
    if (YVQAction *closing = editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE"))) {
        disconnect(closing, nullptr, this, nullptr);
        connect(closing, &QAction::triggered, this, &YVWhsStockSheet::confirm);
    }
}

const YVWhsSheetVariant &YVWhsStockSheet::variant() const
{
    return m_variant;
}

QMap<QString, QString> YVWhsStockSheet::saveParams() const
{
    auto value = [this](const QString &property) { return YVQFieldBinding::value(input(property)); };
    const QString &v = m_variant.person;
    QMap<QString, QString> common = {{QStringLiteral("handler"), value(QStringLiteral("handler"))},
                                     {QStringLiteral("memo"), value(QStringLiteral("memo"))},
                                     {v, value(v)},
                                     {m_variant.time, value(m_variant.time)},
                                     // The way is saved under its own name, not the listed one.
                                     {m_variant.typeParam, value(m_variant.typeNo)}};
    if (mode() != AddMode) {
        // An edit names the sheet; its warehouse and status are not the dialog's to change.
        common.insert(m_variant.keyProperty, key());
        return common;
    }
    // A new sheet has no number and no status yet: the server gives both.
    common.insert(m_variant.statusParam, QString());
    common.insert(QStringLiteral("whsNo"), contextValue(QStringLiteral("whsNo")));
    QMap<QString, QString> params;
    for (auto it = common.cbegin(); it != common.cend(); ++it)
        params.insert(m_variant.addPrefix + it.key(), it.value());
    return params;
}

void YVWhsStockSheet::confirm()
{
    const int opened = mode();
    if (opened == AddMode || opened == EditMode)
        emit updatedSignal(opened == AddMode ? m_savedKey : key(), opened);
    close();
}
