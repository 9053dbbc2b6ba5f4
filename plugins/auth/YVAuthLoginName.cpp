#include "YVAuthLoginName.h"

#include "YVQSession.h"

#include <YVQDtoModel.h>

#include <QAbstractItemModel>

QString YVAuthLoginName::prefix()
{
    const QString company = YVQSession::sessionValue(QStringLiteral("COMPANY_NO"));
    return company.isEmpty() ? QString() : company + QLatin1Char('-');
}

QString YVAuthLoginName::shown(const QString &loginName)
{
    // Only the company prefix the name begins with is dropped: "C01-xC01-abc" is the user
    // "xC01-abc", not "xabc".
    const QString p = prefix();
    return !p.isEmpty() && loginName.startsWith(p) ? loginName.mid(p.size()) : loginName;
}

QString YVAuthLoginName::full(const QString &typed)
{
    const QString p = prefix();
    // Only a name that begins with the prefix has it: "xC01-abc" is a name of its own.
    return typed.startsWith(p) ? typed : p + typed;
}

void YVAuthLoginName::showColumnWithoutPrefix(QAbstractItemModel *model, int column)
{
    if (!model || column >= model->columnCount())
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        const QString name = index.data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("loginName")).toString();
        if (name.isEmpty())
            continue;
        const QString text = shown(name);
        if (text != name)
            model->setData(index, text, Qt::DisplayRole);
    }
}
