/*
 * Shows a table's records as printed pages, and prints them or writes them to a PDF. The
 * constructor takes the column widths, fonts and time stamp from the view, and setupPage() works
 * out the paper, the rows per page and the page count. paintPage() then draws one page into the
 * shared scene, which the preview shows and print() and exportPdf() render to the printer. The
 * layout must be worked out again whenever the paper may have changed, before any page is painted.
 * exec() builds the form on its first call and connects the page controls.
 */
#include "ZQPreviewDialog.h"

#include "YVQDialogSeam.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"
#include "YVQWidgetClock.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {
// Page geometry in hundredths of an inch.
constexpr int LeftMargin = 20;
constexpr int RightMargin = 20;
constexpr int TopMargin = 10;
constexpr int BottomMargin = 10;
// Added to the body font's point size to give the row height, and used as a gap below the header
// and footer lines.
constexpr int RowSpacing = 8;
constexpr int HeaderHeight = 40;
constexpr int FooterHeight = 40;
constexpr int UnitsPerInch = 100;
// The highest count of zoom steps; the lowest is 0, and the view starts in the middle at 5.
constexpr int MaxZoomLevel = 10;
// A high-resolution printer's dots per inch: pages laid out before any printer exists measure the
// paper in these dots, as the printer would.
constexpr int PrinterResolution = 1200;
// A path into the Qt resources; buildForm() adds the file name of each icon.
const char IconPrefix[] = ":/16x16/icons/16x16/actions/";

QPen linePen(const QColor &color, qreal width)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

// The dialog's state. The widgets belong to the dialog through Qt's parents, while view, model and
// a printer handed in are plain pointers that must outlive their use here.
class ZQPreviewDialog::Private
{
public:
    // The form, built by exec().
    QVBoxLayout *vboxLayout = nullptr;
    QHBoxLayout *hboxLayout = nullptr;
    QToolButton *zoomInToolButton = nullptr;
    QToolButton *zoomOutToolButton = nullptr;
    QLabel *label = nullptr;
    QSlider *horizontalSlider = nullptr;
    QToolButton *prevToolButton = nullptr;
    QSpinBox *pageSpinBox = nullptr;
    QToolButton *nextToolButton = nullptr;
    QToolButton *setupToolButton = nullptr;
    QGraphicsView *graphicsView = nullptr;
    QHBoxLayout *hboxLayout1 = nullptr;
    QPushButton *okPushButton = nullptr;
    QPushButton *cancelPushButton = nullptr;

    // Read at each painting for column order, delegates and locale, so it is needed beyond the
    // constructor.
    YVQTableView *view = nullptr;
    // The printer handed in, or the one made at the first print, page set-up or export: asking
    // the print system for its printers takes longer than laying out the pages.
    QPrinter *printer = nullptr;
    // Set only when printer() had to make one; it is then freed with this object, and printer
    // above points to it.
    std::unique_ptr<QPrinter> ownPrinter;
    // The paper used for the layout while there is no printer; printer() also gives it to the one
    // it makes.
    QPageSize pageSize;
    Grids gridMode = NormalGrid;
    int rowsPerPage = 0;
    // 0 for a list without rows, though printing and export still produce one page then.
    int pages = 0;
    double rowHeight = 0;
    QString headerText;
    QString pageLabel;
    // Indexed by logical column, whatever order the header shows. Copied at construction, so later
    // resizing of the view does not change the pages.
    QList<int> columnWidths;
    QAbstractItemModel *model = nullptr;
    // Holds one page at a time; painting a page for the printer replaces the one previewed.
    QGraphicsScene *scene = nullptr;
    QFont titleFont;
    QFont headerFont;
    QFont bodyFont;
    // Taken once, so that all pages and repeated prints from this dialog bear the same time.
    QString dateStamp;
    // Counts steps, not a scale: 5 is the unscaled view and each step is a factor of 1.5.
    int zoomLevel = 5;
};

ZQPreviewDialog::ZQPreviewDialog(YVQTableView *view, QPrinter *printer, QWidget *parent)
    : QDialog(parent)
    , d(new Private)
{
    d->view = view;
    d->model = view ? view->model() : nullptr;
    d->printer = printer;
    d->scene = new QGraphicsScene(this);

    // Letter where the locale's territory is one of these or unspecified, A4 elsewhere.
    switch (QLocale().territory()) {
    case QLocale::AnyTerritory:
    case QLocale::Canada:
    case QLocale::UnitedStates:
    case QLocale::UnitedStatesMinorOutlyingIslands:
        d->pageSize = QPageSize(QPageSize::Letter);
        break;
    default:
        d->pageSize = QPageSize(QPageSize::A4);
        break;
    }
    if (printer) {
        // With the full page the printer's origin is the corner of the paper, as in the scene,
        // whose own margins are part of the drawing.
        printer->setFullPage(true);
        printer->setPageSize(d->pageSize);
    }
    d->pageLabel = tr("Page: ");
    // Without a model there is nothing to lay out; exec(), print() and exportPdf() make the same
    // check and do nothing.
    if (!d->model)
        return;

    for (int column = 0; column < d->model->columnCount(); ++column)
        d->columnWidths << view->columnWidth(column);

    d->titleFont = view->font();
    d->titleFont.setPointSize(17);
    d->titleFont.setBold(false);
    d->titleFont.setUnderline(false);
    d->headerFont = view->font();
    d->headerFont.setBold(true);
    d->headerFont.setUnderline(true);
    d->headerFont.setPointSize(9);
    d->bodyFont = view->font();
    d->bodyFont.setPointSize(9);

    const QLocale locale;
    const QDateTime now = YVQWidgetClock::now();
    d->dateStamp = locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral("  ") +
                   locale.toString(now.time(), QLocale::ShortFormat);
    setupPage();
}

ZQPreviewDialog::~ZQPreviewDialog()
{
    // Frees a printer made here as well, through ownPrinter; one handed in is left to its owner.
    delete d;
}

// The text is read when a page is painted, so it should be set before exec(); a page already in
// the scene keeps its old title.
void ZQPreviewDialog::setHeaderText(const QString &text)
{
    d->headerText = text;
}

void ZQPreviewDialog::setGridMode(Grids mode)
{
    d->gridMode = mode;
}

int ZQPreviewDialog::rowsPerPage() const
{
    return d->rowsPerPage;
}

int ZQPreviewDialog::pageCount() const
{
    return d->pages;
}

QString ZQPreviewDialog::headerText() const
{
    return d->headerText;
}

ZQPreviewDialog::Grids ZQPreviewDialog::gridMode() const
{
    return d->gridMode;
}

int ZQPreviewDialog::zoomLevel() const
{
    return d->zoomLevel;
}

// Gives the printer handed in, or makes one at the first call and keeps it. Code that must not
// wait for the print system reads d->printer instead and handles null, as setupPage() does.
QPrinter *ZQPreviewDialog::printer()
{
    if (!d->printer) {
        d->ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        d->ownPrinter->setFullPage(true);
        d->ownPrinter->setPageSize(d->pageSize);
        d->printer = d->ownPrinter.get();
    }
    return d->printer;
}

// Works out the scene size, rows per page and page count from the current paper. It changes
// neither the scene's items nor the page controls: callers repaint and call setupSpinBox() where
// those are in use.
void ZQPreviewDialog::setupPage()
{
    // With the 9 point body font a row is 9 + 8 = 17 units high.
    d->rowHeight = d->bodyFont.pointSize() + RowSpacing;
    double width = 0;
    double height = 0;
    if (d->printer) {
        const QRect paper = d->printer->paperRect(QPrinter::DevicePixel).toRect();
        // Dots over dots per inch give inches, times 100 the scene's units. Each direction uses
        // its own resolution, as the two may differ.
        width = double(paper.width()) / d->printer->logicalDpiX() * UnitsPerInch;
        height = double(paper.height()) / d->printer->logicalDpiY() * UnitsPerInch;
    } else {
        // The same whole-dot paper a full-page high-resolution printer reports.
        const QSize paper = d->pageSize.sizePixels(PrinterResolution);
        // Letter at 1200 dots per inch is 10200 by 13200 dots, which makes a scene of 850 by 1100.
        width = double(paper.width()) / PrinterResolution * UnitsPerInch;
        height = double(paper.height()) / PrinterResolution * UnitsPerInch;
    }
    // The rectangle is set explicitly, as it is also what gets rendered; otherwise the scene would
    // take its size from its items.
    d->scene->setSceneRect(0, 0, width, height);
    const int rows =
        int((height - TopMargin - BottomMargin - HeaderHeight - FooterHeight) / d->rowHeight - 3);
    // A paper too short for a single row gets no row pages at all rather than a division by zero.
    d->rowsPerPage = qMax(rows, 0);
    // The last page may be partly filled. On Letter (1100 - 100) / 17 - 3 leaves 55 rows, so 120
    // rows make 2 full pages and one of 10.
    const int modelRows = d->model ? d->model->rowCount() : 0;
    if (d->rowsPerPage == 0)
        d->pages = 0;
    else
        d->pages = modelRows / d->rowsPerPage + (modelRows % d->rowsPerPage ? 1 : 0);
}

// Puts the page count into the spin box's prefix and the limits of both controls. Needs the
// widgets of buildForm() and the count of setupPage().
void ZQPreviewDialog::setupSpinBox()
{
    d->pageSpinBox->setPrefix(QString::number(d->pages) + QStringLiteral(" / "));
    d->pageSpinBox->setMaximum(d->pages);
    d->horizontalSlider->setMaximum(d->pages);
}

// Draws one page, counted from 1, into the emptied scene, with the layout setupPage() left.
// Preview, print and PDF share it, so what is drawn here appears in all three.
void ZQPreviewDialog::paintPage(int page)
{
    d->scene->clear();
    if (!d->model || !d->view)
        return;
    const QRectF sceneRect = d->scene->sceneRect();
    const QFontMetrics headerMetrics(d->headerFont);
    const QFontMetrics bodyMetrics(d->bodyFont);
    const QFontMetrics titleMetrics(d->titleFont);
    const QHeaderView *header = d->view->horizontalHeader();
    const int rowHeight = int(d->rowHeight);
    // Text is placed by its top edge at y; grid and bands sit a fifth of a row lower, 3 units for
    // a row of 17, to surround it.
    const int bandOffset = rowHeight / 5;

    auto addText = [this](const QString &text, const QFont &font, qreal x, qreal y) {
        QGraphicsSimpleTextItem *item = d->scene->addSimpleText(text, font);
        item->setPos(x, y);
    };
    auto widthOf = [this](int logical) {
        // A column that was not there at construction gets width 0. The widths are screen pixels
        // used as hundredths of an inch: a column of 150 pixels prints 1.5 inches wide.
        return d->columnWidths.value(logical, 0);
    };

    // Column titles, in the order the user arranged the columns.
    int x = 0;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const int w = widthOf(logical);
        const QString title = d->model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        // Cut 8 units short of the column, so that a long title ends before the next one begins:
        // in a column of 100 it gets 92.
        addText(headerMetrics.elidedText(title, Qt::ElideRight, w - 8), d->headerFont, x + LeftMargin,
                TopMargin + HeaderHeight + RowSpacing);
        x += w;
    }

    // Rows.
    for (int slot = 0; slot < d->rowsPerPage; ++slot) {
        // With 55 rows per page, page 2 starts at row 55 and ends at row 109. The check below ends
        // the loop on a last page that is not full, and for a page number below 1.
        const int row = (page - 1) * d->rowsPerPage + slot;
        if (row < 0 || row >= d->model->rowCount())
            break;
        // The first row starts two row heights below the header line, which leaves space for the
        // titles. On Letter the 55th row starts at 54 * 17 + 50 + 34 = 1002 and its box ends at
        // 1022, above the footer line at 1050.
        const int y = slot * rowHeight + TopMargin + HeaderHeight + 2 * rowHeight;
        x = 0;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            const int w = widthOf(logical);
            // Printed as the list shows it (a column of money through its delegate).
            const QModelIndex index = d->model->index(row, logical);
            const auto *delegate =
                qobject_cast<const QStyledItemDelegate *>(d->view->itemDelegateForIndex(index));
            // displayText() gets the view's locale, so numbers and dates are written as on screen.
            // Other kinds of delegate have no such function, and the model's own text is used.
            const QString text = delegate ? delegate->displayText(index.data(), d->view->locale())
                                          : index.data(Qt::DisplayRole).toString();
            addText(bodyMetrics.elidedText(text, Qt::ElideRight, w - 8), d->bodyFont, x + LeftMargin, y);
            if (d->gridMode == NormalGrid || d->gridMode == AlternateWithGrid)
                d->scene->addRect(x + LeftMargin, y + bandOffset, w, rowHeight, QPen(), Qt::NoBrush);
            x += w;
        }
        // Bands lie under the first, third and further odd rows of each page, counted afresh on
        // every page. By now x is the sum of the column widths, so one band spans the whole row.
        if ((d->gridMode == AlternateColor || d->gridMode == AlternateWithGrid) && slot % 2 == 0) {
            QGraphicsRectItem *band = d->scene->addRect(LeftMargin, y + bandOffset, x, rowHeight,
                                                        linePen(Qt::gray, 1), QBrush(Qt::gray));
            // The band is added after the row's texts and would cover them without the lower Z
            // value.
            band->setZValue(-1);
        }
    }

    // Header band: line, title, date stamp.
    const qreal headerLineY = TopMargin + HeaderHeight;
    d->scene->addLine(LeftMargin, headerLineY, sceneRect.width() - RightMargin, headerLineY,
                      linePen(Qt::black, 1));
    addText(d->headerText, d->titleFont,
            int(sceneRect.width() / 2) - titleMetrics.horizontalAdvance(d->headerText) / 2,
            TopMargin + (HeaderHeight / 2 - titleMetrics.height() / 2));
    // With a row of 17 the stamp starts at 10 + 40 - 17 - 8 = 25, just above the header line and
    // at the left of the title.
    addText(d->dateStamp, d->bodyFont, LeftMargin, TopMargin + HeaderHeight - rowHeight - RowSpacing);

    // Footer band: line and page number.
    const qreal footerLineY = sceneRect.height() - FooterHeight - BottomMargin;
    d->scene->addLine(LeftMargin, footerLineY, sceneRect.width() - RightMargin, footerLineY,
                      linePen(Qt::black, 1));
    addText(d->pageLabel + QString::number(page) + QStringLiteral(" / ") + QString::number(d->pages),
            d->bodyFont, LeftMargin, footerLineY + RowSpacing);
}

// Creates the widgets and those connections that are made once. A second call returns at once,
// which lets exec() run again on the same dialog.
void ZQPreviewDialog::buildForm()
{
    if (d->vboxLayout)
        return;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZQPreviewDialog"));
    resize(815, 745);
    auto toolButton = [this](const char *name, const char *icon, const QString &text, const QString &tip) {
        QToolButton *button = new QToolButton(this);
        // The object names are more than labels: connectSlotsByName() below finds the on_..._...
        // slots through them, so a renamed widget loses its slot without a compile error.
        button->setObjectName(QLatin1String(name));
        button->setIcon(QIcon(QLatin1String(IconPrefix) + QLatin1String(icon)));
        button->setText(text);
        button->setToolTip(tip);
        return button;
    };
    d->vboxLayout = new QVBoxLayout(this);
    d->vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    d->hboxLayout = new QHBoxLayout;
    d->hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    d->zoomInToolButton = toolButton("zoomInToolButton", "viewzoomin.png", tr("..."), tr("Zoom in"));
    d->zoomOutToolButton = toolButton("zoomOutToolButton", "viewzoomout.png", tr("..."), tr("Zoom Out"));
    d->label = new QLabel(tr("Page"), this);
    d->label->setObjectName(QStringLiteral("label"));
    d->horizontalSlider = new QSlider(Qt::Horizontal, this);
    d->horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    d->horizontalSlider->setTickPosition(QSlider::NoTicks);
    d->horizontalSlider->setToolTip(tr("Select Page"));
    d->horizontalSlider->setMinimum(1);
    d->horizontalSlider->setPageStep(1);
    // The slider reports its value on release, not while it is dragged, so that the pages in
    // between are not painted.
    d->horizontalSlider->setTracking(false);
    d->prevToolButton = toolButton("prevToolButton", "1leftarrow.png", tr("<"), tr("Previous Page"));
    d->pageSpinBox = new QSpinBox(this);
    d->pageSpinBox->setObjectName(QStringLiteral("pageSpinBox"));
    d->pageSpinBox->setToolTip(tr("Type page number here"));
    d->pageSpinBox->setMinimum(1);
    d->pageSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Typing "12" reports 12 once it is complete, rather than painting page 1 on the way.
    d->pageSpinBox->setKeyboardTracking(false);
    d->nextToolButton = toolButton("nextToolButton", "1rightarrow.png", tr(">"), tr("Next Page"));
    d->setupToolButton = toolButton("setupToolButton", "configure.png", tr("..."), tr("Page Settings"));
    d->hboxLayout->addWidget(d->zoomInToolButton);
    d->hboxLayout->addWidget(d->zoomOutToolButton);
    d->hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->hboxLayout->addWidget(d->label);
    d->hboxLayout->addWidget(d->horizontalSlider);
    d->hboxLayout->addWidget(d->prevToolButton);
    d->hboxLayout->addWidget(d->pageSpinBox);
    d->hboxLayout->addWidget(d->nextToolButton);
    d->hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->hboxLayout->addWidget(d->setupToolButton);
    d->vboxLayout->addLayout(d->hboxLayout);

    d->graphicsView = new QGraphicsView(this);
    d->graphicsView->setObjectName(QStringLiteral("graphicsView"));
    d->graphicsView->setRenderHint(QPainter::TextAntialiasing);
    d->graphicsView->setDragMode(QGraphicsView::ScrollHandDrag);
    d->vboxLayout->addWidget(d->graphicsView);

    d->hboxLayout1 = new QHBoxLayout;
    d->hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    d->hboxLayout1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->okPushButton =
        new QPushButton(QIcon(QLatin1String(IconPrefix) + QStringLiteral("ok.png")), tr("&Ok"), this);
    d->okPushButton->setObjectName(QStringLiteral("okPushButton"));
    d->okPushButton->setToolTip(tr("Print Document"));
    d->cancelPushButton = new QPushButton(
        QIcon(QLatin1String(IconPrefix) + QStringLiteral("button_cancel.png")), tr("&Cancel"), this);
    d->cancelPushButton->setObjectName(QStringLiteral("cancelPushButton"));
    d->cancelPushButton->setToolTip(tr("Cancel"));
    d->hboxLayout1->addWidget(d->okPushButton);
    d->hboxLayout1->addWidget(d->cancelPushButton);
    d->vboxLayout->addLayout(d->hboxLayout1);

    setWindowTitle(tr("Print Preview"));
    setTabOrder(d->okPushButton, d->cancelPushButton);
    setTabOrder(d->cancelPushButton, d->zoomInToolButton);
    setTabOrder(d->zoomInToolButton, d->zoomOutToolButton);
    setTabOrder(d->zoomOutToolButton, d->setupToolButton);

    connect(d->cancelPushButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(d->okPushButton, &QPushButton::clicked, this, &QDialog::accept);
    // The slider follows the spin box here, and exec() connects the other direction. This does not
    // go round in circles, as both report only a value that has changed.
    connect(d->pageSpinBox, &QSpinBox::valueChanged, d->horizontalSlider, &QSlider::setValue);
    // Must come after the widgets have their names and this dialog as ancestor. It connects the
    // page, zoom and set-up slots.
    QMetaObject::connectSlotsByName(this);
}

int ZQPreviewDialog::exec()
{
    // -1 differs from both Rejected (0) and Accepted (1), so a caller can tell that no preview was
    // shown.
    if (!d->view || !d->model)
        return -1;
    buildForm();
    // Made at each call; Qt::UniqueConnection keeps a second exec() from doubling them, which
    // would step two pages per click or print twice.
    connect(d->horizontalSlider, &QSlider::valueChanged, d->pageSpinBox, &QSpinBox::setValue,
            Qt::UniqueConnection);
    connect(d->prevToolButton, &QToolButton::clicked, d->pageSpinBox, &QSpinBox::stepDown,
            Qt::UniqueConnection);
    connect(d->nextToolButton, &QToolButton::clicked, d->pageSpinBox, &QSpinBox::stepUp,
            Qt::UniqueConnection);
    // OK first closes the preview (accept), then opens the print dialog.
    connect(d->okPushButton, &QPushButton::clicked, this, &ZQPreviewDialog::print, Qt::UniqueConnection);
    d->graphicsView->setScene(d->scene);
    d->graphicsView->ensureVisible(0, 0, 10, 10, 50, 50);
    setupSpinBox();
    // Called directly, as a spin box already at 1 sends no signal and the scene would stay empty.
    on_pageSpinBox_valueChanged(1);
    return YVQDialogSeam::execDialog(this);
}

void ZQPreviewDialog::on_pageSpinBox_valueChanged(int page)
{
    // The paper's outline is added here and not in paintPage(), so it appears in the preview but
    // not in print or PDF.
    paintPage(page);
    d->scene->addRect(0, 0, d->scene->sceneRect().width(), d->scene->sceneRect().height(),
                      QPen(QBrush(Qt::black), 2), Qt::NoBrush);
}

void ZQPreviewDialog::on_zoomInToolButton_clicked()
{
    if (d->zoomLevel >= MaxZoomLevel)
        return;
    // From level 5 up to 10 the view grows by 1.5 to the fifth power, about 7.6 times. The level
    // also counts when the form is not built and there is no view to scale.
    ++d->zoomLevel;
    if (d->graphicsView)
        d->graphicsView->scale(1.5, 1.5);
}

void ZQPreviewDialog::on_zoomOutToolButton_clicked()
{
    if (d->zoomLevel <= 0)
        return;
    --d->zoomLevel;
    // The exact inverse of zooming in, so one step each way returns to the same scale.
    if (d->graphicsView)
        d->graphicsView->scale(1 / 1.5, 1 / 1.5);
}

void ZQPreviewDialog::on_setupToolButton_clicked()
{
    // This may be the call that makes the printer. From then on setupPage() measures its paper
    // instead of pageSize, which is how the user's choice takes effect.
    QPageSetupDialog dialog(printer(), this);
    if (YVQDialogSeam::execDialog(&dialog) != QDialog::Accepted)
        return;
    setupPage();
    on_pageSpinBox_valueChanged(1);
    setupSpinBox();
}

// The pages to print in the order to print them. d->printer must be set, which print() ensures by
// calling printer() first.
QList<int> ZQPreviewDialog::pagesInRange() const
{
    // A list without rows still prints its one page of titles.
    const int last = qMax(d->pages, 1);
    int from = d->printer->fromPage();
    int to = d->printer->toPage();
    // Both 0 is how QPrinter says that no range was chosen.
    if (from == 0 && to == 0) {
        from = 1;
        to = last;
    }
    // Brought within the pages there are: of 5 pages, a range of 3 to 9 gives 3 to 5. An end
    // before the start gives the start page alone.
    from = qBound(1, from, last);
    to = qBound(from, to, last);
    QList<int> pages;
    for (int page = from; page <= to; ++page)
        pages << page;
    if (d->printer->pageOrder() == QPrinter::LastPageFirst)
        std::reverse(pages.begin(), pages.end());
    return pages;
}

// Asks for the printer's settings, lays the pages out for the paper chosen and renders them one by
// one. It runs after OK has closed the preview, and leaves the last page painted in the scene.
void ZQPreviewDialog::print()
{
    if (!d->model)
        return;
    QPrinter *printer = this->printer();
    if (d->pages > 0)
        printer->setFromTo(1, d->pages);
    // exportPdf() uses the same printer and leaves its format and file name there; without this a
    // print after an export would go to the PDF file again.
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setOutputFileName(QString());
    QPrintDialog dialog(printer, this);
    dialog.setWindowTitle(tr("Print Document"));
    if (YVQDialogSeam::execDialog(&dialog) != QDialog::Accepted)
        return;
    // The dialog may have changed the paper, and with it the rows per page. This has to come
    // before pagesInRange(), which needs the new page count.
    setupPage();

    const int copies = qMax(1, printer->copyCount());
    const bool collate = printer->collateCopies();
    const int rangeCopies = collate ? 1 : copies;
    const int pageCopies = collate ? copies : 1;
    const QList<int> pages = pagesInRange();

    QPainter painter;
    // Fails for instance when the device cannot be opened; nothing has been painted by then.
    if (!painter.begin(printer)) {
        YVQMessageBox::warning(this, tr("Print Document"), tr("The printer cannot be opened."));
        return;
    }
    bool first = true;
    for (int rangeCopy = 0; rangeCopy < rangeCopies; ++rangeCopy) {
        for (int page : pages) {
            for (int pageCopy = 0; pageCopy < pageCopies; ++pageCopy) {
                // Looked at before each page, so that a cancelled or failed job stops there. The
                // painter ends itself when it goes out of scope.
                if (printer->printerState() == QPrinter::Aborted || printer->printerState() == QPrinter::Error)
                    return;
                // Begun before each page but the first, which begin() has already started;
                // otherwise the job would open or end with a blank sheet.
                if (!first)
                    printer->newPage();
                first = false;
                paintPage(page);
                // An empty target rectangle means the whole page of the printer, onto which the
                // scene is scaled without distortion.
                d->scene->render(&painter, QRectF(), d->scene->sceneRect(), Qt::KeepAspectRatio);
            }
        }
    }
    painter.end();
}

// Writes all pages to a PDF file chosen by the user, with path as the dialog's suggestion. It
// needs no form, so it can be called without exec().
void ZQPreviewDialog::exportPdf(const QString &path)
{
    if (!d->model)
        return;
    QString fileName =
        YVQDialogSeam::getSaveFileName(this, QStringLiteral("Export PDF"), path, QStringLiteral("*.pdf"));
    // An empty name means the user cancelled.
    if (fileName.isEmpty())
        return;
    // "report" becomes "report.pdf"; a name with a suffix of its own, such as "report.v2", stays
    // as it is.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    QPrinter *printer = this->printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    QPainter painter;
    // The file is opened here, so a path that cannot be written shows up now and not after
    // painting.
    if (!painter.begin(printer)) {
        YVQMessageBox::warning(this, QStringLiteral("Export PDF"),
                               tr("The file %1 cannot be written.").arg(fileName));
        return;
    }
    // A list without rows still exports its one page of titles.
    const int last = qMax(d->pages, 1);
    for (int page = 1; page <= last; ++page) {
        if (page > 1)
            printer->newPage();
        paintPage(page);
        d->scene->render(&painter, QRectF(), d->scene->sceneRect(), Qt::KeepAspectRatio);
    }
    // Finishes the document; the file is complete from here on.
    painter.end();
}
