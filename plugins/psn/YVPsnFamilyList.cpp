/*
 * Describes the family members of one employee twice, as a list with columns and requests and as
 * an add or edit dialog with inputs and checks, and builds both widgets from these descriptions.
 * The list is bound to "empNo" and hands that number to the dialog it opens; the dialog keeps it
 * as context, from which an edit sends it along. Both descriptions use "memberNo" as the key, so
 * the key of a chosen row finds the same member in the dialog.
 */
#include "YVPsnFamilyList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnTabFamily.h"

#include "YVQClock.h"
#include "YVQListToolBar.h"

#include "CmnDict.h"
#include "PsnKinship.h"
#include "PsnPolicitalStatus.h"
#include "PsnPsnFamily.h"
#include "PsnPsnFamilyInfo.h"

// Starts from the description shared by the employee tabs and sets what is particular to family
// members. It has to be static: the constructor calls it before the pane's base exists, and the
// join at the end takes its address.
YVQRecordFamily YVPsnFamilyList::listFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::list(QStringLiteral("FAMILYLIST"), "YVPsnFamilyList");
    // Each call makes a new object without a parent, so the caller has to take ownership of it.
    f.record = [] {
        return new PsnPsnFamilyInfo;
    };
    f.keyProperty = QStringLiteral("memberNo");
    // The dialog factory below reads "empNo" from the context, and the employee window links its
    // list to this pane by the same name, so a new name has to go into all of these places.
    f.bound = {QStringLiteral("empNo")};
    // The columns show names such as "kinshipName", while the dialog edits the codes behind them,
    // such as "kinshipCd". QT_TRANSLATE_NOOP only marks a heading and leaves it untranslated, so
    // the translation has to be looked up later under the same "YVPsnFamilyList" context.
    f.columns = {
        YVQColumnSpec("memberName", QT_TRANSLATE_NOOP("YVPsnFamilyList", "memberName")).wide(80),
        YVQColumnSpec("kinshipName", QT_TRANSLATE_NOOP("YVPsnFamilyList", "kinshipName")).wide(80),
        YVQColumnSpec("sexName", QT_TRANSLATE_NOOP("YVPsnFamilyList", "sexName")).wide(80),
        YVQColumnSpec("policitalStatusName", QT_TRANSLATE_NOOP("YVPsnFamilyList", "policitalStatusName"))
            .wide(100),
        YVQColumnSpec("workOrg", QT_TRANSLATE_NOOP("YVPsnFamilyList", "workOrg")).wide(120),
        YVQColumnSpec("duties", QT_TRANSLATE_NOOP("YVPsnFamilyList", "duties")).wide(120),
        YVQColumnSpec("memberId", QT_TRANSLATE_NOOP("YVPsnFamilyList", "memberId")).wide(150),
        YVQColumnSpec("birthday", QT_TRANSLATE_NOOP("YVPsnFamilyList", "birthday")).wide(120),
        YVQColumnSpec("memberTel", QT_TRANSLATE_NOOP("YVPsnFamilyList", "memberTel")).wide(120)};
    f.listGet = {QStringLiteral("YVPsnFamilyList_GetFamilyList"), QStringLiteral("psnPsnFamilyInfoList")};
    f.listDelete = {QStringLiteral("YVPsnFamilyList_DelFamilyListInfo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPsnFamilyList", "Please select a piece of member info to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVPsnFamilyList", "Please select a piece of member info to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVPsnFamilyList", "Are you sure to delete this pice of member info ?");
    f.deleted = QT_TRANSLATE_NOOP("YVPsnFamilyList", "A pice of member info delete successfully.");
    // A new record goes to the employee chosen above the tabs.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        // Without "empNo" in the context, value() gives an empty string and the dialog is built
        // without an employee. The owner also serves as the dialog's parent.
        return new YVPsnFamilyAdd(owner, owner, mode, key, context.value(QStringLiteral("empNo")));
    };
    return f;
}

YVPsnFamilyList::YVPsnFamilyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("family"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("psnFamilyList"));
    // No employee is known yet while the pane is being built, so an add would have nobody to go
    // to.
    getToolbar()->setEnabled(false);
}

YVQRecordFamily YVPsnFamilyAdd::dialogFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::dialog("YVPsnFamilyAdd");
    f.record = [] {
        return new PsnPsnFamily;
    };
    f.keyProperty = QStringLiteral("memberNo");
    f.dialogGet = {QStringLiteral("YVPsnFamilyAdd_GetFamilyInfo"), QStringLiteral("psnPsnFamilyList")};
    f.dialogAdd = {QStringLiteral("YVPsnFamilyAdd_AddFamily"), QStringLiteral("psnPsnFamily")};
    f.dialogEdit = {QStringLiteral("YVPsnFamilyAdd_EditFamily")};
    // The edit names the employee as well.
    f.editParams = {{QStringLiteral("empNo"), YVQValueSpec::context(QStringLiteral("empNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Add Family Member.");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Edit Family Member.");
    f.added =
        QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "A piece of family member info has been added successfully.");
    f.edited =
        QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "A piece of family member info has been edited successfully.");
    using YVPsnTabFamily::line;
    // The inputs stand in two halves, at columns 0 and 2 of rows 0 to 4, and the memo has row 5 to
    // itself. The place at (4, 2) beside the phone is free; a further input needs that or a new
    // row. Each combo takes a code and a name from its lookup, in that order, and the code is what
    // the input's own property, such as "kinshipCd", stands for.
    f.inputs = {
        line("memberName", QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "MemberName"),
             QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please input Family Member Name 100."))
            .at(0, 0)
            .required(),
        YVQFieldSpec::combo(QStringLiteral("kinshipCd"), QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Relation"))
            .at(0, 2)
            .tip(QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please select Family Member Relation."))
            .choices(YVQLookupSpec({QStringLiteral("YVPsnFamilyAdd_GetFamilyRelation"),
                                    QStringLiteral("psnKinshipList")})
                         .of<PsnKinship>(QStringLiteral("kinshipCd"), QStringLiteral("kinshipName"))
                         .choosing(QStringLiteral("100001"))),
        YVQFieldSpec::combo(QStringLiteral("sex"), QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "MemberSex"))
            .at(1, 0)
            .tip(QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please Select Family Member Sex."))
            .choices(
                YVQLookupSpec({QStringLiteral("YVPsnFamilyAdd_GetFamilySex"), QStringLiteral("cmnDictList")})
                    .with(QStringLiteral("dictIdAlk"), YVQValueSpec::fixed(QStringLiteral("01")))
                    .of<CmnDict>(QStringLiteral("dictId"), QStringLiteral("dictName"))
                    .choosing(QStringLiteral("010001"))),
        YVQFieldSpec::combo(QStringLiteral("policitalStatusCd"),
                            QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "PolicitalStatus"))
            .at(1, 2)
            .tip(QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please Select Family Member Policital Status."))
            .choices(YVQLookupSpec({QStringLiteral("YVPsnFamilyAdd_GetPolicitalStatus"),
                                    QStringLiteral("psnPolicitalStatusList")})
                         .of<PsnPolicitalStatus>(QStringLiteral("policitalStatusCd"),
                                                 QStringLiteral("policitalStatusName"))
                         .choosing(QStringLiteral("100001"))),
        // Starts at today, which is refused: a member is saved with a birthday before today.
        YVQFieldSpec::date(QStringLiteral("birthday"), QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "FamilyBorn"))
            .at(2, 0)
            .tip(QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please Select Family Member Born Date."))
            .defaultsTo(YVQValueSpec::today()),
        line("memberId", QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "FamilyID"),
             QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please input Family Member ID. 100"))
            .at(2, 2),
        line("workOrg", QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "WorkPlace"),
             QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please input Family Member Work Place.100"))
            .at(3, 0),
        line("duties", QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Post"),
             QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please input Family Member Post.100"))
            .at(3, 2),
        line("memberTel", QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Phone"),
             QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please input Family Member Phone.100"))
            .at(4, 0),
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Memo"))
            .at(5, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please Input Memo."))};
    f.checks = {YVQCheckSpec::notEmpty(QStringLiteral("memberName"),
                                       QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please Input MemberName ."))
                    .detailed(QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "MemberName can not be null."))
                    .asTyped(),
                YVQCheckSpec::custom(QStringLiteral("birthday"),
                                     QT_TRANSLATE_NOOP("YVPsnFamilyAdd", "Please input the Right Date."),
                                     [](QWidget *dialog) {
                                         const QDate born = YVPsnTabFamily::dateOf(dialog, "birthday");
                                         // Both halves are needed: an invalid QDate compares as
                                         // earlier than a valid one, so an empty date would pass
                                         // the comparison alone. If today is the 10th, the 9th
                                         // passes and the 10th is refused, which makes the user
                                         // change the default before saving.
                                         return born.isValid() && born < YVQClock::today();
                                     })
                    .detailed(QT_TRANSLATE_NOOP("YVPsnFamilyAdd",
                                                "The FamilyBorn can't be more than today's Date."))};
    f.resetFocus = QStringLiteral("memberName");
    f.dialogSize = QSize(520, 260);
    return f;
}

// The employee's number travels as context and not as the key: the key is the member's "memberNo",
// while "empNo" is looked up in the context by the edit parameters above.
YVPsnFamilyAdd::YVPsnFamilyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                               const QString &empNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, dialogFamily(),
                      YVPsnTabFamily::employeeContext(empNo))
{
    setObjectName(QStringLiteral("psnFamilyAdd"));
    relaySaves(&YVPsnFamilyAdd::familyUpdateSignal);
}

namespace {

// Nothing refers to these two objects by name; they work through being constructed during static
// initialisation. They are given the functions and not finished descriptions, so a description can
// be built when it is wanted.
const YVQFamilyJoin<YVPsnFamilyList> joinFamilyList(&YVPsnFamilyList::listFamily);
const YVQFamilyJoin<YVPsnFamilyAdd> joinFamilyAdd(&YVPsnFamilyAdd::dialogFamily);

} // namespace
