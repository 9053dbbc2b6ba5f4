/*
 * Lists an employee's looks entries, each a type with a value and a unit, and adds or edits them
 * in a dialog. The list's family opens the dialog with the row's key and the employee number from
 * its context. The dialog's type choices come from a lookup request, whose answer is used again to
 * show the unit of the chosen type. That unit is refreshed when the type changes and after a
 * record has been put into the inputs.
 */
#include "YVPsnSingalementList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnTabFamily.h"

#include "YVQFieldBinding.h"
#include "YVQListToolBar.h"
#include <QComboBox>

#include "PsnLooks.h"
#include "PsnLooksInfo.h"
#include "PsnLooksTypeInfo.h"

namespace {

// Names the lookup both where the type choices are declared and where showUnit reads the answer
// back; with two different names the unit would not be found. It stands above the join objects
// because statics in one file are initialised in order of definition.
const QString kTypes = QStringLiteral("YVPsnSingalementAdd_GetSingalement");

} // namespace

YVQRecordFamily YVPsnSingalementList::listFamily()
{
    // Starts from the settings shared by the employee tabs and adds what is particular to the
    // looks.
    YVQRecordFamily f = YVPsnTabFamily::list(QStringLiteral("SIGNALEMENTLIST"), "YVPsnSingalementList");
    f.record = [] {
        return new PsnLooksInfo;
    };
    // The dialog's family uses the same key property, so a row's key opens the matching entry
    // although the list and the dialog use different record classes.
    f.keyProperty = QStringLiteral("psnLooksNo");
    f.bound = {QStringLiteral("looksTypeCd"), QStringLiteral("looksValue"), QStringLiteral("unitName"),
               QStringLiteral("empNo")};
    f.columns = {
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVPsnSingalementList", "empName")).wide(120),
        YVQColumnSpec("looksTypeName", QT_TRANSLATE_NOOP("YVPsnSingalementList", "looksTypeName")).wide(120),
        YVQColumnSpec("looksValue", QT_TRANSLATE_NOOP("YVPsnSingalementList", "looksValue")).wide(80),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPsnSingalementList", "unitName")).wide(100)};
    f.listGet = {QStringLiteral("YVPsnSingalementList_GetSingalement"), QStringLiteral("psnLooksInfoList")};
    f.listDelete = {QStringLiteral("YVPsnSingalementList_DelSingalementInfo")};
    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVPsnSingalementList", "Please select a piece of singalement info to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVPsnSingalementList", "Please select a piece of singalement info to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVPsnSingalementList", "Are you sure to delete this pice of singalement info ?");
    f.deleted = QT_TRANSLATE_NOOP("YVPsnSingalementList", "A pice of singalement info delete successfully.");
    // A new record goes to the employee chosen above the tabs.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        // A context without "empNo" gives an empty string here. The owner serves as the dialog's
        // parent widget too.
        return new YVPsnSingalementAdd(owner, owner, mode, key, context.value(QStringLiteral("empNo")));
    };
    return f;
}

YVPsnSingalementList::YVPsnSingalementList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("looks"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("psnSingalementList"));
    // No employee is chosen yet when the pane is made, and a new entry needs one, so the toolbar
    // starts disabled.
    getToolbar()->setEnabled(false);
}

// Describes the dialog's requests, texts, inputs and checks. The type is kept by its code and
// shown by its name. The value's pattern takes one to ten digits, optionally followed by a point
// and one to five more: "172" and "72.5" match, while "72.", ".5" and "-3" do not.
YVQRecordFamily YVPsnSingalementAdd::dialogFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::dialog("YVPsnSingalementAdd");
    f.record = [] {
        return new PsnLooks;
    };
    f.keyProperty = QStringLiteral("psnLooksNo");
    f.dialogGet = {QStringLiteral("YVPsnSingalementAdd_GetSingalementInfo"), QStringLiteral("psnLooksList")};
    // The server's names for the looks' add and edit.
    f.dialogAdd = {QStringLiteral("YVPsnSingalementAdd_AddFamily"), QStringLiteral("psnLooks")};
    f.dialogEdit = {QStringLiteral("YVPsnSingalementAdd_EditFamily")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "Add Singalement.");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "Edit Singalement.");
    f.added =
        QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "A piece of Singalement info has been added successfully.");
    f.edited =
        QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "A piece of Singalement info has been edited successfully.");
    f.inputs = {
        YVQFieldSpec::combo(QStringLiteral("looksTypeCd"),
                            QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "SingalementType"))
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "Please select Singalement Type."))
            .choices(
                YVQLookupSpec({kTypes, QStringLiteral("psnLooksTypeInfoList")})
                    .of<PsnLooksTypeInfo>(QStringLiteral("looksTypeCd"), QStringLiteral("looksTypeName"))),
        YVQFieldSpec::line(QStringLiteral("looksValue"),
                           QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "Singalement"))
            .at(0, 2)
            .required()
            .matching(QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$"))
            .tip(QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "Please input Singalement.   ")),
        // The unit of the chosen type, shown beside the value.
        YVQFieldSpec::line(QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "Unit"))
            .at(0, 4)
            .readOnly()
            .shownOnly()};
    // Listed in the order of the inputs, the type before the value; each check has a short text
    // and a longer one.
    f.checks = {
        YVQCheckSpec::notEmpty(QStringLiteral("looksTypeCd"),
                               QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "Please select a SingalementType."))
            .detailed(QT_TRANSLATE_NOOP("YVPsnSingalementAdd",
                                        "Please select a SingalementType.SingalementType can not be null.")),
        YVQCheckSpec::notEmpty(QStringLiteral("looksValue"),
                               QT_TRANSLATE_NOOP("YVPsnSingalementAdd", "Please input Singalement."))
            .detailed(QT_TRANSLATE_NOOP("YVPsnSingalementAdd",
                                        "Please input Singalement.Singalement can not be null."))};
    f.resetFocus = QStringLiteral("looksTypeCd");
    f.dialogSize = QSize(520, 100);
    return f;
}

YVPsnSingalementAdd::YVPsnSingalementAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                         const QString &empNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, dialogFamily(),
                      YVPsnTabFamily::employeeContext(empNo))
{
    setObjectName(QStringLiteral("psnSingalementAdd"));
    // The base's save signal is passed straight on, arguments unchanged, under the name this
    // dialog declares.
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVPsnSingalementAdd::SingalementUpdateSignal);
    // The type input exists by now, as the base constructor has run. Should it not be a combo box,
    // no connection is made and the unit is refreshed by exchangeData alone.
    if (auto *types = qobject_cast<QComboBox *>(input(QStringLiteral("looksTypeCd"))))
        connect(types, &QComboBox::currentIndexChanged, this, &YVPsnSingalementAdd::showUnit);
}

// Runs in both directions: from the inputs to the record when toRecord is true, and back when it
// is false. The base goes first because showUnit reads the type from the input, which must already
// hold the record's value. Calling showUnit here also covers a record whose type leaves the combo
// box on the same index, where no change signal comes.
void YVPsnSingalementAdd::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    // The stored entry names no unit: its type's is shown.
    if (!toRecord)
        showUnit();
}

// Looks the chosen type's code up in the answer that filled the combo box, so no further request
// is made. If the answer holds an entry with "looksTypeCd" "A" and "unitName" "cm", choosing "A"
// puts "cm" into the unit field. With no type chosen the field stays as it is.
void YVPsnSingalementAdd::showUnit()
{
    const QString type = YVQFieldBinding::value(input(QStringLiteral("looksTypeCd")));
    if (type.isEmpty())
        return;
    // Stays empty when no entry matches or the answer holds no list, so the unit of the type
    // chosen before is cleared and not left beside the new one.
    QString unit;
    for (const QVariant &entry : lookupAnswer(kTypes).toList()) {
        const QVariantMap values = entry.toMap();
        // The first entry with the code wins; later ones with the same code are not looked at.
        if (values.value(QStringLiteral("looksTypeCd")).toString() == type) {
            unit = values.value(QStringLiteral("unitName")).toString();
            break;
        }
    }
    YVQFieldBinding::setValue(input(QStringLiteral("unitName")), unit);
}

namespace {

// The list and the dialog are joined separately, each by the address of its own family function.
// Both objects are built during static initialisation, before any pane or dialog of these classes
// is needed.
const YVQFamilyJoin<YVPsnSingalementList> joinLooksList(&YVPsnSingalementList::listFamily);
const YVQFamilyJoin<YVPsnSingalementAdd> joinLooksAdd(&YVPsnSingalementAdd::dialogFamily);

} // namespace
