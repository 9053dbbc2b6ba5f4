// Inputs of the kit's forms: the department field is an input like the others (its value is the
// number behind the name it shows), and an input shown only is never sent by a save.
#include "YVQDeptSelect.h"
#include "YVQFieldBinding.h"
#include "YVQRecordDialog.h"

#include "sample/KitRecords.h"

#include <QtTest>

namespace {
class ShownOnlyDialog : public YVQRecordDialog
{
public:
    explicit ShownOnlyDialog(const YVQRecordFamily &family)
        : YVQRecordDialog(nullptr, nullptr, AddMode, QString(), family)
    {}
    QMap<QString, QString> sent()
    {
        exchangeData(true);
        return saveParams();
    }
};
} // namespace

class TstKitInputs : public QObject
{
    Q_OBJECT
private slots:
    void departmentFieldValue()
    {
        YVQDeptSelect dept(nullptr);
        QCOMPARE(YVQFieldBinding::value(&dept), QString());
        dept.setDept(QStringLiteral("110"), QStringLiteral("Marine Engineering"));
        QCOMPARE(YVQFieldBinding::value(&dept), QStringLiteral("110"));
        // A number written keeps it; the name is looked up (nothing answers without a window).
        YVQFieldBinding::setValue(&dept, QStringLiteral("200"));
        QCOMPARE(dept.getDeptNo(), QStringLiteral("200"));
        QCOMPARE(dept.getDeptName(), QString());
        QVERIFY(!YVQFieldBinding::isModified(&dept));
        YVQFieldBinding::clear(&dept);
        QCOMPARE(YVQFieldBinding::value(&dept), QString());
        QVERIFY(!YVQFieldBinding::isReadOnly(&dept));
    }

    void shownOnlyInputIsNotSent()
    {
        YVQRecordFamily family;
        family.record = [] {
            return new KitPart;
        };
        family.keyProperty = QStringLiteral("partNo");
        family.inputs = {YVQFieldSpec::line("partName", "Name").at(0, 0),
                         YVQFieldSpec::line("groupName", "Group").at(1, 0).readOnly().shownOnly()};
        ShownOnlyDialog dialog(family);
        YVQFieldBinding::setValue(dialog.input(QStringLiteral("partName")), QStringLiteral("Valve"));
        YVQFieldBinding::setValue(dialog.input(QStringLiteral("groupName")), QStringLiteral("Valves"));
        const QMap<QString, QString> sent = dialog.sent();
        QCOMPARE(sent.value(QStringLiteral("TDto.partName")), QStringLiteral("Valve"));
        QVERIFY(!sent.contains(QStringLiteral("TDto.groupName")));
    }
};

QTEST_MAIN(TstKitInputs)
#include "tst_kitinputs.moc"
