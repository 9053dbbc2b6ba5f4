#ifndef YVQMAINMENUTEXT_P_H
#define YVQMAINMENUTEXT_P_H

#include "YVQInputLimits.h"
#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Reading the server's menu text, shared by the menu, the navigation tree and the work station.
namespace YVQMainMenuText {

// Tags and keywords of the menu text and the action file are compared without regard to case.
inline bool isWord(const QString &text, const char *word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The root element of a menu text, or a null element when the text is not a menu.
inline QDomElement menuRoot(const QString &text, QDomDocument &doc)
{
    const QByteArray bytes = text.toUtf8();
    if (!YVQInputLimits::checkXml(bytes, QStringLiteral("the menu text")) || !doc.setContent(bytes, true))
        return QDomElement();
    const QDomElement root = doc.documentElement();
    return isWord(root.tagName(), "menu") ? root : QDomElement();
}

inline bool isItem(const QDomElement &e)
{
    return isWord(e.tagName(), "item");
}

// A leaf entry is made only for an empty type or the type "item".
inline bool isEntryType(const QDomElement &e)
{
    const QString type = e.attribute(QStringLiteral("type"));
    return type.isEmpty() || isWord(type, "item");
}

} // namespace YVQMainMenuText

#endif
