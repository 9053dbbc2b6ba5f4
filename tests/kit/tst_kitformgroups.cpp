// A kit form's titled boxes (inputs and detail values placed in them, the folded ones unfolded by
// the ">>" button) and its date inputs, which hold no date until one is given.
#include "YVQFieldBinding.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"

#include "YVQEditToolBar.h"
#include "YVQPushButton.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTranslator>
#include <QtTest>

namespace {
// Checks a record form built from a hand-made YVQRecordFamily: its boxes or tab pages, the button
// that folds a box away, and its date input. Two tests run twice, once on a YVQRecordDialog and
// once on a YVQRecordDetailPane, and reach the inputs through a function that hides which of the
// two they hold. The others build a dialog alone. One translator, installed before the first form
// is built, puts angle brackets around the texts of the family's context, so a title shows whether
// it went through translation.
class MarkingTranslator : public QTranslator
{
public:
    // "Basic" in FormTexts becomes "<Basic>". For another context the null string tells Qt that
    // nothing was found here, and it goes on to the next translator or the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QByteArray(context) == "FormTexts" ? QStringLiteral("<%1>").arg(QString::fromUtf8(source))
                                                  : QString();
    }
    // No file is loaded, so the base class would answer true, and installTranslator() returns
    // early with false for an empty translator, without telling widgets of a language change.
    bool isEmpty() const override { return false; }
};

// Returned by value, so a test can add inputs or unfold a box in its own copy without touching the
// others.
YVQRecordFamily groupedFamily()
{
    YVQRecordFamily f;
    f.textContext = "FormTexts";
    f.groups = {YVQFormGroup("basic", "Basic"), YVQFormGroup("more", "More").inColumn(1).foldedAway()};
    // Positions count within a box: name and speed both stand at 0, 0 but in different boxes. The
    // memo names no box, so its row 9 is one of the form's own grid.
    const QList<YVQFieldSpec> fields = {YVQFieldSpec::line("name", "Name").at(0, 0).in("basic"),
                                        YVQFieldSpec::date("built", "Built").at(1, 0).in("basic"),
                                        YVQFieldSpec::line("speed", "Speed").at(0, 0).in("more"),
                                        YVQFieldSpec::line("memo", "Memo").at(9, 0)};
    f.inputs = fields;
    f.detailFields = fields;
    f.addTitle = "Add";
    return f;
}

// Climbs from the field itself through its parents and gives the nearest group box, or null when
// the top is reached without one.
QGroupBox *boxOf(QWidget *field)
{
    for (QWidget *w = field; w; w = w->parentWidget()) {
        if (auto *box = qobject_cast<QGroupBox *>(w))
            return box;
    }
    return nullptr;
}
} // namespace

class TstKitFormGroups : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so each form finds the translator in place
    // when it is built.
    void initTestCase() { QCoreApplication::installTranslator(&m_translator); }

    void boxesHoldTheirFieldsAndUnfold_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("dialog") << true;
        QTest::newRow("detail") << false;
    }
    // Goes from folded to unfolded and back on one form, so each stage builds on the one before
    // it.
    void boxesHoldTheirFieldsAndUnfold()
    {
        QFETCH(bool, dialog);
        // The form has no parent, so this pointer owns it. The function below keeps only a plain
        // pointer to the same form and must not be called once the form is gone.
        std::unique_ptr<QWidget> form;
        std::function<QWidget *(const QString &)> field;
        if (dialog) {
            auto *d =
                new YVQRecordDialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), groupedFamily());
            field = [d](const QString &p) {
                return d->input(p);
            };
            form.reset(d);
        } else {
            auto *d = new YVQRecordDetailPane(nullptr, nullptr, groupedFamily());
            field = [d](const QString &p) {
                return d->field(p);
            };
            form.reset(d);
        }
        // isVisible() is false for every child of a window not yet shown, so the check that speed
        // is hidden means something only after this.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(boxOf(field("name"))->objectName(), QStringLiteral("basic"));
        QCOMPARE(boxOf(field("name"))->title(), QStringLiteral("<Basic>"));
        QCOMPARE(boxOf(field("speed"))->objectName(), QStringLiteral("more"));
        QVERIFY(!boxOf(field("memo"))); // no box named: the form's own grid
        QVERIFY(!field("speed")->isVisible());
        // Both sizes are taken before the first click, as the measure for the unfolded and the
        // refolded form.
        const QSize folded = form->size();
        const int basicWidth = boxOf(field("name"))->width();

        auto *toggle = form->findChild<YVQPushButton *>(QStringLiteral("foldToggle"));
        QVERIFY(toggle);
        if (dialog) {
            // The boxes and their toggle scroll with the form, below the dialog's toolbar.
            auto *scroll = form->findChild<QScrollArea *>(QStringLiteral("yvFormScroll"));
            QVERIFY(scroll && scroll->isAncestorOf(boxOf(field("name"))) && scroll->isAncestorOf(toggle));
            const auto *bar = static_cast<YVQRecordDialog *>(form.get())->editToolBar();
            QVERIFY(boxOf(field("name"))->mapTo(form.get(), QPoint()).y() > bar->mapTo(form.get(), QPoint()).y());
        }
        QCOMPARE(toggle->text(), QStringLiteral(">>"));
        // Done before the click, so that contentIsModify() further down is asked about the
        // unfolding alone.
        if (dialog)
            static_cast<YVQRecordDialog *>(form.get())->setInitValue();
        toggle->click();
        QVERIFY(field("speed")->isVisible());
        QCOMPARE(toggle->text(), QStringLiteral("<<"));
        if (dialog) {
            // The window may get its new size only in later events, so the widths are polled while
            // the event loop runs, not compared at once.
            QTRY_VERIFY(form->width() > folded.width());
            // The boxes shown before keep their width: the form grows by the unfolded column.
            QTRY_VERIFY(boxOf(field("name"))->width() >= basicWidth);
            // Unfolded is no change to save.
            QVERIFY(!static_cast<YVQRecordDialog *>(form.get())->contentIsModify());
        }
        toggle->click();
        QVERIFY(!field("speed")->isVisible());
        QCOMPARE(toggle->text(), QStringLiteral(">>"));
        // Folding again must give back the exact width, not merely a smaller one.
        if (dialog)
            QTRY_COMPARE(form->width(), folded.width());
    }

    void unfoldedDialogStaysOnTheScreen()
    {
        // Unfolded, the boxes would make the dialog taller than the screen: it stops at the screen
        // and its form scrolls.
        YVQRecordFamily family = groupedFamily();
        // Adds rows 1 to 60 under speed in row 0, so the folded box holds 61 rows. Only the inputs
        // grow, as no detail pane is built here.
        for (int i = 0; i < 60; ++i)
            family.inputs.append(YVQFieldSpec::line(QStringLiteral("extra%1").arg(i), "Extra").at(1 + i, 0).in("more"));
        YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), family);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *toggle = dialog.findChild<YVQPushButton *>(QStringLiteral("foldToggle"));
        auto *scroll = dialog.findChild<QScrollArea *>(QStringLiteral("yvFormScroll"));
        QVERIFY(toggle && scroll);
        const QSize folded = dialog.size();
        toggle->click();
        // Waits for the unfolding to take effect first: the dialog still at its folded size could
        // pass the screen check below too early.
        QTRY_VERIFY(dialog.width() > folded.width());
        const QRect room = dialog.screen()->availableGeometry();
        // The frame geometry counts the window's title bar and borders, and contains() asks for
        // both a size that fits and a position inside the free area.
        QTRY_VERIFY2(room.contains(dialog.frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                    .arg(dialog.frameGeometry().width())
                                    .arg(dialog.frameGeometry().height())
                                    .arg(dialog.frameGeometry().x())
                                    .arg(dialog.frameGeometry().y())
                                    .arg(room.width())
                                    .arg(room.height())));
        // A maximum above 0 means the content is higher than the part shown.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    }

    void boxesStandBelowTheToolbar()
    {
        // The boxes scroll with the form's grid, below the dialog's toolbar.
        YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), groupedFamily());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *scroll = dialog.findChild<QScrollArea *>(QStringLiteral("yvFormScroll"));
        QVERIFY(scroll);
        // Asks the scrolled content itself, not just the scroll area, so the inputs are known to
        // move with it.
        QVERIFY(scroll->widget()->isAncestorOf(boxOf(dialog.input(QStringLiteral("name")))));
        QVERIFY(scroll->widget()->isAncestorOf(dialog.input(QStringLiteral("memo"))));
        QWidget *toolBar = dialog.editToolBar();
        // Both corners are mapped to the dialog, as each y() alone would count from a different
        // parent.
        QVERIFY(boxOf(dialog.input(QStringLiteral("name")))->mapTo(&dialog, QPoint(0, 0)).y() >
                toolBar->mapTo(&dialog, QPoint(0, 0)).y());
    }

    void pagesHoldTheirFields_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("dialog") << true;
        QTest::newRow("detail") << false;
    }
    void pagesHoldTheirFields()
    {
        QFETCH(bool, dialog);
        YVQRecordFamily f;
        f.textContext = "FormTexts";
        // The flag chooses the side of the tabs: true in the dialog's row puts them below, false
        // in the detail's row above.
        f.groups = {YVQFormGroup("facts", "Facts").asPage(dialog), YVQFormGroup("text", "Text").asPage(dialog)};
        const QList<YVQFieldSpec> fields = {YVQFieldSpec::line("name", "Name").at(0, 0).in("facts"),
                                            YVQFieldSpec::memo("content", "Content").at(0, 0).in("text")};
        f.inputs = fields;
        f.detailFields = fields;
        f.addTitle = "Add";
        std::unique_ptr<QWidget> form;
        std::function<QWidget *(const QString &)> field;
        if (dialog) {
            auto *d = new YVQRecordDialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), f);
            field = [d](const QString &p) { return d->input(p); };
            form.reset(d);
        } else {
            auto *d = new YVQRecordDetailPane(nullptr, nullptr, f);
            field = [d](const QString &p) { return d->field(p); };
            form.reset(d);
        }
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *pages = form->findChild<QTabWidget *>(QStringLiteral("formPages"));
        QVERIFY(pages);
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(0), QStringLiteral("<Facts>"));
        QCOMPARE(pages->tabText(1), QStringLiteral("<Text>"));
        // A dialog asked for them below its pages; the detail has them where tabs stand.
        QCOMPARE(pages->tabPosition(), dialog ? QTabWidget::South : QTabWidget::North);
        QVERIFY(pages->widget(0)->isAncestorOf(field("name")));
        QVERIFY(pages->widget(1)->isAncestorOf(field("content")));
        // findChild() searches all levels, so this also rules out a box inside a page.
        QVERIFY(!form->findChild<QGroupBox *>());
        QVERIFY(!form->findChild<YVQPushButton *>(QStringLiteral("foldToggle")));
    }

    void formWithoutFoldedBoxesHasNoToggle()
    {
        YVQRecordFamily family = groupedFamily();
        // The last group is "more", the only folded one; both boxes remain, but nothing is left to
        // unfold.
        family.groups.last().folded = false;
        YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), family);
        QVERIFY(!dialog.findChild<YVQPushButton *>(QStringLiteral("foldToggle")));
    }

    // A QDateEdit cannot hold an invalid date itself, so both the value read through the binding
    // and the text shown are checked for emptiness.
    void dateHoldsNoDateUntilGiven()
    {
        YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), groupedFamily());
        auto *date = qobject_cast<QDateEdit *>(dialog.input(QStringLiteral("built")));
        QVERIFY(date);
        QCOMPARE(YVQFieldBinding::value(date), QString());
        QCOMPARE(date->text().trimmed(), QString());
        // The time is dropped: "2024-05-06 00:00:00" is read back as "2024-05-06".
        YVQFieldBinding::setValue(date, QStringLiteral("2024-05-06 00:00:00"));
        QCOMPARE(YVQFieldBinding::value(date), QStringLiteral("2024-05-06"));
        // Having no date must also be reachable again after one was given, not just in a new form.
        YVQFieldBinding::clear(date);
        QCOMPARE(YVQFieldBinding::value(date), QString());
        QCOMPARE(date->text().trimmed(), QString());
    }

private:
    // A member, so it outlives the forms, which are local to the tests.
    MarkingTranslator m_translator;
};

// Creates the QApplication before the test object, as widgets need one to exist.
QTEST_MAIN(TstKitFormGroups)
#include "tst_kitformgroups.moc"
