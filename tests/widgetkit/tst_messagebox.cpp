/*
 * Checks what the message box functions show and return, without a person at the screen. A test
 * may queue an answer, calls one of the static box functions, then reads from the seam's record
 * the title, text, detail, icon and buttons that were shown. The seam's state is static and so
 * shared by the tests, which is why init() resets it before each one. The last test turns to the
 * seam itself and covers file choosers and plain dialogs.
 */
#include "YVQDialogSeam.h"
#include "YVQMessageBox.h"
#include "YVTestPath.h"

#include <YVQDtoRtn.h>

#include <QDialog>
#include <QTranslator>
#include <QtTest>

// QtTest runs the private slots as tests in the order declared. A slot whose name ends in _data
// only supplies rows, and the slot it is named after then runs once for each row.
class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void showsReturnRecord();
    void detailsSpeakTheUsersLanguage_data();
    void detailsSpeakTheUsersLanguage();
    void showsTexts();
    void showsOtherUsersTextAsPlainText_data();
    void showsOtherUsersTextAsPlainText();
    void convenienceBoxesAlwaysShow();
    void questionShowsAskedButtons();
    void seamScriptsFilesAndDialogs();
};

// QtTest calls this before each test function and again before each data row, so shownCount() and
// lastShown() speak only of the current case.
void TestMessageBox::init()
{
    YVQDialogSeam::setScripted(true);
    YVQDialogSeam::reset();
}

void TestMessageBox::showsReturnRecord()
{
    YVQDtoRtn rtn;
    rtn.setErrorCode(QStringLiteral("1"));
    rtn.setMessage(QStringLiteral("Connection Refused"));
    rtn.setDetailedMessage(QStringLiteral("x"));
    // The spy has to exist before show() is called, because it records only signals sent after its
    // creation.
    QSignalSpy shownSpy(YVQDialogSeam::instance(), &YVQDialogSeam::dialogShown);
    const int answer =
        YVQMessageBox::show(nullptr, &rtn, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    // No answer was queued, so the box returns its default button.
    QCOMPARE(answer, int(QMessageBox::Ok));
    QCOMPARE(shownSpy.count(), 1);
    const YVQShownDialog shown = YVQDialogSeam::lastShown();
    QCOMPARE(shown.kind, YVQShownDialog::MessageBox);
    // The caller passes no title here; the expected one goes with the Warning icon.
    QCOMPARE(shown.title, QStringLiteral("Warning"));
    QCOMPARE(shown.text, QStringLiteral("Connection Refused"));
    // Four lines; the box shows CR LF as a plain line break.
    QCOMPARE(shown.detail,
             QStringLiteral("Error Code:1\nStatus:\nMessage:Connection Refused\nDetailedMessage:x"));
    QCOMPARE(shown.icon, int(QMessageBox::Warning));
    QCOMPARE(shown.buttons, int(QMessageBox::Ok));
}

// The status column holds the word as the record carries it, and the detail column what the user
// reads. In Chinese "failed" becomes 失败 and "success" becomes 成功, while in English "failed" stays
// as it is. An empty language means that no translator is installed.
void TestMessageBox::detailsSpeakTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("detail");
    QTest::newRow("English, failed") << "" << "failed" << "Error Code:5\nStatus:failed\nMessage:m\nDetailedMessage:d";
    QTest::newRow("Chinese, failed") << "zh" << "failed" << "错误代码：5\n状态：失败\n消息：m\n详细信息：d";
    QTest::newRow("Chinese, success") << "zh" << "success" << "错误代码：5\n状态：成功\n消息：m\n详细信息：d";
    // A word the protocol does not know is shown as it came.
    QTest::newRow("Chinese, another word") << "zh" << "locked" << "错误代码：5\n状态：locked\n消息：m\n详细信息：d";
}

// A refusal's details name its status in the user's language, as they name everything else.
void TestMessageBox::detailsSpeakTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, status);
    QFETCH(QString, detail);
    QTranslator translator;
    // The translator must be in place before show(), which builds the labels. For "zh" the path
    // ends in "/chn/core_zh.qm". If loading fails, the test stops here and prints that path.
    if (!language.isEmpty()) {
        const QString file = yvTestPath(YV_TREE_TRANSLATIONS "/chn/core_") + language + QStringLiteral(".qm");
        QVERIFY2(translator.load(file), qPrintable(file));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    YVQDtoRtn rtn;
    rtn.setErrorCode(QStringLiteral("5"));
    rtn.setStatus(status);
    rtn.setMessage(QStringLiteral("m"));
    rtn.setDetailedMessage(QStringLiteral("d"));
    YVQMessageBox::show(nullptr, &rtn);
    // Removed before the comparison, since a failing QCOMPARE returns from the function at once.
    // For the English row nothing was installed and the call does nothing.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(YVQDialogSeam::lastShown().detail, detail);
}

void TestMessageBox::showsTexts()
{
    // Cancel is queued because it differs from the default Ok, so the result proves that the
    // queued answer was used.
    YVQDialogSeam::pushAnswer(QMessageBox::Cancel);
    const int answer =
        YVQMessageBox::show(nullptr, QStringLiteral("Title"), QStringLiteral("Text"), QString(),
                            QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    QCOMPARE(answer, int(QMessageBox::Cancel));
    const YVQShownDialog shown = YVQDialogSeam::lastShown();
    QCOMPARE(shown.title, QStringLiteral("Title"));
    // Shown from plain texts, the detail has two lines instead of the four of a return record. The
    // empty detailed message still gets its label.
    QCOMPARE(shown.detail, QStringLiteral("Message:Text\nDetailedMessage:"));
    QCOMPARE(shown.defaultButton, int(QMessageBox::Ok));

    // This box is only constructed, not run, so its size and window type must already be set by
    // the constructor.
    YVQMessageBox box(nullptr, QStringLiteral("T"), QStringLiteral("Text"), QStringLiteral("D"),
                      QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    QCOMPARE(box.size(), QSize(400, 100));
    // The mask drops the hint bits, such as those for title bar buttons, and leaves the window
    // type alone.
    QCOMPARE(box.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
}

// One row for each way of handing text to a box, so that none of them can fall back to rich text
// unnoticed.
void TestMessageBox::showsOtherUsersTextAsPlainText_data()
{
    QTest::addColumn<int>("kind"); // 0 return record, 1 texts, 2 warning, 3 question
    QTest::newRow("return record") << 0;
    QTest::newRow("texts") << 1;
    QTest::newRow("warning") << 2;
    QTest::newRow("question") << 3;
}

// A refusal quoting what another user typed shows the markup as text, and no link in it opens.
void TestMessageBox::showsOtherUsersTextAsPlainText()
{
    QFETCH(int, kind);
    const QString typed = QStringLiteral("The code <a href=\"https://example.com/\">renew here</a> is in use.");
    YVQDtoRtn rtn;
    // Only row 0 passes this record on; the other rows hand the same string over directly.
    rtn.setMessage(typed);
    switch (kind) {
    case 0:
        YVQMessageBox::show(nullptr, &rtn);
        break;
    case 1:
        YVQMessageBox::show(nullptr, QStringLiteral("Title"), typed, QString(), QMessageBox::Warning,
                            QMessageBox::Ok, QMessageBox::Ok);
        break;
    case 2:
        YVQMessageBox::warning(nullptr, QStringLiteral("Title"), typed);
        break;
    default:
        YVQMessageBox::question(nullptr, QStringLiteral("Title"), typed, QMessageBox::Yes | QMessageBox::No);
    }
    const YVQShownDialog shown = YVQDialogSeam::lastShown();
    // The text must arrive unchanged, with its tags neither stripped nor escaped; the plain text
    // format is what makes them appear as typed characters.
    QCOMPARE(shown.text, typed);
    QCOMPARE(shown.textFormat, int(Qt::PlainText));
    // Mouse and keyboard are separate flags in Qt, so a link could still be opened by one if only
    // the other were checked.
    QVERIFY(!(shown.textInteraction & Qt::LinksAccessibleByMouse));
    QVERIFY(!(shown.textInteraction & Qt::LinksAccessibleByKeyboard));
}

// The flag m_bShowed is true once the first warning has been shown. The second warning must appear
// all the same, so the flag may not be used to hold back later boxes.
void TestMessageBox::convenienceBoxesAlwaysShow()
{
    QCOMPARE(YVQMessageBox::warning(nullptr, QStringLiteral("W"), QStringLiteral("first")),
             int(QMessageBox::Ok));
    QVERIFY(YVQMessageBox::m_bShowed);
    QCOMPARE(YVQMessageBox::warning(nullptr, QStringLiteral("W"), QStringLiteral("second")),
             int(QMessageBox::Ok));
    QCOMPARE(YVQMessageBox::critical(nullptr, QStringLiteral("C"), QStringLiteral("third")),
             int(QMessageBox::Ok));
    QCOMPARE(YVQMessageBox::information(nullptr, QStringLiteral("I"), QStringLiteral("fourth")),
             int(QMessageBox::Ok));
    const QList<YVQShownDialog> shown = YVQDialogSeam::shown();
    // Two warnings, one critical and one information box make four. The list runs from the oldest,
    // so index 1 is the second warning.
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(1).text, QStringLiteral("second"));
    QCOMPARE(shown.at(1).icon, int(QMessageBox::Warning));
    QCOMPARE(shown.at(2).icon, int(QMessageBox::Critical));
    QCOMPARE(shown.at(3).icon, int(QMessageBox::Information));
    // Constructing a box sets the static flag back to false, even though the box is not shown.
    YVQMessageBox box(nullptr);
    QVERIFY(!YVQMessageBox::m_bShowed);
}

void TestMessageBox::questionShowsAskedButtons()
{
    // No differs from the default Yes, so the result can only come from the queue. The first
    // question uses the answer up, which leaves the second one to its default.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    QCOMPARE(YVQMessageBox::question(nullptr, QStringLiteral("Q"), QStringLiteral("Delete it?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
             int(QMessageBox::No));
    YVQShownDialog shown = YVQDialogSeam::lastShown();
    QCOMPARE(shown.buttons, int(QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(shown.icon, int(QMessageBox::Question));
    // Unanswered, a box takes its default button.
    QCOMPARE(YVQMessageBox::question(nullptr, QStringLiteral("Q"), QStringLiteral("Again?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
             int(QMessageBox::Yes));
}

// File choosers take their result from queued paths, and other dialogs take theirs from queued
// answers or from a handler.
void TestMessageBox::seamScriptsFilesAndDialogs()
{
    YVQDialogSeam::pushFile(QStringLiteral("/tmp/a.pdf"));
    QCOMPARE(YVQDialogSeam::getSaveFileName(nullptr, QStringLiteral("Export PDF"), QStringLiteral("/tmp"),
                                            QStringLiteral("*.pdf")),
             QStringLiteral("/tmp/a.pdf"));
    QCOMPARE(YVQDialogSeam::lastShown().kind, YVQShownDialog::SaveFile);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Export PDF"));
    // A caller that names no options gets 0, which leaves Qt's own question about overwriting
    // switched on.
    QCOMPARE(YVQDialogSeam::lastShown().options, 0);
    // A caller that asks about an existing file itself keeps the dialog from asking too.
    YVQDialogSeam::pushFile(QStringLiteral("/tmp/b.pdf"));
    YVQDialogSeam::getSaveFileName(nullptr, QStringLiteral("Export PDF"), QStringLiteral("/tmp"),
                                   QStringLiteral("*.pdf"), QFileDialog::DontConfirmOverwrite);
    QCOMPARE(YVQDialogSeam::lastShown().options, int(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(YVQDialogSeam::getOpenFileName(nullptr, QStringLiteral("Open")),
             QString()); // nothing queued: cancel
    // Both paths are queued as one selection, so a single call returns the two together.
    YVQDialogSeam::pushFiles({QStringLiteral("/a"), QStringLiteral("/b")});
    QCOMPARE(YVQDialogSeam::getOpenFileNames(nullptr, QStringLiteral("Open")).size(), 2);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Edit"));
    // With nothing queued a plain dialog counts as rejected, unlike a message box, which takes its
    // default button.
    QCOMPARE(YVQDialogSeam::execDialog(&dialog), int(QDialog::Rejected));
    YVQDialogSeam::pushAnswer(QDialog::Accepted);
    QCOMPARE(YVQDialogSeam::execDialog(&dialog), int(QDialog::Accepted));
    // The handler's return value is passed through as it is. 7 is neither Accepted nor Rejected,
    // so it can only have come from here.
    YVQDialogSeam::setDialogHandler(
        [](QDialog *d) { return d->windowTitle() == QLatin1String("Edit") ? 7 : 0; });
    QCOMPARE(YVQDialogSeam::execDialog(&dialog), 7);
    // For a plain dialog the recorded text is its class name; the window title here is "Edit".
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("QDialog"));
    // Two save choosers, two open choosers and three runs of the dialog make seven. The cancelled
    // chooser and the rejected dialog count too.
    QCOMPARE(YVQDialogSeam::shownCount(), 7);
    YVQDialogSeam::reset();
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
