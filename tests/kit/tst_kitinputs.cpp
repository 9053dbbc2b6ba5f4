// Inputs of the kit's forms: the department field is an input like the others (its value is the
// number behind the name it shows), the date-time, department and money kinds, numbers as panes
// show and send them, an empty date's calendar, an input shown only is never sent by a save, and an
// input of a kind the kit does not have; a combo of units kept to the kind of the unit chosen.
#include "YVQClock.h"
#include "YVQComboBox.h"
#include "YVQComboInput.h"
#include "YVQDateEdit.h"
#include "YVQDeptSelect.h"
#include "YVQFieldBinding.h"
#include "YVQInput.h"
#include "YVQInputForm.h"
#include "YVQMoneyEdit.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"
#include "YVQUnitChoices.h"
#include "YVQWidgetClock.h"
#include <QScopeGuard>

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"

#include <YVQDtoModel.h>

#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "sample/KitRecords.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cstdlib>

namespace {
// A dialog whose save parameters a test reads without a server.
class Form : public YVQRecordDialog
{
public:
    explicit Form(const YVQRecordFamily &family, int mode = AddMode,
                  const QMap<QString, QString> &context = {})
        : YVQRecordDialog(staticMetaObject, nullptr, nullptr, mode, QString(), family, context)
    {}
    // What a save sends: the inputs into the record, then the parameters.
    QMap<QString, QString> sent()
    {
        exchangeData(true);
        return saveParams();
    }
    // What a save sends of the record as it stands (as loaded, not retyped).
    QMap<QString, QString> sentOfRecord() const { return saveParams(); }
    // Offers the units of an answer in the combo input of the property, as a lookup of the class's own.
    bool offerUnits(const QString &property, const QVariantList &units)
    {
        YVQReply reply;
        reply.setBodyData(units);
        KitUnit prototype;
        return fillLookupCombo(property, &reply, &prototype, QStringLiteral("unitCd"),
                               QStringLiteral("unitName"));
    }
    // Shows a record as a load does.
    void load(const YVQDtoObject *loaded)
    {
        for (const QString &property : properties())
            record()->setProperty(property.toLatin1().constData(), loaded->property(property.toLatin1().constData()));
        exchangeData(false);
    }
};

class Detail : public YVQRecordDetailPane
{
public:
    explicit Detail(const YVQRecordFamily &family)
        : YVQRecordDetailPane(staticMetaObject, nullptr, nullptr, family)
    {}
    using YVQRecordDetailPane::fillFields;
};

YVQRecordFamily costFamily()
{
    YVQRecordFamily family;
    family.record = [] {
        return new KitCost;
    };
    family.keyProperty = QStringLiteral("costNo");
    return family;
}

// A new cost's form of one input, the time spent, made as the field declares, and that input as the
// widget of its kind (null when the kind makes another).
template <class Input>
struct SpentAtForm
{
    explicit SpentAtForm(const YVQFieldSpec &field)
        : form(withInput(field))
        , input(qobject_cast<Input *>(form.input(QStringLiteral("spentAt"))))
    {}
    static YVQRecordFamily withInput(YVQFieldSpec field)
    {
        YVQRecordFamily family = costFamily();
        family.inputs = {field.at(0, 0)};
        return family;
    }
    Form form;
    Input *const input;
};

// A kind the kit does not have, declared by its own class: a count of stars in a spin box.
class StarsInput : public YVQInput
{
public:
    using YVQInput::YVQInput;
    QString value() const override { return QString::number(stars()->value()); }
    void setValue(const QString &value) override { stars()->setValue(value.toInt()); }

protected:
    QWidget *make(YVQInputForm &form) override
    {
        auto *box = new QSpinBox(form.formWidget());
        box->setRange(0, 5);
        return box;
    }

private:
    QSpinBox *stars() const { return static_cast<QSpinBox *>(widget()); }
};
} // namespace

class TstKitInputs : public QObject
{
    Q_OBJECT
private slots:
    // The clock shows the server's instant, from the time it gave at log-in on by this computer's
    // clock, in the server's zone: either side of a date line, at a leap day and a year's end, across
    // both daylight-saving changes of New York on either side, and while this computer's own zone
    // (New York here) skips the hour the server's clock shows. The time is a valid one each time,
    // and the default document number carries it.
    void clockShowsTheServersTime_data()
    {
        QTest::addColumn<QDateTime>("own");  // this computer's clock at log-in
        QTest::addColumn<QString>("server"); // what the server gave: its time and its zone
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("shown"); // what the clock shows then, with its offset in hours
        QTest::addColumn<int>("laterSecs"); // this computer's clock goes on so many seconds
        QTest::addColumn<QString>("later"); // what the clock shows then
        const QTimeZone newYork("America/New_York");
        const auto at = [](const char *iso) {
            return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
        };
        QTest::newRow("server at UTC+8, a day ahead")
            << at("2027-02-28T20:00:00-05:00") << "2027-03-01T09:00:00.000+08:00"
            << "Asia/Shanghai" << true << "2027-03-01 09:00:00 +8" << 3600 << "2027-03-01 10:00:00 +8";
        QTest::newRow("server at UTC-5, on the leap day still")
            << at("2028-03-01T00:30:00+08:00") << "2028-02-29T11:30:00-05:00"
            << "America/New_York" << true << "2028-02-29 11:30:00 -5" << 60 << "2028-02-29 11:31:00 -5";
        QTest::newRow("server in UTC, the old year still, no zone named")
            << at("2027-01-01T00:00:10+01:00") << "2026-12-31T23:00:10Z"
            << "" << true << "2026-12-31 23:00:10 +0" << 3600 << "2027-01-01 00:00:10 +0";
        QTest::newRow("server's clock slow by two minutes")
            << at("2027-01-01T00:01:00+00:00") << "2026-12-31T23:59:00+00:00"
            << "Europe/London" << true << "2026-12-31 23:59:00 +0" << 60 << "2027-01-01 00:00:00 +0";
        QTest::newRow("seconds apart: the same clock")
            << at("2027-01-31T23:59:58+00:00") << "2027-01-31T23:59:55+00:00"
            << "UTC" << true << "2027-01-31 23:59:58 +0" << 2 << "2027-02-01 00:00:00 +0";
        QTest::newRow("server in New York, across its spring change")
            << at("2026-03-08T06:30:00Z") << "2026-03-08T01:30:00.000-05:00"
            << "America/New_York" << true << "2026-03-08 01:30:00 -5" << 3600 << "2026-03-08 03:30:00 -4";
        QTest::newRow("server in New York, across its autumn change")
            << at("2026-11-01T05:30:00Z") << "2026-11-01T01:30:00.000-04:00"
            << "America/New_York" << true << "2026-11-01 01:30:00 -4" << 3600 << "2026-11-01 01:30:00 -5";
        QTest::newRow("client in New York across its spring change, server at UTC+8")
            << QDateTime(QDate(2026, 3, 7), QTime(23, 30), newYork) << "2026-03-08T12:30:00.000+08:00"
            << "Asia/Shanghai" << true << "2026-03-08 12:30:00 +8" << 3 * 3600 << "2026-03-08 15:30:00 +8";
        QTest::newRow("client in New York across its autumn change, server at UTC+8")
            << QDateTime(QDate(2026, 11, 1), QTime(0, 30), newYork) << "2026-11-01T12:30:00.000+08:00"
            << "Asia/Shanghai" << true << "2026-11-01 12:30:00 +8" << 2 * 3600 << "2026-11-01 14:30:00 +8";
        QTest::newRow("server's hour is one New York skips")
            << QDateTime(QDate(2026, 3, 8), QTime(1, 30), newYork) << "2026-03-08T02:30:00.000Z"
            << "UTC" << true << "2026-03-08 02:30:00 +0" << 1800 << "2026-03-08 03:00:00 +0";
        QTest::newRow("a zone whose offset is not the one given: the offset stands")
            << at("2026-07-01T00:00:00-04:00") << "2026-07-01T12:00:00.000+08:00"
            << "America/New_York" << true << "2026-07-01 12:00:00 +8" << 3600 << "2026-07-01 13:00:00 +8";
        QTest::newRow("a time that says no offset: this computer's clock")
            << at("2027-02-28T20:00:00-05:00") << "2027-03-01T09:00:00"
            << "Asia/Shanghai" << false << "2027-02-28 20:00:00 -5" << 3600 << "2027-02-28 21:00:00 -5";
    }
    void clockShowsTheServersTime()
    {
        QFETCH(QDateTime, own);
        QFETCH(QString, server);
        QFETCH(QString, zone);
        QFETCH(bool, taken);
        QFETCH(QString, shown);
        QFETCH(int, laterSecs);
        QFETCH(QString, later);
        // This computer stands in New York.
        const QByteArray zoneBefore = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        const auto back = qScopeGuard([&] {
            if (zoneBefore.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", zoneBefore);
            // A server showing this computer's time in its zone: the clock is this computer's again.
            YVQClock::setNow(QDateTime());
            QVERIFY(YVQClock::setServerTime(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs),
                                            QString::fromUtf8(QTimeZone::systemTimeZoneId())));
        });
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("America/New_York"));
        // Before this log-in: a server in New York showing this computer's time.
        YVQClock::setNow(own);
        QVERIFY(YVQClock::setServerTime(own.toOffsetFromUtc(own.offsetFromUtc()).toString(Qt::ISODate),
                                        QStringLiteral("America/New_York")));
        const auto read = [] {
            const QDateTime now = YVQClock::now();
            return QStringLiteral("%1 %2%3")
                .arg(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     now.offsetFromUtc() < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                .arg(std::abs(now.offsetFromUtc()) / 3600);
        };
        QCOMPARE(YVQClock::setServerTime(server, zone), taken);
        QVERIFY(YVQClock::now().isValid());
        QCOMPARE(read(), shown);
        QCOMPARE(YVQClock::today().toString(Qt::ISODate), shown.left(10));
        YVQClock::setNow(own.addSecs(laterSecs));
        QVERIFY(YVQClock::now().isValid());
        QCOMPARE(read(), later);
        QString stamp = later.left(19);
        stamp.remove(QRegularExpression(QStringLiteral("[- :]")));
        QCOMPARE(YVQClock::documentNumber(QStringLiteral("WSC-")), QStringLiteral("WSC-") + stamp);
    }

    // A clock set to run from a time (the tests' demo day) goes on with the time that passes; a time
    // fixed stands over it and gives it back; the widgets' fill-in date is the clock's today.
    void clockRunsFromATime()
    {
        const auto back = qScopeGuard([] {
            YVQClock::setNow(QDateTime());
            YVQClock::runFrom(QDateTime());
        });
        YVQClock::runFrom(QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59, 800)));
        QCOMPARE(YVQClock::today(), QDate(2028, 2, 29));
        QTRY_COMPARE_WITH_TIMEOUT(YVQClock::today(), QDate(2028, 3, 1), YVTestWaitMs);
        YVQClock::setNow(QDateTime(QDate(2026, 12, 14), QTime(15, 40)));
        QCOMPARE(YVQClock::today(), QDate(2026, 12, 14));
        QCOMPARE(YVQWidgetClock::now(), YVQClock::now());

        // A blank date edit fills in the clock's today before the first digit typed.
        YVQDateEdit edit(nullptr);
        edit.setSpecialValueText(QStringLiteral(" "));
        edit.setDate(edit.minimumDate());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        QTest::keyClicks(&edit, QStringLiteral("2031"));
        QCOMPARE(edit.date(), QDate(2031, 12, 14));

        YVQClock::setNow(QDateTime());
        QCOMPARE(YVQClock::today(), QDate(2028, 3, 1));
    }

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
        YVQFieldBinding::clear(&dept);
        QCOMPARE(YVQFieldBinding::value(&dept), QString());
        QVERIFY(!YVQFieldBinding::isReadOnly(&dept));
    }

    void departmentKindShowsItsDefaultByName()
    {
        YVQRecordFamily family = costFamily();
        family.inputs = {YVQFieldSpec::department("deptNo", "Department")
                             .at(0, 0)
                             .defaultsTo(YVQValueSpec::context(QStringLiteral("deptNo")))
                             .namedBy(YVQValueSpec::context(QStringLiteral("deptName")))};
        Form form(family, YVQRecordDialog::AddMode,
                  {{QStringLiteral("deptNo"), QStringLiteral("110")},
                   {QStringLiteral("deptName"), QStringLiteral("Marine Engineering")}});
        auto *dept = qobject_cast<YVQDeptSelect *>(form.input(QStringLiteral("deptNo")));
        QVERIFY(dept);
        QCOMPARE(dept->getDeptName(), QStringLiteral("Marine Engineering"));
        QCOMPARE(form.sent().value(QStringLiteral("TDto.deptNo")), QStringLiteral("110"));
        // Another department chosen, then a reset: the default again, still by name.
        dept->setDept(QStringLiteral("200"), QStringLiteral("Deck"));
        form.resetInput();
        QCOMPARE(dept->getDeptNo(), QStringLiteral("110"));
        QCOMPARE(dept->getDeptName(), QStringLiteral("Marine Engineering"));
    }

    // The record's form is sent whatever the input shows: the server's times stay one form.
    void dateTimeKind_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        QTest::newRow("server") << "2010-05-07 08:05:00" << "2010-5-7 8:05:00" << "2010-05-07 08:05:00";
        QTest::newRow("iso T") << "2010-05-07T18:30:15" << "2010-5-7 18:30:15" << "2010-05-07 18:30:15";
        QTest::newRow("date only") << "2010-05-07" << "2010-5-7 0:00:00" << "2010-05-07 00:00:00";
        QTest::newRow("shown form") << "2010-5-7 8:05:00" << "2010-5-7 8:05:00" << "2010-05-07 08:05:00";
        QTest::newRow("empty") << "" << "2026-12-14 0:00:00" << "2026-12-14 00:00:00";
        QTest::newRow("unreadable") << "next week" << "2026-12-14 0:00:00" << "2026-12-14 00:00:00";
    }

    void dateTimeKind()
    {
        QFETCH(QString, written);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        YVQClock::setNow(QDateTime(QDate(2026, 12, 14), QTime(15, 40)));
        SpentAtForm<QDateTimeEdit> spent(
            YVQFieldSpec::dateTime("spentAt", "Spent").shownAs(QStringLiteral("yyyy-M-d H:mm:ss")));
        Form &form = spent.form;
        QDateTimeEdit *edit = spent.input;
        QVERIFY(edit);
        QVERIFY(edit->calendarPopup());
        // A new record starts at today 0:00:00.
        QCOMPARE(form.sent().value(QStringLiteral("TDto.spentAt")), QStringLiteral("2026-12-14 00:00:00"));
        edit->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(1, 2, 3)));
        YVQFieldBinding::setValue(edit, written);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(form.sent().value(QStringLiteral("TDto.spentAt")), sent);
        YVQClock::setNow(QDateTime());
    }

    // An empty date opens its calendar at today's month, in the language the log-in set.
    void emptyDateCalendarOpensAtToday()
    {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        YVQClock::setNow(QDateTime(QDate(2026, 12, 14), QTime(15, 40)));
        SpentAtForm<QDateEdit> spent(YVQFieldSpec::date("spentAt", "Spent"));
        spent.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spent.form));
        QDateEdit *date = spent.input;
        QVERIFY(date);
        QStyleOptionComboBox option;
        option.initFrom(date);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect arrow =
            date->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, date);
        QTest::mouseClick(date, Qt::LeftButton, {}, arrow.center());
        QCalendarWidget *calendar = date->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(calendar->yearShown(), 2026);
        QCOMPARE(calendar->monthShown(), 12);
        auto *month = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        QCOMPARE(month->text(), QLocale(QLocale::Chinese, QLocale::China).standaloneMonthName(12));
        // Today is the day framed.
        QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 14));
        // Looking chose nothing.
        QCOMPARE(YVQFieldBinding::value(date), QString());
        calendar->window()->hide();
        QCOMPARE(YVQFieldBinding::value(date), QString());
        QLocale::setDefault(QLocale::c());
        YVQClock::setNow(QDateTime());
    }

    // A date typed into each kind of the kit's date fields, from its start, is the date typed: with
    // or without separators, as the user's locale writes one, a year or a year and a month over the
    // date the field held (today's where it held none), a time after the date where the field has
    // one. Characters no date has are refused as they are typed; a text that is no date is refused
    // when the field is left, with a tip, and the field keeps what it held.
    void typedDate_data()
    {
        QTest::addColumn<QString>("kind"); // "date", "time" (yyyy-M-d H:mm), "seconds" (yyyy-M-d H:mm:ss)
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("start"); // empty: the field shows no date
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: none
        QTest::addColumn<bool>("refused");
        QTest::newRow("blank, with hyphens") << "date" << "en_US" << "" << "2026-03-20" << "2026-03-20" << false;
        QTest::newRow("blank, another month") << "date" << "en_US" << "" << "2026-01-15" << "2026-01-15" << false;
        QTest::newRow("blank, digits alone") << "date" << "en_US" << "" << "20260320" << "2026-03-20" << false;
        QTest::newRow("blank, slashes, no zeros") << "date" << "en_US" << "" << "2026/3/5" << "2026-03-05" << false;
        QTest::newRow("blank, dots") << "date" << "en_US" << "" << "2026.03.20" << "2026-03-20" << false;
        QTest::newRow("blank, as English writes it") << "date" << "en_US" << "" << "3/20/2026" << "2026-03-20" << false;
        QTest::newRow("blank, as Chinese writes it") << "date" << "zh_CN" << "" << "2026/3/20" << "2026-03-20" << false;
        QTest::newRow("blank, a year alone: today's day of it")
            << "date" << "en_US" << "" << "2031" << "2031-12-14" << false;
        QTest::newRow("blank, a letter refused as typed")
            << "date" << "en_US" << "" << "2026-0x3-20" << "2026-03-20" << false;
        QTest::newRow("blank, a character taken back") << "date" << "en_US" << "" << "2026-03-21\b0" << "2026-03-20"
                                                       << false;
        QTest::newRow("blank, no such month") << "date" << "en_US" << "" << "2026-13-05" << "" << true;
        QTest::newRow("blank, a digit too many") << "date" << "en_US" << "" << "202603201" << "" << true;
        QTest::newRow("showing a date, typed over") << "date" << "en_US" << "2020-01-02" << "2026-03-20"
                                                    << "2026-03-20" << false;
        QTest::newRow("showing a date, a year and a month")
            << "date" << "en_US" << "2020-01-31" << "2024-02" << "2024-02-29" << false;
        QTest::newRow("showing a date, no such day")
            << "date" << "en_US" << "2020-01-02" << "2026-02-30" << "2020-01-02" << true;
        QTest::newRow("date and time, both") << "time" << "en_US" << "2020-01-02 03:04:00" << "2026-03-20 14:05"
                                             << "2026-03-20 14:05:00" << false;
        QTest::newRow("date and time, the date alone keeps the time")
            << "time" << "en_US" << "2020-01-02 03:04:00" << "2026-03-20" << "2026-03-20 03:04:00" << false;
        QTest::newRow("date and time, an hour alone")
            << "time" << "en_US" << "2020-01-02 03:04:00" << "2026-03-20 7" << "2026-03-20 07:00:00" << false;
        QTest::newRow("date and time, as English writes the date")
            << "time" << "en_US" << "2020-01-02 03:04:00" << "3/20/2026 14:05" << "2026-03-20 14:05:00" << false;
        QTest::newRow("date and time, no such hour")
            << "time" << "en_US" << "2020-01-02 03:04:00" << "2026-03-20 25:00" << "2020-01-02 03:04:00" << true;
        QTest::newRow("date and time to the second") << "seconds" << "zh_CN" << "2020-01-02 03:04:05"
                                                     << "20260320 14:05:30" << "2026-03-20 14:05:30" << false;
    }

    void typedDate()
    {
        QFETCH(QString, kind);
        QFETCH(QString, locale);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(bool, refused);
        const bool scripted = YVQDialogSeam::isScripted();
        const auto back = qScopeGuard([scripted] {
            QLocale::setDefault(QLocale::c());
            YVQClock::setNow(QDateTime());
            YVQDialogSeam::setScripted(scripted);
        });
        YVQDialogSeam::setScripted(true);
        YVQClock::setNow(QDateTime(QDate(2026, 12, 14), QTime(15, 40)));
        // Widgets take the locale of their making.
        QLocale::setDefault(QLocale(locale));
        const YVQFieldSpec field =
            kind == QLatin1String("date")
                ? YVQFieldSpec::date("spentAt", "Spent")
                : YVQFieldSpec::dateTime("spentAt", "Spent")
                      .shownAs(kind == QLatin1String("time") ? QStringLiteral("yyyy-M-d H:mm")
                                                             : QStringLiteral("yyyy-M-d H:mm:ss"));
        SpentAtForm<QDateTimeEdit> spent(field);
        spent.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&spent.form));
        QDateTimeEdit *edit = spent.input;
        QVERIFY(edit);
        YVQFieldBinding::setValue(edit, start);
        const QString held = spent.form.sent().value(QStringLiteral("TDto.spentAt"));
        QCOMPARE(held, start);
        // Into the field from its start, as after Tab.
        edit->setFocus();
        edit->setSelectedSection(QDateTimeEdit::YearSection);
        for (const QChar c : typed) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString(c));
        }
        // Held as typed at once (a save by its shortcut reads it), what it held while no date reads.
        QCOMPARE(spent.form.sent().value(QStringLiteral("TDto.spentAt")), refused ? held : sent);
        YVQDialogSeam::reset();
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(spent.form.sent().value(QStringLiteral("TDto.spentAt")), refused ? held : sent);
        if (refused) {
            // Said where it was typed, which has the focus back for the date to be typed again.
            QTRY_COMPARE(YVQDialogSeam::shownCount(), 1);
            QVERIFY2(YVQDialogSeam::lastShown().text.contains(QLatin1Char('"') + typed + QLatin1Char('"')),
                     qPrintable(YVQDialogSeam::lastShown().text));
            QTRY_COMPARE(QApplication::focusWidget(), edit);
        } else {
            QCOMPARE(YVQDialogSeam::shownCount(), 0);
        }
        // The field shows what it holds, as it shows any.
        const QString shownNow = edit->text();
        YVQFieldBinding::setValue(edit, spent.form.sent().value(QStringLiteral("TDto.spentAt")));
        QCOMPARE(edit->text(), shownNow);
    }

    // A date or date-time typed where the user clicked: the section clicked is typed over (as after
    // Tab), the next ones follow as they fill; the whole text selected is typed over from its start.
    void typedWhereClicked_data()
    {
        QTest::addColumn<bool>("withTime");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("clickedAt"); // a place in the text; -1: all selected
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("the month of a date") << false << "2020-01-02" << 6 << "11"
                                             << "2020-11-02";
        QTest::newRow("a date from its year") << false << "2020-01-02" << 1 << "20270305"
                                              << "2027-03-05";
        QTest::newRow("a blank date") << false << "" << 0 << "20270305"
                                      << "2027-03-05";
        QTest::newRow("a date all selected") << false << "2020-01-02" << -1 << "20280406"
                                             << "2028-04-06";
        QTest::newRow("the hour of a time") << true << "2020-01-02 03:04:05" << 10 << "17"
                                            << "2020-01-02 17:04:05";
        QTest::newRow("a time from its day") << true << "2020-01-02 03:04:05" << 7 << "28"
                                             << "2020-01-28 03:04:05";
        QTest::newRow("a time all selected") << true << "2020-01-02 03:04:05" << -1 << "2029"
                                             << "2029-01-02 03:04:05";
    }

    void typedWhereClicked()
    {
        QFETCH(bool, withTime);
        QFETCH(QString, start);
        QFETCH(int, clickedAt);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        SpentAtForm<QDateTimeEdit> spent(
            withTime ? YVQFieldSpec::dateTime("spentAt", "Spent").shownAs(QStringLiteral("yyyy-M-d H:mm:ss"))
                     : YVQFieldSpec::date("spentAt", "Spent"));
        spent.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&spent.form));
        QDateTimeEdit *edit = spent.input;
        QVERIFY(edit);
        YVQFieldBinding::setValue(edit, start);
        auto *line = edit->findChild<QLineEdit *>();
        QVERIFY(line);
        if (clickedAt < 0) {
            edit->setFocus();
            line->selectAll();
        } else {
            // Where the user clicks: the first point whose cursor stands past that character.
            int x = 0;
            while (x < line->width() && line->cursorPositionAt(QPoint(x, line->height() / 2)) <= clickedAt)
                ++x;
            QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x - 1, line->height() / 2));
        }
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(spent.form.sent().value(QStringLiteral("TDto.spentAt")), sent);
    }

    void moneyKind()
    {
        YVQRecordFamily family = costFamily();
        family.inputs = {YVQFieldSpec::money("amount", "Amount")
                             .inCurrency(QStringLiteral("unitCd"))
                             .countNamed(QStringLiteral("amountWan"))
                             .at(0, 0),
                         YVQFieldSpec::combo("unitCd", "Currency").at(0, 2)};
        Form form(family);
        auto *amount = qobject_cast<QLineEdit *>(form.input(QStringLiteral("amount")));
        auto *count = form.findChild<QLineEdit *>(QStringLiteral("amountWan"));
        auto *unit = form.findChild<QLabel *>(QStringLiteral("amountCountUnit"));
        QVERIFY(amount && count && unit);
        // No amount, no count (an empty amount is not one of 0).
        QCOMPARE(count->text(), QString());
        QTest::keyClicks(amount, QStringLiteral("123456.78x"));
        QCOMPARE(amount->text(), QStringLiteral("123456.78"));
        QCOMPARE(count->text(), QStringLiteral("12.345678"));
        qobject_cast<QComboBox *>(form.input(QStringLiteral("unitCd")))->addItem(QStringLiteral("Yuan"));
        QCOMPARE(unit->text(), QStringLiteral("Wan Yuan"));
        {
            // In Chinese a currency the set knows is named with the unit, in one language.
            class Chinese : public QTranslator
            {
            public:
                bool isEmpty() const override { return false; }
                QString translate(const char *context, const char *source, const char *, int) const override
                {
                    if (qstrcmp(context, "YVQMoneyEdit") != 0)
                        return QString();
                    if (qstrcmp(source, "Wan %1") == 0)
                        return QStringLiteral("万%1");
                    return qstrcmp(source, "Yuan") == 0 ? QStringLiteral("元") : QString();
                }
            } chinese;
            QCoreApplication::installTranslator(&chinese);
            QCOMPARE(YVQMoneyEdit::countUnit(QStringLiteral("Yuan")), QStringLiteral("万元"));
            QCOMPARE(YVQMoneyEdit::countUnit(QStringLiteral("Rupee")), QStringLiteral("万Rupee"));
            QCoreApplication::removeTranslator(&chinese);
        }
        const QMap<QString, QString> sent = form.sent();
        QCOMPARE(sent.value(QStringLiteral("TDto.amount")), QStringLiteral("123456.78"));
        QVERIFY(!sent.contains(QStringLiteral("TDto.amountWan")));

        amount->clear();
        QCOMPARE(count->text(), QString());

        // Without a currency input, the currency named; the amount with its unit, the count only
        // shown.
        YVQRecordFamily named = costFamily();
        named.inputs = {YVQFieldSpec::money("amount", "Amount")
                            .currencyNamed(QStringLiteral("Yuan"))
                            .unit(QStringLiteral("Yuan"))
                            .countShownOnly()
                            .at(0, 0)};
        Form plain(named);
        plain.ensurePolished();
        auto *namedUnit = plain.findChild<QLabel *>(QStringLiteral("amountCountUnit"));
        auto *amountUnit = plain.findChild<QLabel *>(QStringLiteral("amountUnit"));
        auto *shownCount = plain.findChild<QLineEdit *>(QStringLiteral("amountCount"));
        QVERIFY(namedUnit && amountUnit && shownCount);
        QCOMPARE(namedUnit->text(), QStringLiteral("Wan Yuan"));
        QCOMPARE(amountUnit->text(), QStringLiteral("Yuan"));
        QVERIFY(shownCount->isReadOnly());
        QVERIFY(!count->isReadOnly());
        QTest::keyClicks(qobject_cast<QLineEdit *>(plain.input(QStringLiteral("amount"))),
                         QStringLiteral("25000"));
        QCOMPARE(shownCount->text(), QStringLiteral("2.5"));
        // The amount with its unit stands beside the count, in the cell the amount was given.
        QCOMPARE(amountUnit->parentWidget()->parentWidget(), shownCount->parentWidget());
    }

    // Numbers are never shown in Qt's shortest form ("3e+05"), and a save sends every digit.
    void numbersShownAndSent_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("twoDecimals");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("sent");
        QTest::newRow("one digit and zeros") << 300000.0 << "300000" << "300000.00" << "30" << "300000";
        QTest::newRow("whole") << 12500.0 << "12500" << "12500.00" << "1.25" << "12500";
        QTest::newRow("half") << 0.5 << "0.5" << "0.50" << "0.00005" << "0.5";
        QTest::newRow("binary sum") << 0.1 + 0.2 << "0.3" << "0.30" << "0.00003" << "0.30000000000000004";
        QTest::newRow("large") << 123456789012.25 << "123456789012.25" << "123456789012.25" << "12345678.901225"
                               << "123456789012.25";
        QTest::newRow("zero") << 0.0 << "0" << "0.00" << "0" << "0";
    }

    void numbersShownAndSent()
    {
        QFETCH(double, amount);
        QFETCH(QString, shown);
        QFETCH(QString, twoDecimals);
        QFETCH(QString, count);
        QFETCH(QString, sent);
        KitCost cost;
        cost.setProperty("costNo", QStringLiteral("C1"));
        cost.setProperty("amount", amount);

        // A list cell.
        KitCost prototype;
        prototype.setKeyProperty(QStringLiteral("costNo"));
        prototype.setShowProperties({QStringLiteral("costNo"), QStringLiteral("amount")});
        YVQDtoModel model(nullptr, &prototype);
        QVariant rows = QVariantList{
            QVariantMap{{QStringLiteral("costNo"), QStringLiteral("C1")}, {QStringLiteral("amount"), amount}}};
        QVERIFY(model.fillDataToList(&rows));
        QCOMPARE(model.index(0, 1).data().toString(), shown);

        // A detail: as it is, in the declared format, and counted in ten thousands.
        YVQRecordFamily family = costFamily();
        family.detailFields = {YVQFieldSpec::line("amount", "Amount").at(0, 0)};
        Detail plain(family);
        plain.fillFields(cost);
        QCOMPARE(plain.fieldText(QStringLiteral("amount")), shown);
        family.detailFields = {YVQFieldSpec::money("amount", "Amount").decimals(2).at(0, 0),
                               YVQFieldSpec::line("amountWan", "Count").countOf(QStringLiteral("amount")).at(0, 2)};
        Detail money(family);
        money.fillFields(cost);
        QCOMPARE(money.fieldText(QStringLiteral("amount")), twoDecimals);
        QCOMPARE(money.fieldText(QStringLiteral("amountWan")), count);

        // A form shows the record's number and sends it whole.
        YVQRecordFamily form = costFamily();
        form.inputs = {YVQFieldSpec::line("amount", "Amount").at(0, 0)};
        Form dialog(form, YVQRecordDialog::EditMode);
        dialog.load(&cost);
        QCOMPARE(YVQFieldBinding::value(dialog.input(QStringLiteral("amount"))), shown);
        QCOMPARE(dialog.sentOfRecord().value(QStringLiteral("amount")), sent);
    }

    // The Tab key walks the inputs in the declared order, a picker's "..." right after its input,
    // inputs left out after the listed ones; without a declaration, in the order of declaration.
    // A date holding no date yet lets the focus go on.
    void tabOrder_data()
    {
        QTest::addColumn<QStringList>("declared");
        QTest::addColumn<QStringList>("walked");
        QTest::newRow("order of declaration")
            << QStringList() << QStringList{"partName", "unitCd", "groupName", "pickGroup", "dueDate", "memo"};
        QTest::newRow("declared")
            << QStringList{"groupName", "partName", "memo"}
            << QStringList{"groupName", "pickGroup", "partName", "memo", "unitCd", "dueDate"};
    }
    void firstChoiceOnceTheChoicesArrive_data()
    {
        QTest::addColumn<bool>("againOnReset");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("afterReset");
        QTest::newRow("chosen again by a reset") << true << false << 0;
        QTest::newRow("emptied by a reset") << false << false << -1;
        QTest::newRow("kept by a reset") << false << true << 1;
    }
    // A combo that presets its first entry shows it once its choices are in, and the dialog takes
    // that as its starting value; a reset chooses it again, empties it or keeps the user's, as
    // declared.
    void firstChoiceOnceTheChoicesArrive()
    {
        QFETCH(bool, againOnReset);
        QFETCH(bool, kept);
        QFETCH(int, afterReset);
        YVQRecordFamily family = costFamily();
        YVQFieldSpec unit = YVQFieldSpec::combo("unitCd", "Unit").at(0, 0).firstChoice(againOnReset);
        if (kept)
            unit.keptOnReset();
        family.inputs = {unit};
        Form form(family);
        auto *combo = qobject_cast<QComboBox *>(form.input(QStringLiteral("unitCd")));
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), -1); // nothing to choose yet
        QVERIFY(form.offerUnits(QStringLiteral("unitCd"),
                                {QVariantMap{{"unitCd", "CNY"}, {"unitName", "Yuan"}},
                                 QVariantMap{{"unitCd", "USD"}, {"unitName", "Dollar"}}}));
        QCOMPARE(YVQFieldBinding::value(combo), QStringLiteral("CNY"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.getSaveOrNot());
        combo->setCurrentIndex(1);
        QVERIFY(form.getSaveOrNot());
        form.editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_RESET"))->trigger();
        QCOMPARE(combo->currentIndex(), afterReset);
        QVERIFY(!form.getSaveOrNot());
    }

    // What the form's own class sets after the kit built it (a value it works out) is no change:
    // closing the untouched dialog asks nothing; what the user changes still is one.
    void valuesTheFormSetsItselfAreNoChange()
    {
        struct Working : Form
        {
            explicit Working(const YVQRecordFamily &family)
                : Form(family)
            {
                YVQFieldBinding::setValue(input(QStringLiteral("costNo")), QStringLiteral("C-1"));
            }
        };
        YVQRecordFamily family = costFamily();
        family.inputs = {YVQFieldSpec::line("costNo", "Number").at(0, 0)};
        Working form(family);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.getSaveOrNot());
        QTest::keyClicks(form.input(QStringLiteral("costNo")), "2");
        QVERIFY(form.getSaveOrNot());
    }

    void tabOrder()
    {
        QFETCH(QStringList, declared);
        QFETCH(QStringList, walked);
        YVQRecordFamily family;
        family.record = [] {
            return new KitPart;
        };
        family.keyProperty = QStringLiteral("partNo");
        family.inputs = {
            YVQFieldSpec::line("partName", "Name").at(0, 0),
            YVQFieldSpec::combo("unitCd", "Unit").at(0, 2),
            YVQFieldSpec::picker("groupName", "Group", YVQFieldPicker::window(nullptr).button("pickGroup")).at(1, 0),
            YVQFieldSpec::date("dueDate", "Due").at(1, 2),
            YVQFieldSpec::memo("memo", "Memo").at(2, 0)};
        family.tabOrder = declared;
        Form dialog(family);
        QCOMPARE(YVTestPanes::tabWalk(&dialog, walked), walked);
    }

    // An input declared beside the one before it shares that input's cell, right of it, with no
    // caption of its own; both are sent and walked in order.
    void inputBesidePrevious()
    {
        YVQRecordFamily family;
        family.record = [] {
            return new KitPart;
        };
        family.keyProperty = QStringLiteral("partNo");
        family.inputs = {YVQFieldSpec::line("partName", "Name").at(0, 0),
                         YVQFieldSpec::combo("unitCd", "Unit").besidePrevious(),
                         YVQFieldSpec::line("groupName", "Group").at(0, 2),
                         YVQFieldSpec::memo("memo", "Memo").at(1, 0).span(3)};
        Form dialog(family);
        dialog.resize(600, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget *name = dialog.input(QStringLiteral("partName"));
        QWidget *unit = dialog.input(QStringLiteral("unitCd"));
        QWidget *group = dialog.input(QStringLiteral("groupName"));
        QWidget *memo = dialog.input(QStringLiteral("memo"));
        QVERIFY(name && unit && group && memo);
        QCOMPARE(unit->parentWidget(), name->parentWidget());
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            QVERIFY2(label->text() != QLatin1String("Unit"), "the unit has no caption");
        const auto rect = [&dialog](QWidget *w) { return QRect(w->mapTo(&dialog, QPoint()), w->size()); };
        // One row: the name, its unit right of it, then the next caption and input.
        QVERIFY(rect(unit).left() >= rect(name).right());
        QVERIFY(rect(group).left() > rect(unit).right());
        QVERIFY(rect(unit).top() < rect(name).bottom() && rect(name).top() < rect(unit).bottom());
        QVERIFY(rect(memo).top() > rect(name).bottom());
        // The memo spans under the pair and the group alike.
        QVERIFY(rect(memo).right() >= rect(group).right() - 1);
        auto *units = qobject_cast<QComboBox *>(unit);
        units->addItem(QStringLiteral("Piece"), QStringLiteral("PC"));
        YVQFieldBinding::setValue(name, QStringLiteral("Valve"));
        const QMap<QString, QString> sent = dialog.sent();
        QCOMPARE(sent.value(QStringLiteral("TDto.partName")), QStringLiteral("Valve"));
        QVERIFY(sent.contains(QStringLiteral("TDto.unitCd")));
        const QStringList walked{"partName", "unitCd", "groupName", "memo"};
        QCOMPARE(YVTestPanes::tabWalk(&dialog, walked), walked);
    }

    // A choice box's choices arrive once the form is on show: the box then asks for room for the
    // longest, so that none is shown cut where the layout gives it what it asks for (a unit beside
    // its value, say).
    void choicesArrivingLateShowWhole()
    {
        YVQRecordFamily family = costFamily();
        family.inputs = {YVQFieldSpec::line("costNo", "Number").at(0, 0),
                         YVQFieldSpec::combo("unitCd", "Unit").besidePrevious()};
        Form form(family);
        form.input(QStringLiteral("unitCd"))->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.offerUnits(QStringLiteral("unitCd"),
                                {QVariantMap{{"unitCd", "PC"}, {"unitName", "Piece"}},
                                 QVariantMap{{"unitCd", "HY"}, {"unitName", "Half year of service"}}}));
        QTRY_VERIFY2(YVTestPanes::cutChoices(&form).isEmpty(),
                     qPrintable(YVTestPanes::cutChoices(&form).join(QStringLiteral("; "))));
    }

    // An input of a kind of its own stands in the form like the kit's: the form shows the loaded
    // value through it and a save sends what it reads.
    void kindOfItsOwn()
    {
        YVQRecordFamily family;
        family.record = [] {
            return new KitPart;
        };
        family.keyProperty = QStringLiteral("partNo");
        family.inputs = {YVQFieldSpec::line("partName", "Name").at(0, 0),
                         YVQFieldSpec::ofKind("memo", "Stars", [](const YVQFieldSpec &field) {
                             return std::make_unique<StarsInput>(field);
                         }).at(1, 0)};
        Form dialog(family);
        auto *stars = qobject_cast<QSpinBox *>(dialog.input(QStringLiteral("memo")));
        QVERIFY(stars);
        KitPart part;
        part.setProperty("partName", QStringLiteral("Valve"));
        part.setProperty("memo", QStringLiteral("3"));
        dialog.load(&part);
        QCOMPARE(stars->value(), 3);
        stars->setValue(4);
        const QMap<QString, QString> sent = dialog.sent();
        QCOMPARE(sent.value(QStringLiteral("TDto.memo")), QStringLiteral("4"));
        QCOMPARE(sent.value(QStringLiteral("TDto.partName")), QStringLiteral("Valve"));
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
        Form dialog(family);
        YVQFieldBinding::setValue(dialog.input(QStringLiteral("partName")), QStringLiteral("Valve"));
        YVQFieldBinding::setValue(dialog.input(QStringLiteral("groupName")), QStringLiteral("Valves"));
        const QMap<QString, QString> sent = dialog.sent();
        QCOMPARE(sent.value(QStringLiteral("TDto.partName")), QStringLiteral("Valve"));
        QVERIFY(!sent.contains(QStringLiteral("TDto.groupName")));
    }

    // A long name put in a narrow field, by a load, a pick or a default, shows where it begins; what
    // the user types keeps the cursor at the end of the typing.
    void longNamesShowTheirStart()
    {
        YVQRecordFamily family = costFamily();
        family.inputs = {YVQFieldSpec::department("deptNo", "Department").at(0, 0),
                         YVQFieldSpec::line("spentAt", "Name").at(1, 0),
                         YVQFieldSpec::line("unitCd", "Unit").at(2, 0).readOnly()};
        Form form(family);
        form.resize(200, 120);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString longName = QStringLiteral("Technical Department of the Shanghai Office");
        auto *dept = qobject_cast<YVQDeptSelect *>(form.input(QStringLiteral("deptNo")));
        QVERIFY(dept);
        dept->setDept(QStringLiteral("110"), longName);
        auto *deptEdit = dept->findChild<QLineEdit *>();
        auto *name = qobject_cast<QLineEdit *>(form.input(QStringLiteral("spentAt")));
        auto *memo = qobject_cast<QLineEdit *>(form.input(QStringLiteral("unitCd")));
        QVERIFY(deptEdit && name && memo);
        // A read-only field shows its start even while it has the focus.
        memo->setFocus();
        YVQFieldBinding::setValue(name, longName);
        YVQFieldBinding::setValue(memo, longName);
        for (QLineEdit *edit : {deptEdit, name, memo}) {
            QCOMPARE(edit->text(), longName);
            QCOMPARE(edit->cursorPosition(), 0);
        }
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        name->end(false);
        QTest::keyClicks(name, QStringLiteral(" East"));
        QCOMPARE(name->text(), longName + QStringLiteral(" East"));
        QCOMPARE(name->cursorPosition(), name->text().size());
    }

    // A password-like line hides what is typed and sends it as typed, blanks and all; a detail
    // shows a value through its declared text (the rest as stored).
    void unseenInputAndShownText()
    {
        YVQRecordFamily family;
        family.record = [] {
            return new KitPart;
        };
        family.keyProperty = QStringLiteral("partNo");
        family.inputs = {YVQFieldSpec::line("partName", "Name").at(0, 0).typedUnseen(),
                         YVQFieldSpec::line("memo", "Remark").at(1, 0)};
        Form dialog(family);
        auto *name = qobject_cast<QLineEdit *>(dialog.input(QStringLiteral("partName")));
        QVERIFY(name);
        QCOMPARE(name->echoMode(), QLineEdit::Password);
        QCOMPARE(qobject_cast<QLineEdit *>(dialog.input(QStringLiteral("memo")))->echoMode(), QLineEdit::Normal);
        YVQFieldBinding::setValue(name, QStringLiteral(" s3cret "));
        QCOMPARE(dialog.sent().value(QStringLiteral("TDto.partName")), QStringLiteral(" s3cret "));

        family.detailFields = {
            YVQFieldSpec::line("partNo", "Code").at(0, 0).shownThrough([](const QString &stored) {
                return stored.startsWith(QLatin1String("C001-")) ? stored.mid(5) : stored;
            }),
            YVQFieldSpec::line("partName", "Name").at(1, 0)};
        Detail detail(family);
        KitPart part;
        part.setProperty("partNo", QStringLiteral("C001-P7"));
        part.setProperty("partName", QStringLiteral("C001-Valve"));
        detail.fillFields(part);
        QCOMPARE(detail.fieldText(QStringLiteral("partNo")), QStringLiteral("P7"));
        QCOMPARE(detail.fieldText(QStringLiteral("partName")), QStringLiteral("C001-Valve"));
    }

    // Units of one kind: once a unit is chosen (handed in, or by the user), the box offers only the
    // units measured against its root, as the answer's units lead to it or the answer gives it; with
    // none chosen, all; a unit whose root neither tells is offered whatever is chosen; a refill keeps
    // the rule.
    void unitChoicesKeepToOneKind()
    {
        const auto unit = [](const char *no, const char *standard, const char *exchange) {
            return QVariantMap{{"unitCd", no}, {"unitName", no}, {"unitStd", standard}, {"unitExchange", exchange}};
        };
        QVariantMap sack = unit("SACK", "KG", "25");
        sack.insert(QStringLiteral("unitRoot"), QStringLiteral("KG"));
        const QVariantList units = {unit("PCS", "PCS", "1"),  unit("BOX", "PCS", "10"), unit("CTN", "BOX", "12"),
                                    unit("YEAR", "YEAR", "1"), unit("USD", "CNY", "7.1"), sack};
        YVQLookupSpec lookup;
        lookup.of<KitUnit>(QStringLiteral("unitCd"), QStringLiteral("unitName")).ofOneKind();
        YVQComboBox box;
        QVERIFY(YVQComboInput::fill(&box, lookup, units));
        YVQUnitChoices::keepToOneKind(&box, units, QStringLiteral("unitCd"));
        const auto offered = [&box] {
            QStringList keys;
            for (int row = 0; row < box.count(); ++row) {
                if (YVQUnitChoices::offered(&box, row))
                    keys << box.itemText(row);
            }
            return keys;
        };
        const QStringList all = {"PCS", "BOX", "CTN", "YEAR", "USD", "SACK"};
        QCOMPARE(offered(), all);
        QVERIFY(box.selectItem(QStringLiteral("BOX")) >= 0);
        QCOMPARE(offered(), (QStringList{"PCS", "BOX", "CTN", "USD"}));
        QVERIFY(box.selectItem(QStringLiteral("YEAR")) >= 0);
        QCOMPARE(offered(), (QStringList{"YEAR", "USD"}));
        // The root the answer gives: the sack goes with the kilogram, not left to the server.
        QVERIFY(box.selectItem(QStringLiteral("SACK")) >= 0);
        QCOMPARE(offered(), (QStringList{"USD", "SACK"}));
        QVERIFY(YVQComboInput::fill(&box, lookup, units));
        YVQUnitChoices::keepToOneKind(&box, units, QStringLiteral("unitCd"));
        QCOMPARE(offered(), all);
        QVERIFY(box.selectItem(QStringLiteral("CTN")) >= 0);
        QCOMPARE(offered(), (QStringList{"PCS", "BOX", "CTN", "USD"}));
    }
};

QTEST_MAIN(TstKitInputs)
#include "tst_kitinputs.moc"
