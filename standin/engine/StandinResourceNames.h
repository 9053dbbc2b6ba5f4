#ifndef STANDINRESOURCENAMES_H
#define STANDINRESOURCENAMES_H

#include <QString>
#include <QVariantMap>

class StandinModules;

// The Chinese names of the nodes of the resource trees (menus, window actions, reports) that the
// rights editors show: menus and reports by their Chinese captions, windows by the Chinese caption
// of the menu entry of the same name or by their own, and a window's action by its pane and what it
// does ("列表：添加"). Empty where no Chinese name is known.
namespace StandinResourceNames {
QString chinese(const StandinModules &modules, const QVariantMap &node);
// The rights a refusal names, as the user knows them rather than by their codes: each its window's
// name and what the action does there ("Equipment Management (Basic Information List: Add)", "设备管理（基本
// 信息列表：添加）"), several joined by "or" in the client's language.
QString rights(const StandinModules &modules, const QStringList &codes, bool chinese);
} // namespace StandinResourceNames

#endif
