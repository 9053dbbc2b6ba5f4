// Kit forms without a server: a dialog opens within the screen and its form scrolls where it must;
// what a reset shows and where it puts the focus. The screen is an office one (1600x1000), not
// the headless platform's 800x600.
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQFileUpload.h"
#include "YVQRecordListPane.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQFieldBinding.h"
#include "YVQLabel.h"
#include "YVQListToolBar.h"
#include "YVQMoneyEdit.h"
#include "YVQTextEdit.h"

#include "sample/KitRecords.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {
YVQRecordFamily partFamily()
{
    YVQRecordFamily f;
    f.record = [] {
        return new KitPart;
    };
    f.keyProperty = QStringLiteral("partNo");
    f.inputs = {YVQFieldSpec::line("partNo", "Part No").at(0, 0).keyInput(),
                YVQFieldSpec::line("partName", "Name").at(1, 0),
                YVQFieldSpec::line("unitCd", "Unit").at(2, 0), YVQFieldSpec::memo("memo", "Memo").at(3, 0)};
    f.checks = {YVQCheckSpec::notEmpty("partName", "Please input the name.")};
    return f;
}

// As many inputs as the equipment's dialog: lines in two columns and four memos under them.
YVQRecordFamily tallFamily()
{
    YVQRecordFamily f = partFamily();
    f.inputs.clear();
    const QStringList lines = {"partNo", "partName", "unitCd",     "groupNo",
                               "active", "dueDate",  "storeGroup", "groupName"};
    for (int i = 0; i < lines.size(); ++i)
        f.inputs.append(YVQFieldSpec::line(lines.at(i), lines.at(i)).at(i / 2, (i % 2) * 2));
    for (int i = 0; i < 4; ++i)
        f.inputs.append(
            YVQFieldSpec::memo(i == 0 ? QStringLiteral("memo") : QStringLiteral("memo%1").arg(i), "Memo")
                .at(4 + i, 0)
                .span(3));
    f.dialogSize = QSize(600, 500);
    return f;
}

// A dialog whose own reset puts back more than the kit's: a value it works out.
class WorkingOutDialog : public YVQRecordDialog
{
public:
    using YVQRecordDialog::YVQRecordDialog;
    void resetInput() override
    {
        YVQRecordDialog::resetInput();
        YVQFieldBinding::setValue(input(QStringLiteral("memo")), QStringLiteral("Worked out"));
    }
};

// As many inputs as the employee's dialog: two boxes side by side, the second folded away, lines,
// lists and dates in two columns of the first with a picture beside them, a memo under them; the
// second box's inputs in pairs, or all in one row.
YVQRecordFamily officeFamily(bool oneRow)
{
    YVQRecordFamily f = partFamily();
    f.inputs.clear();
    f.groups = {YVQFormGroup(QStringLiteral("basic")), YVQFormGroup(QStringLiteral("more")).inColumn(1).foldedAway()};
    for (int i = 0; i < 14; ++i) {
        const QString property = i ? QStringLiteral("basic%1").arg(i) : QStringLiteral("partName");
        const int row = i < 6 ? i : 6 + (i - 6) / 2;
        const int column = i < 6 ? 0 : ((i - 6) % 2) * 2;
        YVQFieldSpec field = i % 5 == 3   ? YVQFieldSpec::combo(property, "Listed value")
                             : i % 5 == 4 ? YVQFieldSpec::date(property, "Date given")
                                          : YVQFieldSpec::line(property, "Typed value");
        f.inputs.append(field.at(row, column).in(QStringLiteral("basic")));
    }
    f.inputs.append(YVQFieldSpec::memo("memo", "Memo").at(10, 0).span(3).in(QStringLiteral("basic")));
    YVQFileUpload photo = YVQFileUpload({QStringLiteral("YVKitPartAdd_FileUpload"), QStringLiteral("cmnAttachment")})
                              .previewedBy(
                                  [](YVQRecordDialog *dialog) {
                                      auto *cell = new QWidget(dialog);
                                      auto *row = new QHBoxLayout(cell);
                                      auto *picture = new QLabel(cell);
                                      picture->setFixedSize(120, 120);
                                      row->addWidget(picture);
                                      row->addWidget(new QLabel(QStringLiteral("Best is 120*120:"), cell));
                                      return cell;
                                  },
                                  [](QWidget *, const QString &, bool) {}, 0, 4, 5, 2);
    f.inputs.append(YVQFieldSpec::file("groupNo", "Picture", photo).at(5, 3).span(2).in(QStringLiteral("basic")));
    for (int i = 0; i < 16; ++i)
        f.inputs.append(YVQFieldSpec::line(QStringLiteral("more%1").arg(i), "Further value")
                            .at(oneRow ? 0 : i / 2, oneRow ? i * 2 : (i % 2) * 2)
                            .in(QStringLiteral("more")));
    f.dialogSize = QSize(600, 450);
    return f;
}

bool insideScreen(const QWidget *window)
{
    return window->screen()->availableGeometry().contains(window->frameGeometry());
}
} // namespace

class TstKitForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { YVQDialogSeam::setScripted(true); }
    void init() { YVQDialogSeam::reset(); }

    void dialogFitsTheScreen_data();
    void dialogFitsTheScreen();
    void inputsKeepTheirSizeOnAnOfficeScreen_data();
    void inputsKeepTheirSizeOnAnOfficeScreen();
    void resetAfterRefusedSave_data();
    void resetAfterRefusedSave();
    void resetFocusAndKeptInputs_data();
    void resetFocusAndKeptInputs();
    void resetLeavesNothingToAsk_data();
    void resetLeavesNothingToAsk();
    void moneyCountedInTenThousands();
    void datesInOrder_data();
    void datesInOrder();
    void emptyKeyIsAskedForByItsCaption_data();
    void emptyKeyIsAskedForByItsCaption();
    void formRulesHoldForWhatIsTyped_data();
    void formRulesHoldForWhatIsTyped();
    void longChoiceElidesInItsBox();
    void toolbarWhenUpstreamEmpties_data();
    void toolbarWhenUpstreamEmpties();
    void lockGreysActionsAddedLater();
    void commandsShownAsDeclared();
};

void TstKitForms::dialogFitsTheScreen_data()
{
    QTest::addColumn<bool>("tall");
    QTest::newRow("small form keeps its size") << false;
    QTest::newRow("tall form scrolls") << true;
}

void TstKitForms::dialogFitsTheScreen()
{
    QFETCH(bool, tall);
    YVQRecordFamily family = tall ? tallFamily() : partFamily();
    if (tall) {
        // Taller than the screen even without the memos' own height.
        for (int i = 0; i < 30; ++i)
            family.inputs.append(YVQFieldSpec::line(QStringLiteral("extra%1").arg(i), "Extra").at(8 + i, 0));
    }
    YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), family);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY2(insideScreen(&dialog), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(dialog.frameGeometry().x())
                                                   .arg(dialog.frameGeometry().y())
                                                   .arg(dialog.frameGeometry().width())
                                                   .arg(dialog.frameGeometry().height())));
    // The Save button is where it can be clicked.
    QWidget *toolBar = dialog.findChild<YVQEditToolBar *>();
    QVERIFY(screen.contains(toolBar->mapToGlobal(toolBar->rect().center())));
    // Memo boxes ask for a few lines, not a screen.
    const auto memos = dialog.findChildren<YVQTextEdit *>();
    for (const YVQTextEdit *memo : memos)
        QVERIFY(memo->sizeHint().height() <= 6 * memo->fontMetrics().lineSpacing());
    auto *scroll = dialog.findChild<QScrollArea *>(QStringLiteral("yvFormScroll"));
    QVERIFY(scroll);
    if (tall) {
        // The inputs below the fold are reached by scrolling.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    } else {
        // A form that fits shows whole, without scrolling.
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    }
}

void TstKitForms::inputsKeepTheirSizeOnAnOfficeScreen_data()
{
    QTest::addColumn<bool>("unfolded");
    QTest::addColumn<bool>("tooWide");
    QTest::newRow("folded") << false << false;
    QTest::newRow("unfolded") << true << false;
    QTest::newRow("unfolded wider than the screen") << true << true;
}

// A dialog of many inputs and a picture opens, folded and unfolded, with every input at least its
// own size and nothing to scroll on a screen that has room for it; one too wide for the screen
// scrolls sideways rather than squash its inputs, and only sideways.
void TstKitForms::inputsKeepTheirSizeOnAnOfficeScreen()
{
    QFETCH(bool, unfolded);
    QFETCH(bool, tooWide);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1600, 1000));
    YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), officeFamily(tooWide));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *scroll = dialog.findChild<QScrollArea *>(QStringLiteral("yvFormScroll"));
    QVERIFY(scroll);
    if (unfolded) {
        const QSize folded = dialog.size();
        auto *toggle = dialog.findChild<QPushButton *>(QStringLiteral("foldToggle"));
        QVERIFY(toggle);
        toggle->click();
        QTRY_VERIFY(dialog.width() > folded.width());
    }
    QVERIFY(insideScreen(&dialog));
    QList<QWidget *> inputs;
    for (QWidget *input : scroll->widget()->findChildren<QWidget *>()) {
        if (input->isVisibleTo(&dialog) && (qobject_cast<QLineEdit *>(input) || qobject_cast<QComboBox *>(input)
                                            || qobject_cast<QDateEdit *>(input) || qobject_cast<YVQTextEdit *>(input))
            && !qobject_cast<QAbstractSpinBox *>(input->parentWidget()))
            inputs.append(input);
    }
    QCOMPARE(inputs.size(), unfolded ? 32 : 16);
    for (const QWidget *input : std::as_const(inputs))
        QTRY_VERIFY2(input->width() >= input->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 of %3")
                                    .arg(input->objectName())
                                    .arg(input->width())
                                    .arg(input->sizeHint().width())));
    if (tooWide)
        QTRY_VERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    else
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    // The screen is high enough, also for the bar of a form scrolled sideways.
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
}

void TstKitForms::resetAfterRefusedSave_data()
{
    QTest::addColumn<bool>("copyBeforeChecks");
    QTest::addColumn<QString>("afterReset");
    QTest::newRow("checks first: the load again") << false << QStringLiteral("Loaded");
    QTest::newRow("copy first: the attempt") << true << QStringLiteral("Tried");
}

void TstKitForms::resetAfterRefusedSave()
{
    QFETCH(bool, copyBeforeChecks);
    QFETCH(QString, afterReset);
    YVQRecordFamily family = partFamily();
    family.checks = {YVQCheckSpec::notEmpty("unitCd", "Please input the unit.")};
    if (copyBeforeChecks)
        family.options |= YVQRecordFamily::CopyBeforeChecks;
    // An edit of a family without a load shows the record as it was made: set it, then load.
    YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::EditMode, QStringLiteral("P1"), family);
    QCOMPARE(dialog.winState(), int(YVQRecordDialog::StateReady));
    dialog.record()->setProperty("partName", QStringLiteral("Loaded"));
    dialog.resetInput();
    QCOMPARE(YVQFieldBinding::value(dialog.input(QStringLiteral("partName"))), QStringLiteral("Loaded"));

    YVQFieldBinding::setValue(dialog.input(QStringLiteral("partName")), QStringLiteral("Tried"));
    dialog.saveInfo();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input the unit."));
    dialog.resetInput();
    QCOMPARE(YVQFieldBinding::value(dialog.input(QStringLiteral("partName"))), afterReset);
}

void TstKitForms::resetFocusAndKeptInputs_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("unitAfterReset");
    QTest::newRow("add") << int(YVQRecordDialog::AddMode) << QStringLiteral("partName")
                         << QStringLiteral("KG");
    QTest::newRow("edit") << int(YVQRecordDialog::EditMode) << QStringLiteral("partNo") << QString();
}

void TstKitForms::resetFocusAndKeptInputs()
{
    QFETCH(int, mode);
    QFETCH(QString, focus);
    QFETCH(QString, unitAfterReset);
    YVQRecordFamily family = partFamily();
    family.resetFocus = QStringLiteral("partName");
    // The edit's focus goes to its read-only key.
    family.resetFocusEdit = QStringLiteral("partNo");
    family.inputs[2].keptOnReset();
    YVQRecordDialog dialog(nullptr, nullptr, mode, QStringLiteral("P1"), family);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.input(QStringLiteral("memo"))->setFocus();
    YVQFieldBinding::setValue(dialog.input(QStringLiteral("partName")), QStringLiteral("Typed"));
    YVQFieldBinding::setValue(dialog.input(QStringLiteral("unitCd")), QStringLiteral("KG"));
    dialog.resetInput();
    QCOMPARE(dialog.focusWidget(), dialog.input(focus));
    // A new record's kept input holds what was typed; an edit shows its record again.
    QCOMPARE(YVQFieldBinding::value(dialog.input(QStringLiteral("unitCd"))), unitAfterReset);
    QCOMPARE(YVQFieldBinding::value(dialog.input(QStringLiteral("partName"))), QString());
}

void TstKitForms::resetLeavesNothingToAsk_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("add") << int(YVQRecordDialog::AddMode);
    QTest::newRow("edit") << int(YVQRecordDialog::EditMode);
}

// What a reset shows, a kept input and what the dialog's own reset works out included, is what
// closing compares with afterwards.
void TstKitForms::resetLeavesNothingToAsk()
{
    QFETCH(int, mode);
    YVQRecordFamily family = partFamily();
    family.inputs[2].keptOnReset();
    WorkingOutDialog dialog(nullptr, nullptr, mode, QStringLiteral("P1"), family);
    QVERIFY(!dialog.getSaveOrNot());
    YVQFieldBinding::setValue(dialog.input(QStringLiteral("partName")), QStringLiteral("Typed"));
    YVQFieldBinding::setValue(dialog.input(QStringLiteral("unitCd")), QStringLiteral("KG"));
    QVERIFY(dialog.getSaveOrNot());
    dialog.editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_RESET"))->trigger();
    QCOMPARE(YVQFieldBinding::value(dialog.input(QStringLiteral("memo"))), QStringLiteral("Worked out"));
    QVERIFY(!dialog.getSaveOrNot());
    // Still watched: what is typed after the reset is asked about.
    YVQFieldBinding::setValue(dialog.input(QStringLiteral("partName")), QStringLiteral("Typed again"));
    QVERIFY(dialog.getSaveOrNot());
}

void TstKitForms::datesInOrder_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("refused");
    QTest::newRow("later") << "2027-01-01" << "2027-01-02" << false;
    QTest::newRow("the same day") << "2027-01-01" << "2027-01-01" << false;
    QTest::newRow("a day before") << "2027-01-02" << "2027-01-01" << true;
    QTest::newRow("across a year") << "2026-12-31" << "2027-01-01" << false;
    QTest::newRow("no later date") << "2027-01-02" << "" << false;
}

// Two dates checked in order; a missing one is nothing to be out of order with.
void TstKitForms::datesInOrder()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, refused);
    YVQRecordFamily family = partFamily();
    family.inputs.append(YVQFieldSpec::date("dueDate", "Due").at(4, 0));
    family.inputs.append(YVQFieldSpec::date("groupName", "Until").at(5, 0));
    family.checks = {YVQCheckSpec::notAfter("dueDate", "groupName", "Out of order.")};
    YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::EditMode, QStringLiteral("P1"), family);
    YVQFieldBinding::setValue(dialog.input(QStringLiteral("dueDate")), from);
    YVQFieldBinding::setValue(dialog.input(QStringLiteral("groupName")), to);
    QCOMPARE(YVQFieldBinding::value(dialog.input(QStringLiteral("groupName"))), to);
    dialog.saveInfo();
    QCOMPARE(YVQDialogSeam::lastShown().text == QLatin1String("Out of order."), refused);
}

void TstKitForms::emptyKeyIsAskedForByItsCaption_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("asked");
    QTest::newRow("a new record without its key") << int(YVQRecordDialog::AddMode) << "" << true;
    QTest::newRow("a key of blanks") << int(YVQRecordDialog::AddMode) << "   " << true;
    QTest::newRow("a key typed") << int(YVQRecordDialog::AddMode) << "P9" << false;
    QTest::newRow("an edit, its key greyed") << int(YVQRecordDialog::EditMode) << "" << false;
}

// A key the user types, left empty in a new record, is asked for by its caption, after the family's
// own checks. An edit's key is not his to type.
void TstKitForms::emptyKeyIsAskedForByItsCaption()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(bool, asked);
    YVQRecordDialog dialog(nullptr, nullptr, mode, QStringLiteral("P1"), partFamily());
    YVQFieldBinding::setValue(dialog.input(QStringLiteral("partNo")), key);
    dialog.saveInfo();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input the name."));
    YVQDialogSeam::reset();
    YVQFieldBinding::setValue(dialog.input(QStringLiteral("partName")), QStringLiteral("Bolt"));
    dialog.saveInfo();
    QCOMPARE(YVQDialogSeam::lastShown().text == QLatin1String("Please input the Part No."), asked);
}

void TstKitForms::formRulesHoldForWhatIsTyped_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("how"); // how the input stands: "typed", "read-only", "disabled"
    QTest::addColumn<bool>("refused");
    const QList<QPair<const char *, int>> rules = {{"exact length", YVQCheckSpec::ExactLength},
                                                   {"max length", YVQCheckSpec::MaxLength},
                                                   {"matches", YVQCheckSpec::Matches},
                                                   {"not empty", YVQCheckSpec::NotEmpty}};
    for (const auto &rule : rules) {
        for (const char *how : {"typed", "read-only", "disabled"}) {
            // A value's form holds for what a user types; an empty value is refused however it came.
            const bool refused = rule.second == YVQCheckSpec::NotEmpty || qstrcmp(how, "typed") == 0;
            QTest::addRow("%s, %s", rule.first, how) << rule.second << QString::fromLatin1(how) << refused;
        }
    }
}

// A stored value the user cannot change (a code shown greyed) is not held to the form a typed one
// must have: its save goes on. What must not be empty still must not.
void TstKitForms::formRulesHoldForWhatIsTyped()
{
    QFETCH(int, rule);
    QFETCH(QString, how);
    QFETCH(bool, refused);
    YVQRecordFamily family = partFamily();
    const QString text = QStringLiteral("Not so.");
    switch (rule) {
    case YVQCheckSpec::ExactLength:
        family.checks = {YVQCheckSpec::exactLength("partName", 6, text)};
        break;
    case YVQCheckSpec::MaxLength:
        family.checks = {YVQCheckSpec::maxLength("partName", 2, text)};
        break;
    case YVQCheckSpec::Matches:
        family.checks = {YVQCheckSpec::matches("partName", QStringLiteral("[0-9]+"), text)};
        break;
    default:
        family.checks = {YVQCheckSpec::notEmpty("partName", text)};
        break;
    }
    YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::EditMode, QStringLiteral("P1"), family);
    auto *name = qobject_cast<QLineEdit *>(dialog.input(QStringLiteral("partName")));
    QVERIFY(name);
    YVQFieldBinding::setValue(name, rule == YVQCheckSpec::NotEmpty ? QString() : QStringLiteral("COOK"));
    name->setReadOnly(how == QLatin1String("read-only"));
    name->setEnabled(how != QLatin1String("disabled"));
    YVQDialogSeam::reset();
    dialog.saveInfo();
    QCOMPARE(YVQDialogSeam::shownCount() > 0 && YVQDialogSeam::lastShown().text == text, refused);
}

// A box that elides its long choices asks for the width of twenty characters at most: a choice of a
// hundred leaves the dialog as wide as one of thirty does, and elides. The usual box asks for its
// longest choice up to a quarter of the screen, and widens the dialog further.
void TstKitForms::longChoiceElidesInItsBox()
{
    const auto widthWith = [](bool eliding, const QString &choice, bool *elided) {
        YVQRecordFamily family = partFamily();
        YVQFieldSpec box = YVQFieldSpec::combo("unitCd", "Unit").at(0, 2);
        if (eliding)
            box.elidingLongChoices();
        family.inputs = {YVQFieldSpec::line("partNo", "Part No").at(0, 0), box,
                         YVQFieldSpec::line("partName", "Name").at(1, 0).span(3)};
        family.dialogSize = QSize(300, 120);
        YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), family);
        auto *unit = qobject_cast<YVQComboBox *>(dialog.input(QStringLiteral("unitCd")));
        unit->addItem(QStringLiteral("Kilograms"));
        unit->addItem(choice);
        unit->setCurrentIndex(1);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return -1;
        QCoreApplication::sendPostedEvents();
        *elided = unit->elidesChoice();
        return dialog.width();
    };
    const QString thirty = QStringLiteral("Tonnes of cargo loaded per day");
    const QString hundred =
        QStringLiteral("Kilograms of dry bulk cargo weighed at the loading port by the surveyor "
                       "and entered in the log");
    bool elided = false;
    const int withThirty = widthWith(true, thirty, &elided);
    QVERIFY(withThirty > 0);
    const int withHundred = widthWith(true, hundred, &elided);
    QCOMPARE(withHundred, withThirty);
    QVERIFY(elided);
    QVERIFY(widthWith(false, hundred, &elided) > withHundred);
}

void TstKitForms::moneyCountedInTenThousands()
{
    YVQRecordFamily family = partFamily();
    family.inputs = {YVQFieldSpec::line("partName", "Amount").at(0, 0),
                     YVQFieldSpec::combo("unitCd", "Currency").at(0, 2)};
    YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), family);
    auto *amount = qobject_cast<QLineEdit *>(dialog.input(QStringLiteral("partName")));
    auto *currency = qobject_cast<QComboBox *>(dialog.input(QStringLiteral("unitCd")));
    QLineEdit *count = YVQMoneyEdit::countBeside(amount, currency);
    auto *unit = dialog.findChild<YVQLabel *>(QStringLiteral("partNameCountUnit"));
    QVERIFY(count && unit);
    QCOMPARE(count->objectName(), QStringLiteral("partNameCount"));
    // Typing either fills the other.
    QTest::keyClicks(amount, QStringLiteral("25000"));
    QCOMPARE(count->text(), QStringLiteral("2.5"));
    count->clear();
    QTest::keyClicks(count, QStringLiteral("1.2"));
    QCOMPARE(amount->text(), QStringLiteral("12000"));
    QCOMPARE(count->text(), QStringLiteral("1.2"));
    // An amount the program sets shows its count too; the amount stays the form's input.
    YVQFieldBinding::setValue(amount, QStringLiteral("300"));
    QCOMPARE(count->text(), QStringLiteral("0.03"));
    QCOMPARE(dialog.input(QStringLiteral("partName")), amount);
    QVERIFY(!dialog.properties().contains(QStringLiteral("partNameCount")));
    // The count's unit names the chosen currency.
    currency->addItem(QStringLiteral("Yuan"));
    QCOMPARE(unit->text(), QStringLiteral("Wan Yuan"));

    // Without a currency input, the currency named.
    YVQRecordFamily fixed = partFamily();
    fixed.inputs = {YVQFieldSpec::line("partName", "Amount").at(0, 0)};
    YVQRecordDialog plain(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), fixed);
    YVQMoneyEdit::countBeside(qobject_cast<QLineEdit *>(plain.input(QStringLiteral("partName"))), nullptr,
                              QStringLiteral("Yuan"));
    auto *named = plain.findChild<YVQLabel *>(QStringLiteral("partNameCountUnit"));
    QVERIFY(named);
    QCOMPARE(named->text(), QStringLiteral("Wan Yuan"));

    // A money field takes what the server stores, two decimals: a third is not typed, and a count
    // takes the same amount in ten-thousands (six decimals).
    YVQRecordFamily money = partFamily();
    money.inputs = {YVQFieldSpec::money("partName", "Amount").at(0, 0)};
    YVQRecordDialog cents(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), money);
    auto *typed = qobject_cast<QLineEdit *>(cents.input(QStringLiteral("partName")));
    QVERIFY(typed);
    QLineEdit *wan = YVQMoneyEdit::countBeside(typed, nullptr, QStringLiteral("Yuan"));
    QVERIFY(wan);
    typed->clear();
    QTest::keyClicks(typed, QStringLiteral("12345678901.239"));
    QCOMPARE(typed->text(), QStringLiteral("1234567890.23"));
    wan->clear();
    QTest::keyClicks(wan, QStringLiteral("0.12345678"));
    QCOMPARE(wan->text(), QStringLiteral("0.123456"));
    QCOMPARE(typed->text(), QStringLiteral("1234.56"));
    QCOMPARE(YVQMoneyEdit::amountOf(QStringLiteral("0.0000016")), QStringLiteral("0.02"));
}

void TstKitForms::toolbarWhenUpstreamEmpties_data()
{
    QTest::addColumn<bool>("staysEnabled");
    QTest::newRow("disabled again") << false;
    QTest::newRow("stays enabled once loaded") << true;
}

void TstKitForms::toolbarWhenUpstreamEmpties()
{
    QFETCH(bool, staysEnabled);
    YVQRecordFamily family = partFamily();
    family.listGet = {QStringLiteral("KitParts_Get"), QStringLiteral("kitPartList")};
    family.upstreamParams = {QStringLiteral("groupNo")};
    family.options = YVQRecordFamily::NoFirstLoad;
    if (staysEnabled)
        family.options |= YVQRecordFamily::ToolbarStaysEnabled;
    YVQRecordListPane list(QStringLiteral("parts"), nullptr, nullptr, family);
    // Nothing chosen upstream yet: nothing to act on.
    list.follow({{QStringLiteral("groupNo"), QString()}});
    QVERIFY(!list.getToolbar()->isEnabled());
    list.follow({{QStringLiteral("groupNo"), QStringLiteral("101")}});
    QVERIFY(list.getToolbar()->isEnabled());
    list.follow({{QStringLiteral("groupNo"), QString()}});
    QCOMPARE(list.getToolbar()->isEnabled(), staysEnabled);
}

// A greying lock greys an action the pane's class puts on the toolbar after the kit built it, as
// one of the kit's own.
void TstKitForms::lockGreysActionsAddedLater()
{
    YVQRecordFamily family = partFamily();
    family.listGet = {QStringLiteral("KitParts_Get"), QStringLiteral("kitPartList")};
    family.upstreamParams = {QStringLiteral("groupNo")};
    family.options = YVQRecordFamily::NoFirstLoad;
    family.locks = {YVQLock::on(QStringLiteral("ORDER")).needs(QStringLiteral("groupNo"), QString()).greying()};
    YVQRecordListPane list(QStringLiteral("parts"), nullptr, nullptr, family);
    for (const char *name : {"ORDER", "COUNT"})
        list.getToolbar()->addActionByName(QLatin1String(name), QLatin1String(name), QString());
    QAction *order = list.getToolbar()->findActionByName(QStringLiteral("ORDER"));
    QVERIFY(!order->isEnabled());
    QVERIFY(list.getToolbar()->findActionByName(QStringLiteral("COUNT"))->isEnabled());
    list.follow({{QStringLiteral("groupNo"), QStringLiteral("101")}});
    QVERIFY(order->isEnabled());
    list.follow({{QStringLiteral("groupNo"), QString()}});
    QVERIFY(!order->isEnabled());
}

// A family shows the dialog's commands under its own texts, or leaves one off; Save under another
// text still saves.
void TstKitForms::commandsShownAsDeclared()
{
    YVQRecordFamily family = partFamily();
    family.commands = {YVQCommandSpec::shownAs(QStringLiteral("YVQSYSACTION_SAVE"), QStringLiteral("OK"),
                                               QStringLiteral("ok.png")),
                       YVQCommandSpec::without(QStringLiteral("YVQSYSACTION_CLOSE"))};
    YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), family);
    dialog.ensurePolished();
    QStringList shown;
    for (QAction *command : dialog.editToolBar()->actions())
        shown.append(command->text());
    QCOMPARE(shown, QStringList({"OK", "Reset"}));
    QVERIFY(!dialog.editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")));
    dialog.editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_SAVE"))->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input the name."));
}

int main(int argc, char **argv)
{
    // The headless platform shows a screen of the size its configuration file gives.
    QTemporaryDir dir;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile config(dir.filePath(QStringLiteral("screens.json")));
        if (!config.open(QIODevice::WriteOnly)
            || config.write(R"({"screens": [{"name": "office", "x": 0, "y": 0, "width": 1600, "height": 1000,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   < 0)
            return 2;
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    TstKitForms test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_kitforms.moc"
