/*
 * Lists the preparation items of the shipping line chosen in another pane. The line's number
 * arrives as the upstream parameter "comPassgaeNo", goes into the list request and, through the
 * dialog context, on to the add and edit dialog. Until a line is chosen nothing is loaded and the
 * toolbar is off.
 */
#include "YVVygLinePrePareList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVVygLinePrePareAdd.h"

#include "YVQListToolBar.h"

#include "VygComPassagePrepare.h"

YVQRecordFamily YVVygLinePrePareList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.rightsWindow = QStringLiteral("VYG_PASSAGEINFO");
    f.rightsPane = QStringLiteral("PRELIST");
    f.record = [] {
        return new VygComPassagePrepare;
    };
    f.keyProperty = QStringLiteral("cppNo");
    f.columns = {
        YVQColumnSpec("prepareContent", QT_TRANSLATE_NOOP("YVVygLinePrePareList", "Prepare Context"))
            .wide(120),
        YVQColumnSpec("prepareDesc", QT_TRANSLATE_NOOP("YVVygLinePrePareList", "Prepare Desc")).wide(180)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // This name is the target of the link from the line list in the management window; with
    // another name the chosen line would not reach this request.
    f.upstreamParams = {QStringLiteral("comPassgaeNo")};
    f.listGet = {QStringLiteral("YVVygLinePrePareList_GetLinePreList"),
                 QStringLiteral("vygComPassagePrepareList")};
    f.listDelete = {QStringLiteral("YVVygLinePrePareList_DelPrepareInfo")};
    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVVygLinePrePareList", "Please select a piece of prepare info to edit.");
    f.selectToEditDetail =
        QT_TRANSLATE_NOOP("YVVygLinePrePareList", "Please select a piece of prepare info to edit");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVVygLinePrePareList", "Please select a piece of prepare info to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVVygLinePrePareList", "Are you sure to delete this piece of prepare info ?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVVygLinePrePareList", "A piece of prepare has been deleted successfully.");
    // NoFirstLoad holds back the request on opening, when there is no line yet to ask for.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    // A standard item of the line on show.
    f.dialogContext = {
        {QStringLiteral("comPassgaeNo"), YVQValueSpec::listValue(QStringLiteral("comPassgaeNo"))}};
    // Receives the context filled from dialogContext. Without a line it returns null and no dialog
    // is made, so an item cannot be started that belongs to no line; otherwise the number goes on
    // as the dialog's last argument.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &c) -> YVQRecordDialog * {
        const QString line = c.value(QStringLiteral("comPassgaeNo"));
        if (line.isEmpty())
            return nullptr;
        return new YVVygLinePrePareAdd(owner, owner, mode, key, line);
    };
    return f;
}

YVVygLinePrePareList::YVVygLinePrePareList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("prepare"), owner, parent, family())
{
    setObjectName(QStringLiteral("vygLinePrepareList"));
    // Comes after the base constructor, which has the toolbar ready by then. It starts disabled
    // because no line can have been chosen yet, and an added item needs one.
    getToolbar()->setEnabled(false);
}

namespace {

const YVQFamilyJoin<YVVygLinePrePareList> joinLinePrepareList(&YVVygLinePrePareList::family);

} // namespace
