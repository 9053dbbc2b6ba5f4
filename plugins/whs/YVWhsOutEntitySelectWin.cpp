/*
 * Configures a picker around the list of held entities and passes its result on. The pickerSpec
 * settings name the query parameters, the values handed back and the one value a pick must have.
 * When a pick is made, the constructor's connection repeats it as a signal of the inner list.
 */
#include "YVWhsOutEntitySelectWin.h"

#include "YVWhsOutEntitySelectList.h"

YVQPickerSpec YVWhsOutEntitySelectWin::pickerSpec(const QString &entityType, const QString &whsNo)
{
    YVQPickerSpec s;
    s.textContext = "YVWhsOutEntitySelectWin";
    s.title = QT_TRANSLATE_NOOP("YVWhsOutEntitySelectWin", "Out Entity Select");
    s.size = QSize(400, 300);
    s.list = [](YVQAppWinBase *owner, QWidget *parent) { return new YVWhsOutEntitySelectList(owner, parent); };
    // These names match the upstream parameters of the heldEntities family, which the list needs
    // for its query.
    s.params = {{QStringLiteral("entityType"), entityType}, {QStringLiteral("whsNo"), whsNo}};
    s.handBack = {QStringLiteral("entityNo"), QStringLiteral("entityName"), QStringLiteral("unitNo")};
    // A pick without an entity number is not accepted, and the text below tells the user so.
    s.required = {QStringLiteral("entityNo")};
    s.missing = QT_TRANSLATE_NOOP("YVWhsOutEntitySelectWin", "Please select a Item");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"), QT_TRANSLATE_NOOP("YVWhsOutEntitySelectWin", "Refresh"),
                  QStringLiteral("refresh.png")}};
    return s;
}

YVWhsOutEntitySelectWin::YVWhsOutEntitySelectWin(YVQAppWinBase *owner, QWidget *parent, const QString &entityType,
                                                 const QString &whsNo)
    : YVQPickerWin(owner, parent, pickerSpec(entityType, whsNo))
{
    setObjectName(QStringLiteral("whsOutEntitySelectWin"));
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &values) {
        // Emitted in the list's name, so code connected to the list learns of the pick without
        // knowing the picker.
        if (YVWhsOutEntitySelectList *list = getSelectList())
            emit list->selectedItemChangedSignal(values.value(QStringLiteral("entityNo")).toString(),
                                                 values.value(QStringLiteral("entityName")).toString(),
                                                 values.value(QStringLiteral("unitNo")).toString());
    });
}

YVWhsOutEntitySelectList *YVWhsOutEntitySelectWin::getSelectList() const
{
    // The cast gives null when the list is of another class, which is why the caller above tests
    // the result.
    return qobject_cast<YVWhsOutEntitySelectList *>(list());
}
