// Inputs of the kit's forms: the department field is an input like the others (its value is the
// number behind the name it shows), a date-time input reads the server's form and sends the form it
// shows, and an input shown only is never sent by a save.
#include "YVQClock.h"
#include "YVQDateTimeEdit.h"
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
// A form whose input is a date-time edit of its own (a custom input) in the voyage forms' format.
class DateTimeDialog : public YVQRecordDialog
{
public:
    explicit DateTimeDialog(const YVQRecordFamily &family)
        : YVQRecordDialog(nullptr, nullptr, AddMode, QString(), family, Deferred)
    {
        setUp();
    }
    QMap<QString, QString> sent()
    {
        exchangeData(true);
        return saveParams();
    }

protected:
    QWidget *createInput(const YVQFieldSpec &) override
    {
        auto *edit = new YVQDateTimeEdit(this);
        edit->setDisplayFormat(QStringLiteral("yyyy-M-d H:mm:ss"));
        YVQFieldBinding::clear(edit);
        return edit;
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

    void dateTimeValue_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        // The server's full form, its date alone, the shown form, and what no date-time is.
        QTest::newRow("server") << "2010-05-07 08:05:00" << "2010-5-7 8:05:00";
        QTest::newRow("iso T") << "2010-05-07T18:30:15" << "2010-5-7 18:30:15";
        QTest::newRow("date only") << "2010-05-07" << "2010-5-7 0:00:00";
        QTest::newRow("shown") << "2010-5-7 8:05:00" << "2010-5-7 8:05:00";
        QTest::newRow("empty") << "" << "2026-12-14 0:00:00";
        QTest::newRow("unreadable") << "next week" << "2026-12-14 0:00:00";
    }

    void dateTimeValue()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        YVQClock::setNow(QDateTime(QDate(2026, 12, 14), QTime(15, 40)));
        YVQDateTimeEdit edit;
        edit.setDisplayFormat(QStringLiteral("yyyy-M-d H:mm:ss"));
        edit.setDateTime(QDateTime(QDate(2000, 1, 1), QTime(1, 2, 3)));
        YVQFieldBinding::setValue(&edit, written);
        QCOMPARE(YVQFieldBinding::value(&edit), read);
        YVQClock::setNow(QDateTime());
    }

    void dateTimeInputSendsWhatItShows()
    {
        YVQClock::setNow(QDateTime(QDate(2026, 12, 14), QTime(15, 40)));
        YVQRecordFamily family;
        family.record = [] {
            return new KitPart;
        };
        family.keyProperty = QStringLiteral("partNo");
        family.inputs = {YVQFieldSpec::custom("dueDate", "Due").at(0, 0)};
        DateTimeDialog dialog(family);
        auto *edit = qobject_cast<YVQDateTimeEdit *>(dialog.input(QStringLiteral("dueDate")));
        QVERIFY(edit);
        // A new record starts at today 0:00:00 (its empty value), sent as shown.
        QCOMPARE(dialog.sent().value(QStringLiteral("TDto.dueDate")), QStringLiteral("2026-12-14 0:00:00"));
        edit->setDateTime(QDateTime(QDate(2010, 5, 7), QTime(8, 5)));
        QCOMPARE(dialog.sent().value(QStringLiteral("TDto.dueDate")), QStringLiteral("2010-5-7 8:05:00"));
        YVQClock::setNow(QDateTime());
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
