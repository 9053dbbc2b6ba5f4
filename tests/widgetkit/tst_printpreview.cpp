/*
 * Checks how a table's rows are divided into printed pages, which paper is chosen, what the
 * preview draws and what the PDF export writes. fill() loads a model shared by the tests, a
 * preview is built on the view, and the results are read from its page figures, from its scene
 * while a handler plays the user, or from the written file. The expected counts rest on 59 rows to
 * an A4 page, so init() sets a German default locale before each test and cleanup() goes back to
 * the system's.
 */
#include "YVQDialogSeam.h"
#include "YVQTableView.h"
#include "ZQPreviewDialog.h"

#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// Counts the page objects of a PDF file.
int pdfPageCount(const QString &path)
{
    // Returns -1 when the file cannot be opened or does not start like a PDF, which no expected
    // page count can equal.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF"))
        return -1;
    // The lookahead rejects a letter after "/Page", so the "/Type /Pages" node that groups the
    // pages is not counted as a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    // Latin-1 turns each byte into exactly one character, so the binary parts of the file cannot
    // upset the conversion.
    return int(QString::fromLatin1(bytes).count(page));
}

// Collects the strings of the simple text items and skips other items, for which the cast gives
// null. The order is that of stacking, not of reading, so callers should test with contains(),
// which compares whole strings: "r0" is not found in "r10".
QStringList sceneTexts(QGraphicsScene *scene)
{
    QStringList texts;
    for (QGraphicsItem *item : scene->items()) {
        if (auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item))
            texts << text->text();
    }
    return texts;
}
} // namespace

class TestPrintPreview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pageCountFollowsRows_data();
    void pageCountFollowsRows();
    void paperFollowsLocale_data();
    void paperFollowsLocale();
    void pagesWithoutPrinterAsWithOne_data();
    void pagesWithoutPrinterAsWithOne();
    void exportsCountablePdf_data();
    void exportsCountablePdf();
    void previewShowsPagesAndZooms();
    void paperTooShortForARow();
    void noModelNoDialog();

private:
    void fill(int rows);

    // Shared by all tests and not emptied between them, so a test that depends on the rows calls
    // fill() first.
    QStandardItemModel m_model;
    // Has no parent widget, so cleanup() must delete it.
    YVQTableView *m_view = nullptr;
    // One directory serves the whole run and is removed with this object. Files of earlier rows
    // stay in it, which is why the export rows use different names.
    QTemporaryDir m_dir;
};

void TestPrintPreview::init()
{
    // Germany uses A4. Without a fixed locale the paper, and with it the page counts, would depend
    // on the machine running the test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    YVQDialogSeam::setScripted(true);
    YVQDialogSeam::reset();
    m_view = new YVQTableView(nullptr);
    m_view->setModel(&m_model);
}

void TestPrintPreview::cleanup()
{
    delete m_view;
    m_view = nullptr;
    // Needed because init() and some tests change the default locale, which is global to the
    // process.
    QLocale::setDefault(QLocale::system());
}

void TestPrintPreview::fill(int rows)
{
    // clear() drops the header labels along with the rows, so the labels have to be set after it.
    // The model takes ownership of the items appended below.
    m_model.clear();
    m_model.setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("Name"), QStringLiteral("Type")});
    for (int row = 0; row < rows; ++row) {
        m_model.appendRow({new QStandardItem(QStringLiteral("r%1").arg(row)),
                           new QStandardItem(QStringLiteral("Ship %1").arg(row)),
                           new QStandardItem(QStringLiteral("Bulk"))});
    }
}

// With 59 rows to a page, 120 rows fill two pages and leave 2 for a third. 59 and 60 sit on either
// side of the page break, and an empty list has no pages.
void TestPrintPreview::pageCountFollowsRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::newRow("120 rows") << 120 << 3;
    QTest::newRow("59 rows") << 59 << 1;
    QTest::newRow("60 rows") << 60 << 2;
    QTest::newRow("no rows") << 0 << 0;
}

void TestPrintPreview::pageCountFollowsRows()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    fill(rows);
    // Declared before the preview, which holds its address, so that it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    ZQPreviewDialog preview(m_view, &printer);
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(preview.rowsPerPage(), 59);
    QCOMPARE(preview.pageCount(), pages);
    QCOMPARE(preview.gridMode(), ZQPreviewDialog::NormalGrid);
}

// The United States and Canada expect Letter; China and the United Kingdom expect A4, so language
// alone does not decide: English appears with both.
void TestPrintPreview::paperFollowsLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates)
                                   << int(QPageSize::Letter);
    QTest::newRow("Canada") << QLocale(QLocale::English, QLocale::Canada) << int(QPageSize::Letter);
    QTest::newRow("China") << QLocale(QLocale::Chinese, QLocale::China) << int(QPageSize::A4);
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                    << int(QPageSize::A4);
}

void TestPrintPreview::paperFollowsLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(int, paper);
    QLocale::setDefault(locale);
    fill(10);
    QPrinter printer(QPrinter::HighResolution);
    ZQPreviewDialog preview(m_view, &printer);
    // The size is read from the printer, not from the preview: constructing the preview is what
    // sets up the printer it was handed.
    QCOMPARE(int(printer.pageLayout().pageSize().id()), paper);
    QVERIFY(printer.fullPage());
}

void TestPrintPreview::pagesWithoutPrinterAsWithOne_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("A4") << QLocale(QLocale::Chinese, QLocale::China);
    QTest::newRow("Letter") << QLocale(QLocale::English, QLocale::UnitedStates);
}

// The list's preview gets no printer (asking the print system for one is what kept it from
// showing): its pages are those a high-resolution printer would give.
void TestPrintPreview::pagesWithoutPrinterAsWithOne()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    fill(200);
    // Runs the preview and returns its paper rectangle. The scene is read inside the handler,
    // while the dialog is being run. The handler writes to a local variable by reference, so it is
    // valid only during this call.
    auto shownPaper = [](ZQPreviewDialog &preview) {
        QRectF paper;
        YVQDialogSeam::setDialogHandler([&](QDialog *dialog) {
            paper = dialog->findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->scene()->sceneRect();
            return int(QDialog::Rejected);
        });
        preview.exec();
        return paper;
    };
    QPrinter printer(QPrinter::HighResolution);
    ZQPreviewDialog withPrinter(m_view, &printer);
    ZQPreviewDialog without(m_view, nullptr);
    QCOMPARE(without.rowsPerPage(), withPrinter.rowsPerPage());
    QCOMPARE(without.pageCount(), withPrinter.pageCount());
    const QRectF expected = shownPaper(withPrinter);
    // If the handler never ran, both rectangles would be empty and compare as equal. Asking for a
    // real width first rules that out.
    QVERIFY(expected.width() > 800);
    QCOMPARE(shownPaper(without), expected);
}

// The chosen column is the name picked in the file dialog, and written is the file expected on
// disk. A name without a suffix gets ".pdf", as "list" becomes "list.pdf", while "one.out" keeps
// its own.
void TestPrintPreview::exportsCountablePdf_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("handedPrinter");
    QTest::newRow("120 rows, no suffix") << 120 << "list"
                                         << "list.pdf" << 3 << true;
    QTest::newRow("60 rows, pdf") << 60 << "two.pdf"
                                  << "two.pdf" << 2 << true;
    QTest::newRow("other suffix kept") << 10 << "one.out"
                                       << "one.out" << 1 << true;
    // A list without rows still exports its page of titles, and the export ends.
    QTest::newRow("no rows") << 0 << "empty"
                             << "empty.pdf" << 1 << true;
    // The preview makes its own printer to export.
    QTest::newRow("no printer handed") << 120 << "own"
                                       << "own.pdf" << 3 << false;
}

void TestPrintPreview::exportsCountablePdf()
{
    QFETCH(int, rows);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(int, pages);
    QFETCH(bool, handedPrinter);
    fill(rows);
    QPrinter printer(QPrinter::HighResolution);
    ZQPreviewDialog preview(m_view, handedPrinter ? &printer : nullptr);
    preview.setHeaderText(QStringLiteral("Ship List"));
    // Exactly one path is queued, for the first export; the second one finds the queue empty and
    // so is cancelled.
    YVQDialogSeam::pushFile(m_dir.filePath(chosen));
    preview.exportPdf(m_dir.path());
    QCOMPARE(YVQDialogSeam::lastShown().kind, YVQShownDialog::SaveFile);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Export PDF"));
    QCOMPARE(YVQDialogSeam::lastShown().detail, QStringLiteral("*.pdf"));
    QCOMPARE(pdfPageCount(m_dir.filePath(written)), pages);

    // Cancelled: nothing is written.
    const int files = int(QDir(m_dir.path()).entryList(QDir::Files).size());
    preview.exportPdf(m_dir.path());
    QCOMPARE(int(QDir(m_dir.path()).entryList(QDir::Files).size()), files);
}

void TestPrintPreview::previewShowsPagesAndZooms()
{
    fill(120);
    QPrinter printer(QPrinter::HighResolution);
    ZQPreviewDialog preview(m_view, &printer);
    preview.setHeaderText(QStringLiteral("Ship List"));
    preview.setGridMode(ZQPreviewDialog::NoGrid);
    QStringList firstPage;
    QStringList lastPage;
    int rectangles = -1;
    QString spinText;
    // The handler plays the user: it finds the widgets by object name, reads page one, turns to
    // page three and zooms in. The results go into variables outside it and are checked after
    // exec(), since a failing check inside a function that returns a value would not compile.
    YVQDialogSeam::setDialogHandler([&](QDialog *dialog) {
        QGraphicsView *view = dialog->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
        QSpinBox *spin = dialog->findChild<QSpinBox *>(QStringLiteral("pageSpinBox"));
        firstPage = sceneTexts(view->scene());
        // Changing the value redraws the scene before the call returns, so the texts read next are
        // those of page three.
        spin->setValue(3);
        spinText = spin->text();
        lastPage = sceneTexts(view->scene());
        rectangles = 0;
        for (QGraphicsItem *item : view->scene()->items())
            rectangles += item->type() == QGraphicsRectItem::Type;
        QToolButton *zoomIn = dialog->findChild<QToolButton *>(QStringLiteral("zoomInToolButton"));
        for (int i = 0; i < 6; ++i)
            zoomIn->click();
        return int(QDialog::Rejected);
    });
    QCOMPARE(preview.exec(), int(QDialog::Rejected));
    QCOMPARE(preview.objectName(), QStringLiteral("ZQPreviewDialog"));
    QVERIFY(firstPage.contains(QStringLiteral("Ship List")));
    QVERIFY(firstPage.contains(QStringLiteral("No")));
    QVERIFY(firstPage.contains(QStringLiteral("r0")));
    QVERIFY(firstPage.contains(QStringLiteral("Page: 1 / 3")));
    // Two full pages hold rows 0 to 117, as 2 times 59 is 118, so the last page has just r118 and
    // r119.
    QVERIFY(lastPage.contains(QStringLiteral("r118")));
    QVERIFY(lastPage.contains(QStringLiteral("r119")));
    QVERIFY(!lastPage.contains(QStringLiteral("r117")));
    QVERIFY(lastPage.contains(QStringLiteral("Page: 3 / 3")));
    QCOMPARE(spinText, QStringLiteral("3 / 3"));
    QCOMPARE(rectangles, 1); // no grid: only the paper's edge
    QCOMPARE(preview.zoomLevel(), 10);
}

void TestPrintPreview::paperTooShortForARow()
{
    fill(30);
    QPrinter printer(QPrinter::HighResolution);
    ZQPreviewDialog preview(m_view, &printer);
    // Both start at -1 so that the expected 0 cannot be mistaken for a handler that never ran.
    int pagesAfterSetup = -1;
    int rowsAfterSetup = -1;
    YVQDialogSeam::setDialogHandler([&](QDialog *dialog) {
        // The handler is entered twice, one call inside the other. The outer call gets the preview
        // and clicks its setup button, which opens the page setup dialog and brings the inner call
        // here to set the tiny paper.
        if (auto *setup = qobject_cast<QPageSetupDialog *>(dialog)) {
            setup->printer()->setPageSize(QPageSize(QSizeF(2, 1.2), QPageSize::Inch, QStringLiteral("Tiny")));
            return int(QDialog::Accepted);
        }
        dialog->findChild<QToolButton *>(QStringLiteral("setupToolButton"))->click();
        // Read after click(), which returns only when the page setup has been accepted and the
        // pages have been worked out again.
        pagesAfterSetup = preview.pageCount();
        rowsAfterSetup = preview.rowsPerPage();
        return int(QDialog::Rejected);
    });
    preview.exec();
    QCOMPARE(rowsAfterSetup, 0);
    QCOMPARE(pagesAfterSetup, 0);
    YVQDialogSeam::pushFile(m_dir.filePath(QStringLiteral("tiny.pdf")));
    preview.exportPdf(m_dir.path());
    // Though the preview counts no pages, the export still writes one, just as it does for a list
    // without rows.
    QCOMPARE(pdfPageCount(m_dir.filePath(QStringLiteral("tiny.pdf"))), 1);
}

// Neither a view without a model nor a missing view can be previewed. exec() then returns -1,
// which differs from both Rejected (0) and Accepted (1).
void TestPrintPreview::noModelNoDialog()
{
    YVQTableView empty(nullptr);
    QPrinter printer(QPrinter::HighResolution);
    ZQPreviewDialog preview(&empty, &printer);
    QCOMPARE(preview.exec(), -1);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    ZQPreviewDialog noView(nullptr, &printer);
    QCOMPARE(noView.exec(), -1);
}

QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
