/*
 * Exercises the edit widgets and the UTF-8 length helper behind their limits, through Qt Test
 * slots run one after another. Two parts of it are table-driven by UTF-8 byte counts: text put in
 * by the user is cut to the limit, while text set by code stays whole. Other tests check that
 * modification flags rise only once a widget's signal is connected to its own slot, and how dates
 * and required labels are shown. The combo box tests bind a record model by column or property
 * name, select by key, and then measure a shown window against the screen. The test slots share no
 * state; their widgets are locals, so the tests do not depend on their order.
 */
#include "YVQCheckBox.h"
#include "YVQComboBox.h"
#include "YVQDateEdit.h"
#include "YVQDateTimeEdit.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQRadioButton.h"
#include "YVQTextEdit.h"
#include "YVQToolButton.h"
#include "YVQUtf8Limit.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QFormLayout>
#include <QMimeData>
#include <QScreen>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>
#include <QtTest>

// A small record for the combo box tests.
class CodeRecord : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code WRITE setCode)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString note READ note WRITE setNote)
public:
    // The order of the three properties above matters to the combo box test: it expects column 1
    // to show the name, and the property name to lead to index 2.
    explicit CodeRecord(QObject *parent = nullptr)
        : YVQDtoObject(parent)
    {}
    // Hands out a blank record without a parent; the values and key property of this object are
    // not carried over.
    YVQDtoObject *getInstance() override { return new CodeRecord; }
    QString code() const { return m_code; }
    void setCode(const QString &v) { m_code = v; }
    QString name() const { return m_name; }
    void setName(const QString &v) { m_name = v; }
    QString note() const { return m_note; }
    void setNote(const QString &v) { m_note = v; }

private:
    QString m_code, m_name, m_note;
};

// Qt Test calls the private slots in the order declared here. A slot ending in _data is not a test
// itself: it runs before its namesake and supplies the rows that QFETCH reads there.
class TestEditWidgets : public QObject
{
    Q_OBJECT
private slots:
    void byteLimitCut_data();
    void byteLimitCut();
    void lineEditHoldsItsLimit_data();
    void lineEditHoldsItsLimit();
    void lineEditCutKeepsUserModification();
    void givenTextStaysWhole_data();
    void givenTextStaysWhole();
    void fitEditCutsOnlyWhatWasPutIn_data();
    void fitEditCutsOnlyWhatWasPutIn();
    void textEditHoldsItsLimitAsPlainText();
    void widgetsReportModificationOnlyAfterConnection();
    void lineEditModifyNeedsItsOwnConnection();
    void dateFormats();
    void requiredLabelShowsStar();
    void comboBoxBindsAndSelectsByKey();
    void comboBoxKeepsItsWindowOnScreen_data();
    void comboBoxKeepsItsWindowOnScreen();

private:
    // Kept out of the slots section, otherwise Qt Test would try to treat it as a test.
    YVQDtoModel *codeModel(const QStringList &codes);
};

// Limits count UTF-8 bytes, not characters: a Latin letter takes 1, the Chinese characters used
// here 3, the emoji 4. These rows also serve the line edit test, so a row added here must hold for
// text inserted into an empty field too.
void TestEditWidgets::byteLimitCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");

    const QString zhong = QStringLiteral("中");
    const QString wen = QStringLiteral("文");
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("ascii fits") << QStringLiteral("abc") << 3 << QStringLiteral("abc");
    QTest::newRow("ascii one over") << QString(101, QLatin1Char('x')) << 100
                                    << QString(100, QLatin1Char('x'));
    QTest::newRow("ascii pasted") << QString(150, QLatin1Char('y')) << 100 << QString(100, QLatin1Char('y'));
    QTest::newRow("chinese exact") << zhong + wen << 6 << zhong + wen;
    QTest::newRow("chinese third") << zhong + wen + zhong << 6 << zhong + wen;
    // Nine bytes against a limit of 7: two characters take 6, and the one byte left cannot hold a
    // third, so the result stays below the limit.
    QTest::newRow("chinese partial byte") << zhong + wen + zhong << 7 << zhong + wen;
    QTest::newRow("chinese in one byte") << zhong << 1 << QString();
    QTest::newRow("mixed at boundary")
        << QStringLiteral("ab") + zhong + wen + QStringLiteral("cd") << 5 << QStringLiteral("ab") + zhong;
    // "ab" and the first Chinese character make 5 bytes; the second would make 8, over the limit
    // of 7, so the cut falls back to 5.
    QTest::newRow("mixed inside char")
        << QStringLiteral("ab") + zhong + wen + QStringLiteral("cd") << 7 << QStringLiteral("ab") + zhong;
    // The emoji is two UTF-16 units but one 4-byte sequence. With "a" it needs 5 bytes, so at a
    // limit of 4 both units must go; keeping one would leave half a pair.
    QTest::newRow("surrogate pair kept whole")
        << QStringLiteral("a") + emoji + QStringLiteral("b") << 4 << QStringLiteral("a");
    QTest::newRow("surrogate pair fits")
        << QStringLiteral("a") + emoji + QStringLiteral("b") << 5 << QStringLiteral("a") + emoji;
    QTest::newRow("zero limit") << QStringLiteral("a") << 0 << QString();
}

// Besides the expected text, checks two rules that hold whatever the row: the result never exceeds
// the limit in bytes, and it holds no replacement character, which is what decoding a sequence cut
// in the middle would leave behind.
void TestEditWidgets::byteLimitCut()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    const QString cut = YVQUtf8Limit::cut(text, limit);
    QCOMPARE(cut, expected);
    QVERIFY(cut.toUtf8().size() <= limit);
    QVERIFY(!cut.contains(QChar(QChar::ReplacementCharacter)));
}

// Reuses the helper's rows, since text inserted into an empty field has to end up the same as text
// cut directly.
void TestEditWidgets::lineEditHoldsItsLimit_data()
{
    byteLimitCut_data();
}

// Sends the same text in by two routes, setText() for a value from code and insert() for user
// input, because only the second is subject to the limit.
void TestEditWidgets::lineEditHoldsItsLimit()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    YVQLineEdit edit(nullptr, limit);
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    // A text set from outside, a stored value, stays whole and shows its start.
    edit.setText(text);
    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.cursorPosition(), 0);
    QCOMPARE(changes.count(), text.isEmpty() ? 0 : 1);
    // What the user puts in is cut to the limit.
    edit.clear();
    // Emptied after clear(), which emits textChanged itself when there was text; otherwise that
    // signal would count towards the two allowed below.
    changes.clear();
    edit.insert(text);
    QCOMPARE(edit.text(), expected);
    // The user's text plus, when it was cut, the cut text: the cut itself ends the cycle.
    QVERIFY(changes.count() <= 2);
}

// The two characters fill the 6 bytes exactly, so a typed "x" has no room and the text ends as it
// began. The modified flag must still be set: QLineEdit::setText() resets it, so a cut done that
// way would hide that the user typed.
void TestEditWidgets::lineEditCutKeepsUserModification()
{
    YVQLineEdit edit(nullptr, 6);
    edit.setText(QStringLiteral("中文"));
    QVERIFY(!edit.isModified());
    // Typed at the end, where the cut takes it away again.
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("x"));
    QCOMPARE(edit.text(), QStringLiteral("中文"));
    QVERIFY(edit.isModified());
}

// A stored text longer than the limit (35 Chinese characters, 105 bytes, in a field of 100) stays
// whole, and the user may type it back to its length, not past it; only what he puts in is cut.
void TestEditWidgets::givenTextStaysWhole_data()
{
    QTest::addColumn<bool>("memo");
    QTest::newRow("line") << false;
    QTest::newRow("memo") << true;
}

// Runs one script against either the line or the memo widget. The lambdas hide the differences in
// reading, setting and placing the cursor, so both are held to the same behaviour.
void TestEditWidgets::givenTextStaysWhole()
{
    QFETCH(bool, memo);
    // 35 characters of 3 bytes each, 105 bytes in all, which is 5 over the limit given to both
    // widgets.
    const QString place = QString(35, QChar(0x4E2D));
    YVQLineEdit line(nullptr, 100);
    YVQTextEdit text(nullptr, 100);
    QWidget *edit = memo ? static_cast<QWidget *>(&text) : &line;
    const auto shown = [&] {
        return memo ? text.toPlainText() : line.text();
    };
    const auto cursorAt = [&](int position) {
        if (memo) {
            QTextCursor cursor = text.textCursor();
            // A QTextCursor obtained from the widget is a copy, so moving it has no effect on the
            // widget until it is set back.
            cursor.setPosition(position);
            text.setTextCursor(cursor);
        } else {
            line.setCursorPosition(position);
        }
    };
    const auto set = [&](const QString &value) {
        memo ? text.setPlainText(value) : line.setText(value);
    };
    set(place);
    QCOMPARE(shown(), place);
    edit->setFocus();

    // Typed in the middle: nothing is put in, nothing of the stored text lost.
    cursorAt(10);
    QTest::keyClicks(edit, QStringLiteral("x"));
    // Backspace follows at once and has to remove the character at index 9, so this step also
    // relies on the cursor being back at 10 after the refused "x".
    QCOMPARE(shown(), place);
    // One character taken away, another typed in its place; the next no more.
    QTest::keyClick(edit, Qt::Key_Backspace);
    // 34 characters are 102 bytes, still over 100. The next character is accepted only because the
    // stored text's 105 bytes, not the nominal limit, is the ceiling here.
    QCOMPARE(shown().size(), 34);
    // Sent as the event's text with an unknown key, since keyClicks() turns characters into
    // Latin-1 key codes and could not deliver a Chinese one.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("文"), Qt::NoModifier);
    QCOMPARE(shown(), place.left(9) + QStringLiteral("文") + place.mid(10));
    QTest::keyClicks(edit, QStringLiteral("y"));
    QCOMPARE(shown(), place.left(9) + QStringLiteral("文") + place.mid(10));

    // Another stored value gives its own length; a short one the limit again.
    set(QStringLiteral("abc"));
    // Needed for the line edit, which puts its cursor at the start when a text is set; the typed
    // letters are expected after "abc".
    cursorAt(3);
    QTest::keyClicks(edit, QString(120, QLatin1Char('z')));
    // The ceiling of 105 bytes is gone with the old text: 3 bytes of "abc" leave room for 97 of
    // the 120 letters typed.
    QCOMPARE(shown(), QStringLiteral("abc") + QString(97, QLatin1Char('z')));
}

// Each row gives the text before and after an edit, the byte limit, the text expected and the
// cursor position behind what was kept of the insertion. That position counts UTF-16 units, not
// bytes, so an emoji moves it by 2 and a Chinese character by 1.
void TestEditWidgets::fitEditCutsOnlyWhatWasPutIn_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("end");
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("fits") << "ab"
                          << "abc" << 3 << "abc" << 3;
    QTest::newRow("typed at the end") << "abc"
                                      << "abcd" << 3 << "abc" << 3;
    // "ab" and "cd" were there before and take 4 of the 6 bytes. Two bytes are left for the five
    // pasted digits, so "12" stays and the cursor ends at 2 + 2 = 4.
    QTest::newRow("pasted in the middle") << "abcd"
                                          << "ab12345cd" << 6 << "ab12cd" << 4;
    // The old text already has 6 bytes, more than the limit of 4, so 6 is the ceiling. The
    // inserted "X" would make 7 and is dropped, leaving the cursor at 2 where it was typed.
    QTest::newRow("over the limit before") << "abcdef"
                                           << "abXcdef" << 4 << "abcdef" << 2;
    // Five bytes are over the limit of 4 but under the 6 there were before, so a replacement that
    // shortens an overlong text passes uncut.
    QTest::newRow("replacing a selection") << "abcdef"
                                           << "aXYZf" << 4 << "aXYZf" << 4;
    // Only "a" and "d" survive from the old text. They take 2 of the 4 bytes, so "WX" is kept from
    // the new part and "YZ" is lost.
    QTest::newRow("selection replaced by more") << "abcd"
                                                << "aWXYZd" << 4 << "aWXd" << 3;
    QTest::newRow("pair kept whole") << "ab" << QStringLiteral("ab") + emoji << 5 << "ab" << 2;
    // Two equal emoji make exactly 8 bytes and fit. The position is 4 because it counts two UTF-16
    // units for each.
    QTest::newRow("pair after a pair") << emoji << emoji + emoji << 8 << emoji + emoji << 4;
    // After the first character 4 bytes are left; the second takes 3, and the remaining byte is
    // too little for the third.
    QTest::newRow("Chinese cut whole")
        << QStringLiteral("中") << QStringLiteral("中文字") << 7 << QStringLiteral("中文") << 2;
}

void TestEditWidgets::fitEditCutsOnlyWhatWasPutIn()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QFETCH(int, end);
    // Starts at a value no row expects, so a call that failed to report the position would not
    // pass.
    qsizetype at = -1;
    QCOMPARE(YVQUtf8Limit::fitEdit(before, after, limit, &at), expected);
    QCOMPARE(int(at), end);
}

// Covers the memo's limit for pasted and typed input, and that markup characters are taken
// literally rather than turned into formatting.
void TestEditWidgets::textEditHoldsItsLimitAsPlainText()
{
    YVQTextEdit edit(nullptr, 10);
    QVERIFY(edit.tabChangesFocus());
    // Given whole; what the user puts in is cut, and stays plain text.
    edit.setPlainText(QStringLiteral("<b>bold</b> and more"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("<b>bold</b> and more"));
    edit.clear();
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("<b>bold</b> and more"));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    edit.paste();
    // The tags count as ordinary characters: 3 for the opening tag, 4 for the word and 3 of the
    // closing tag's 4 make the 10 bytes allowed.
    QCOMPARE(edit.toPlainText(), QStringLiteral("<b>bold</b"));
    QVERIFY(!edit.document()->firstBlock().charFormat().font().bold());
    QCOMPARE(edit.textCursor().position(), 10);

    YVQTextEdit tiny(nullptr, 1);
    QSignalSpy changes(&tiny, &QTextEdit::textChanged);
    // A 3-byte character cannot fit into 1 byte, so the text ends empty. At most two change
    // signals may result, one for the input and one for its removal, which shows that the cut does
    // not keep triggering itself.
    QTest::sendKeyEvent(QTest::Click, &tiny, Qt::Key_unknown, QStringLiteral("中"), Qt::NoModifier);
    QCOMPARE(tiny.toPlainText(), QString());
    QVERIFY(changes.count() <= 2);

    YVQTextEdit unlimited(nullptr);
    QVERIFY(unlimited.tabChangesFocus());
    unlimited.setPlainText(QString(2000, QLatin1Char('z')));
    QCOMPARE(unlimited.toPlainText().size(), 2000);
}

// The order is the point: fill, connect, check that the flags are down, then change. A widget that
// connected its slot in its constructor would already fail the check in the middle.
void TestEditWidgets::widgetsReportModificationOnlyAfterConnection()
{
    YVQCheckBox check(nullptr);
    YVQRadioButton radio(nullptr);
    radio.setAutoExclusive(false); // alone, an exclusive radio button cannot be unchecked
    YVQToolButton tool;
    YVQDateEdit date(nullptr);
    YVQDateTimeEdit dateTime(nullptr);
    YVQTextEdit text(nullptr);
    YVQComboBox combo(nullptr);
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});

    // The dialog fills itself before it connects: nothing counts as a change.
    check.setChecked(true);
    radio.setChecked(true);
    date.setDate(QDate(2011, 3, 5));
    dateTime.setDateTime(QDateTime(QDate(2011, 3, 5), QTime(14, 7)));
    text.setPlainText(QStringLiteral("filled"));
    combo.setCurrentIndex(1);

    // String-based connections find signal and slot by their exact signatures at run time; a
    // mismatch would only log a warning, and the flag checks further down would then fail.
    connect(&check, SIGNAL(stateChanged(int)), &check, SLOT(stateChangedSlot(int)));
    connect(&radio, SIGNAL(toggled(bool)), &radio, SLOT(toggledSlot(bool)));
    connect(&tool, SIGNAL(pressed()), &tool, SLOT(pressedSlot()));
    connect(&date, SIGNAL(dateChanged(QDate)), &date, SLOT(dateChangedSlot(QDate)));
    connect(&dateTime, SIGNAL(dateTimeChanged(QDateTime)), &dateTime, SLOT(dateTimeChangedSlot(QDateTime)));
    connect(&text, SIGNAL(textChanged()), &text, SLOT(textChangedSlot()));
    connect(&combo, SIGNAL(currentIndexChanged(int)), &combo, SLOT(currentIndexChangedSlot(int)));
    for (bool modified : {check.isModify(), radio.isModify(), tool.isModify(), date.isModify(),
                          dateTime.isModify(), text.isModify(), combo.isModify()})
        QVERIFY(!modified);

    // Toggling back to the first state still counts; changes by code count too.
    check.setChecked(false);
    check.setChecked(true);
    QVERIFY(check.isModify());
    radio.setChecked(false);
    QVERIFY(radio.isModify());
    // The slot hangs on pressed(), so the press is what raises the flag; the release just leaves
    // the button up again.
    QTest::mousePress(&tool, Qt::LeftButton);
    QTest::mouseRelease(&tool, Qt::LeftButton);
    QVERIFY(tool.isModify());
    // The new value has to differ from the filled one, because setting an equal date emits no
    // dateChanged and the flag would stay down.
    date.setDate(QDate(2012, 1, 1));
    QVERIFY(date.isModify());
    dateTime.setDateTime(QDateTime(QDate(2012, 1, 1), QTime(8, 0)));
    QVERIFY(dateTime.isModify());
    text.setPlainText(QStringLiteral("changed"));
    QVERIFY(text.isModify());
    combo.setCurrentIndex(0);
    QVERIFY(combo.isModify());
}

// Concerns isLineEditModify(), which is separate from QLineEdit's isModified(). The latter is
// reset by setText(), whereas this flag must go up on a text set by code once the slot is
// connected.
void TestEditWidgets::lineEditModifyNeedsItsOwnConnection()
{
    YVQLineEdit edit(nullptr, 100);
    edit.setText(QStringLiteral("a"));
    QVERIFY(!edit.isLineEditModify());
    connect(&edit, SIGNAL(textChanged(QString)), &edit, SLOT(textChangedSlot()));
    edit.setText(QStringLiteral("b"));
    QVERIFY(edit.isLineEditModify());
}

// The two formats differ on purpose of the check: the date alone pads month and day to two digits,
// while the date with time leaves them unpadded but keeps two digits for the minutes.
void TestEditWidgets::dateFormats()
{
    YVQDateEdit date(nullptr);
    date.setDate(QDate(2011, 3, 5));
    QCOMPARE(date.text(), QStringLiteral("2011-03-05"));
    YVQDateTimeEdit dateTime(nullptr);
    dateTime.setDateTime(QDateTime(QDate(2011, 3, 5), QTime(14, 7)));
    QCOMPARE(dateTime.text(), QStringLiteral("2011-3-5 14:07"));
}

// The star is part of the label's text, added on construction. A later setText() replaces the
// whole text, so a required label loses its star unless the caller supplies it again.
void TestEditWidgets::requiredLabelShowsStar()
{
    YVQLabel required(true, QStringLiteral("Ship No"), nullptr);
    QCOMPARE(required.text(), QStringLiteral("Ship No<font color=red>*</font>"));
    YVQLabel starOnly(true, nullptr);
    QCOMPARE(starOnly.text(), QStringLiteral("<font color=red>*</font>"));
    YVQLabel plain(QStringLiteral("Ship No"), nullptr);
    QCOMPARE(plain.text(), QStringLiteral("Ship No"));
    required.setText(QStringLiteral("Other"));
    QCOMPARE(required.text(), QStringLiteral("Other"));
}

// Builds a record model keyed by "code", with one row per code and a name such as "name A"; the
// note is left unset. The model has no parent, so the caller owns it.
YVQDtoModel *TestEditWidgets::codeModel(const QStringList &codes)
{
    // Lives only until this method returns, so the model can use it while being built and filled
    // but not afterwards. The key property is set before the model receives it.
    CodeRecord prototype;
    prototype.setKeyProperty(QStringLiteral("code"));
    YVQDtoModel *model = new YVQDtoModel(nullptr, &prototype);
    QVariantList rows;
    for (const QString &code : codes)
        rows << QVariantMap{{QStringLiteral("code"), code},
                            {QStringLiteral("name"), QString(QStringLiteral("name ") + code)}};
    QVariant data(rows);
    model->fillDataToList(&data);
    return model;
}

// Goes from an unbound box, where lookups yield an empty value and -1, to binding by column
// number, selecting by key and binding by property name. The steps build on each other, so their
// order matters.
void TestEditWidgets::comboBoxBindsAndSelectsByKey()
{
    YVQComboBox combo(nullptr);
    QCOMPARE(combo.getSelectedItemValue(), QString());
    QCOMPARE(combo.selectItem(QStringLiteral("A")), -1);

    std::unique_ptr<YVQDtoModel> model(
        codeModel({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B")}));
    // Column 5 lies beyond the record's columns; the box settles on column 2 instead of showing
    // nothing.
    combo.setDtoModel(model.get(), 5);
    QCOMPARE(combo.modelColumn(), 2);
    combo.setDtoModel(model.get(), 1);
    QCOMPARE(combo.modelColumn(), 1);
    QCOMPARE(combo.currentText(), QStringLiteral("name A"));
    combo.setDtoModel(nullptr, 0);
    // Binding a null model is ignored: the box keeps the model it had.
    QCOMPARE(combo.model(), model.get());

    // Two rows carry the key "B", and the first, row 1, wins. The match is on the key, not on the
    // shown "name B".
    QCOMPARE(combo.selectItem(QStringLiteral("B")), 1);
    QCOMPARE(combo.getSelectedItemValue(), QStringLiteral("B"));
    // Keys are compared case-sensitively, and a failed lookup also clears the selection made
    // before, as the next two checks show.
    QCOMPARE(combo.selectItem(QStringLiteral("b")), -1);
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.getSelectedItemValue(), QString());

    combo.setDtoModel(model.get(), QStringLiteral("name"));
    QCOMPARE(combo.modelColumn(), 2); // the property's index, objectName counted
    combo.setDtoModel(model.get(), QStringLiteral("missing"));
    QCOMPARE(combo.modelColumn(), 2);
    combo.setModel(new QStandardItemModel(&combo)); // let go of the record model before it dies
}

// The long choices have 100 characters. The long one stands last in its list, which the width
// check relies on when it looks at the last choice to tell short rows from long ones.
void TestEditWidgets::comboBoxKeepsItsWindowOnScreen_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("arriveShown"); // the choices come after the window is shown
    const QString name = QStringLiteral("Unit ") + QString(95, QLatin1Char('m'));
    const QString chinese = QStringLiteral("计量单位") + QString(96, QChar(0x5355));
    QTest::addColumn<bool>("elided");
    QTest::newRow("short choices") << QStringList{"Hour", "Day"} << 0 << false << false;
    QTest::newRow("a long choice chosen") << QStringList{"Hour", name} << 1 << false << true;
    QTest::newRow("a long choice not chosen") << QStringList{"Hour", name} << 0 << false << false;
    QTest::newRow("a long choice arriving") << QStringList{"Hour", name} << 1 << true << true;
    QTest::newRow("a long Chinese choice arriving") << QStringList{"小时", chinese} << 1 << true << true;
}

// However long a choice, the box asks for no more than its cap, and its window stays on the
// screen; the chosen choice shows elided where it does not fit, whole in the tooltip, and the
// drop-down list shows every choice whole.
void TestEditWidgets::comboBoxKeepsItsWindowOnScreen()
{
    QFETCH(QStringList, choices);
    QFETCH(int, chosen);
    QFETCH(bool, arriveShown);
    QFETCH(bool, elided);
    QWidget window;
    auto *form = new QFormLayout(&window);
    auto *box = new YVQComboBox(&window);
    // Makes the box follow its contents, so without a cap a 100-character choice would stretch it
    // and the window around it.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setToolTip(QStringLiteral("Select a unit."));
    form->addRow(QStringLiteral("Unit"), box);
    auto *model = new QStandardItemModel(box);
    box->setModel(model);
    // Called exactly once per row, either before the window is shown or after, so both the first
    // layout and a later change of contents are covered.
    const auto fill = [&] {
        for (const QString &choice : std::as_const(choices))
            model->appendRow(new QStandardItem(choice));
        box->setCurrentIndex(chosen);
    };
    if (!arriveShown)
        fill();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (arriveShown)
        fill();
    // Lets the window take the size its layout now asks for; without it, choices that arrived late
    // might not show their effect on the width.
    window.adjustSize();

    const QRect screen = window.screen()->availableGeometry();
    QVERIFY(box->widthCap() < screen.width() / 2);
    QVERIFY2(window.width() < screen.width(), qPrintable(QString::number(window.width())));
    QVERIFY(box->width() <= box->widthCap());
    QVERIFY(box->minimumSizeHint().width() <= box->widthCap());
    const QString text = choices.at(chosen);
    QCOMPARE(box->elidesChoice(), elided);
    // Short choices: the box is as wide as they need.
    if (choices.constLast().size() < 10)
        QVERIFY(box->width() > box->fontMetrics().horizontalAdvance(choices.constLast()));

    // The tooltip shows the chosen text whole where the box elides it, else the box's own tip.
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    // The help event is sent directly instead of hovering with the mouse. The tooltip may appear a
    // little later, so its visibility is polled.
    QCoreApplication::sendEvent(box, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), box->elidesChoice() ? text + QStringLiteral("\nSelect a unit.")
                                                   : QStringLiteral("Select a unit."));
    QToolTip::hideText();

    // The list shows each choice whole, within the screen.
    box->showPopup();
    // The popup is a top-level window of its own, so its geometry is in screen coordinates and can
    // be compared with the available area below.
    QWidget *list = box->view()->window();
    QTRY_VERIFY(list->isVisible());
    for (const QString &choice : std::as_const(choices)) {
        const int needs = box->view()->fontMetrics().horizontalAdvance(choice);
        // A choice wider than the screen cannot be shown whole, so the width demanded is capped at
        // 40 pixels less than the screen's.
        QVERIFY2(box->view()->viewport()->width() >= qMin(needs, screen.width() - 40),
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(box->view()->viewport()->width()).arg(needs)));
    }
    QVERIFY2(screen.contains(list->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(list->x()).arg(list->y()).arg(list->width()).arg(list->height())));
    box->hidePopup();
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT classes are defined in a source file, not in a header.
QTEST_MAIN(TestEditWidgets)
#include "tst_editwidgets.moc"
