#ifndef YVAUTHLOGINNAME_H
#define YVAUTHLOGINNAME_H

#include <QString>

class QAbstractItemModel;

// Login names are stored as the company number, "-" and the user's own name; the windows of this
// plug-in show the own name. Keys, signals and requests always keep the full name.
namespace YVAuthLoginName {
// "<COMPANY_NO>-" of the logged-in session (empty without a company).
QString prefix();
// The name without the session's company prefix it begins with.
QString shown(const QString &loginName);
// The full name of a typed one: the prefix is added unless the text already begins with it.
QString full(const QString &typed);
// Rewrites the display text of a column from the "loginName" of each row's bound values.
void showColumnWithoutPrefix(QAbstractItemModel *model, int column);
} // namespace YVAuthLoginName

#endif
