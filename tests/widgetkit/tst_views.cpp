/*
 * Drives the kit's views and small widgets with simulated keys and clicks or direct calls, then
 * reads back their state and signals. The dialogs of saveAs are answered by YVQDialogSeam: a test
 * resets it, pushes the file to be chosen, makes the call and looks at the dialogs it recorded.
 * initTestCase switches that scripted mode on and points the install root into the temporary
 * folder m_dir, so it has to run before the preview tests.
 */
#include "YVQDialogSeam.h"
#include "YVQGraphPreview.h"
#include "YVQSearch.h"
#include "YVQSearchEdit.h"
#include "YVQTabWidget.h"
#include "YVQTableView.h"
#include "YVQTreeView.h"
#include "YVQWidget.h"
#include "YVTestWait.h"

#include <YVQDtoObject.h>
#include <YVQInstallRoot.h>

#include <QComboBox>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

// Gives the search bar two properties to list. Q_PROPERTY is what makes a and b readable by name
// at run time.
class NamedRecord : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString a READ a WRITE setA)
    Q_PROPERTY(QString b READ b WRITE setB)
public:
    // Returns a new, empty record on each call, neither a shared one nor a copy of this one's
    // values.
    YVQDtoObject *getInstance() override { return new NamedRecord; }
    QString a() const { return m_a; }
    void setA(const QString &v) { m_a = v; }
    QString b() const { return m_b; }
    void setB(const QString &v) { m_b = v; }

private:
    QString m_a, m_b;
};

class TestViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void treeViewExpandsOnClickOnly();
    void treeViewReturnActsAsClick();
    void tableViewSettingsAndSignals();
    void tableColumnFitsTheRowsNearTheTop();
    void tabWidgetHidesItsBar();
    void searchBarFieldsAndSignal();
    void searchEditWaitsForPause();
    void graphPreviewZoom();
    void graphPreviewDeletesOnlyTemporaryFiles();
    void graphPreviewSaveAs_data();
    void graphPreviewSaveAs();
    void graphPreviewFailedSaveKeepsFile();

private:
    QString writePicture(const QString &path);
    // Removed with its contents when the test object goes. Until then files stay from one test to
    // the next, so a new test needs file names of its own, or a leftover could upset the exists
    // checks in graphPreviewSaveAs.
    QTemporaryDir m_dir;
};

void TestViews::initTestCase()
{
    // Has to be set before a test opens a dialog: a real one would wait for a user.
    YVQDialogSeam::setScripted(true);
    QVERIFY(m_dir.isValid());
    // Downloads land in the installation's data/tmp: a tree of this run's own, so no other test
    // program running at the same time shares the folder.
    qputenv("YV_INSTALL_ROOT", m_dir.filePath(QStringLiteral("tree")).toUtf8());
}

// One root with one child, the smallest model in which expanding shows. The parent owns the model
// and the model owns its items.
static QStandardItemModel *treeModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    auto *root = new QStandardItem(QStringLiteral("root"));
    root->appendRow(new QStandardItem(QStringLiteral("child")));
    model->appendRow(root);
    return model;
}

// Expanding comes from the view's own handling of clicks, with Qt's expanding on double-click
// switched off. One click opens the root, and a further click followed by a double-click must also
// end with it open.
void TestViews::treeViewExpandsOnClickOnly()
{
    YVQTreeView tree(nullptr);
    QVERIFY(!tree.expandsOnDoubleClick());
    QCOMPARE(tree.styleSheet(), QStringLiteral("QTreeView::item{height:20px;}"));
    tree.setModel(treeModel(&tree));
    tree.resize(200, 200);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    const QModelIndex root = tree.model()->index(0, 0);
    // visualRect gives viewport coordinates, so the clicks go to the viewport and not to the tree
    // itself.
    const QPoint at = tree.visualRect(root).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QVERIFY(tree.isExpanded(root));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    QVERIFY(tree.isExpanded(root));
    QCOMPARE(tree.visualRect(root).height(), 20);
}

// Return emits clicked with the current index, even an invalid one when no item is current, so
// receivers have to check it. On the root it also expands the node, as a click does. Enter on the
// keypad emits nothing.
void TestViews::treeViewReturnActsAsClick()
{
    YVQTreeView tree(nullptr);
    tree.setModel(treeModel(&tree));
    QSignalSpy clicked(&tree, &QTreeView::clicked);
    QTest::keyClick(&tree, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!clicked.at(0).at(0).toModelIndex().isValid());
    tree.setCurrentIndex(tree.model()->index(0, 0));
    QTest::keyClick(&tree, Qt::Key_Return);
    QCOMPARE(clicked.count(), 2);
    QVERIFY(tree.isExpanded(tree.model()->index(0, 0)));
    QTest::keyClick(&tree, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 2);
}

void TestViews::tableViewSettingsAndSignals()
{
    YVQTableView table(nullptr);
    QVERIFY(table.alternatingRowColors());
    QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);

    QSignalSpy modelChanged(&table, &YVQTableView::modelChanged);
    QStandardItemModel model(3, 2);
    // Taking the model away is announced as well, with a null pointer, so the two calls give two
    // signals.
    table.setModel(&model);
    table.setModel(nullptr);
    QCOMPARE(modelChanged.count(), 2);
    QCOMPARE(modelChanged.at(0).at(0).value<QAbstractItemModel *>(), &model);
    QCOMPARE(modelChanged.at(1).at(0).value<QAbstractItemModel *>(), nullptr);

    table.setModel(&model);
    // The start is row 0: Down makes row 1 current, Return reports row 1, and Enter on the keypad
    // adds no signal.
    table.setCurrentIndex(model.index(0, 0));
    QSignalSpy clicked(&table, &QTableView::clicked);
    QTest::keyClick(&table, Qt::Key_Down);
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toModelIndex().row(), 1);
    QTest::keyClick(&table, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 1);

    // The context menu offers the actions last given, in their order.
    QAction first(QStringLiteral("first"));
    QAction second(QStringLiteral("second"));
    QAction third(QStringLiteral("third"));
    table.setActions({&first, &second});
    // Replaces the earlier list and does not add to it: second is gone, and third now stands
    // before first.
    table.setActions({&third, &first});
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            table.viewport()->mapToGlobal(QPoint(2, 2)));
    // The menu has to open without a blocking loop of its own, or this call would not return and
    // the menu could not be read below.
    QApplication::sendEvent(table.viewport(), &event);
    QMenu *menu = table.findChild<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->actions(), QList<QAction *>({&third, &first}));
    menu->close();
}

// A column fitted to its texts reads the rows on show and some more, not the rows far below them:
// over a long list that would hold the window.
void TestViews::tableColumnFitsTheRowsNearTheTop()
{
    YVQTableView table(nullptr);
    table.resize(300, 200);
    QStandardItemModel model(2000, 1);
    // near lies ten rows inside the measured span and far well beyond it: with a span of 100 they
    // would be rows 90 and 500. far must stay below the 2000 rows of the model, so RowsMeasured
    // has to be less than 400.
    const int near = YVQTableView::RowsMeasured - 10;
    const int far = YVQTableView::RowsMeasured * 5;
    // The model creates no items for its rows by itself, and item() would return null for a row
    // without one.
    for (int row = 0; row < model.rowCount(); ++row)
        model.setItem(row, 0, new QStandardItem(QStringLiteral("x")));
    table.setModel(&model);
    table.resizeColumnToContents(0);
    const int narrow = table.columnWidth(0);

    model.item(far, 0)->setText(QString(80, QLatin1Char('W')));
    table.resizeColumnToContents(0);
    QCOMPARE(table.columnWidth(0), narrow);

    model.item(near, 0)->setText(QString(80, QLatin1Char('W')));
    table.resizeColumnToContents(0);
    // Eighty wide letters against a single x: the factor of four leaves ample room for margins and
    // differences between fonts.
    QVERIFY2(table.columnWidth(0) > narrow * 4, qPrintable(QString::number(table.columnWidth(0))));
}

void TestViews::tabWidgetHidesItsBar()
{
    YVQTabWidget tabs(nullptr);
    tabs.addTab(new QWidget, QStringLiteral("one"));
    tabs.addTab(new QWidget, QStringLiteral("two"));
    tabs.show();
    // Hiding the bar takes away only the user's way of switching; setCurrentIndex still changes
    // the page, and showing the bar again keeps that page.
    tabs.hideTabBar();
    QVERIFY(tabs.tabBar()->isHidden());
    tabs.setCurrentIndex(1);
    QCOMPARE(tabs.currentIndex(), 1);
    tabs.showTabBar();
    QVERIFY(!tabs.tabBar()->isHidden());
    QCOMPARE(tabs.currentIndex(), 1);

    YVQWidget plain;
    plain.refreshTree(); // nothing to refresh in the base
}

void TestViews::searchBarFieldsAndSignal()
{
    YVQSearch search;
    QComboBox *chooser = search.findChild<QComboBox *>();
    QLineEdit *text = search.findChild<QLineEdit *>();
    QPushButton *go = search.findChild<QPushButton *>();
    QCOMPARE(go->text(), QStringLiteral("GO"));

    NamedRecord record;
    record.setShowProperties({QStringLiteral("b"), QStringLiteral("a")});
    record.setPropertyAlias({{QStringLiteral("a"), QStringLiteral("Alias of a")}});
    search.setTitleData(&record);
    QStringList titles;
    for (int i = 0; i < chooser->count(); ++i)
        titles << chooser->itemText(i);
    // "All" comes first. A property with an alias is listed under it, one without under its own
    // name. setShowProperties named b before a, so it selects the properties but does not order
    // them.
    QCOMPARE(titles, QStringList({"All", "Alias of a", "b"}));
    QCOMPARE(chooser->currentIndex(), 0);

    QSignalSpy requested(&search, &YVQSearch::requestSearch);
    // Entry 1 reads "Alias of a", but the signal carries the property name a.
    chooser->setCurrentIndex(1);
    text->setText(QStringLiteral("x"));
    QTest::mouseClick(go, Qt::LeftButton);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("a"));
    QCOMPARE(requested.at(0).at(1).toString(), QStringLiteral("x"));
    text->clear();
    // Enter in the text field searches just as the button does, and an empty text is sent on too.
    QTest::keyClick(text, Qt::Key_Enter);
    QCOMPARE(requested.count(), 2);
    QCOMPARE(requested.at(1).at(1).toString(), QString());

    text->setText(QStringLiteral("kept"));
    // A null record changes nothing, so the text and the three entries stay. A record without
    // shown properties does count as new titles: one entry is left and the text is cleared.
    search.setTitleData(static_cast<YVQDtoObject *>(nullptr));
    QCOMPARE(text->text(), QStringLiteral("kept"));
    QCOMPARE(chooser->count(), 3);
    NamedRecord bare;
    search.setTitleData(&bare);
    QCOMPARE(chooser->count(), 1);
    QCOMPARE(text->text(), QString());
}

// The prompt the field starts with must not be reported as a search. Three changes in quick
// succession give one timeOut with the last text, not one for each change.
void TestViews::searchEditWaitsForPause()
{
    YVQSearchEdit edit(nullptr);
    QCOMPARE(edit.text(), QStringLiteral("Search text here..."));
    QSignalSpy timeOut(&edit, &YVQSearchEdit::timeOut);
    QVERIFY(!timeOut.wait(200));
    edit.setText(QStringLiteral("a"));
    edit.setText(QStringLiteral("ab"));
    edit.setText(QStringLiteral("abc"));
    QVERIFY(timeOut.wait(YVTestWaitMs));
    QCOMPARE(timeOut.count(), 1);
    QCOMPARE(timeOut.at(0).at(0).toString(), QStringLiteral("abc"));
}

// The level counts zooming out: it starts at 10, rises with zoomOut and falls with zoomIn. Eleven
// steps would reach 21 or -1, but it stops at 20 and 0.
void TestViews::graphPreviewZoom()
{
    YVQGraphPreview preview(nullptr);
    QCOMPARE(preview.zoomLevel(), 10);
    for (int i = 0; i < 11; ++i)
        preview.zoomOut();
    QCOMPARE(preview.zoomLevel(), 20);
    preview.restoreSize();
    QCOMPARE(preview.zoomLevel(), 10);
    for (int i = 0; i < 11; ++i)
        preview.zoomIn();
    QCOMPARE(preview.zoomLevel(), 0);
    preview.restoreSize();
    QCOMPARE(preview.zoomLevel(), 10);

    QGraphicsView *view = preview.findChild<QGraphicsView *>();
    const qreal scale = view->transform().m11();
    preview.zoomOut();
    preview.zoomOut();
    preview.zoomOut();
    preview.zoomIn();
    // Three steps out and one in leave level 12, so two steps have to be undone. The scale is
    // compared with a tolerance because repeated floating-point factors do not cancel exactly.
    preview.restoreSize();
    QCOMPARE(preview.zoomLevel(), 10);
    QVERIFY(qAbs(view->transform().m11() - scale) < 1e-5);

    // 1.2 is refused as a rate for zooming out, and 0.5 as one for zooming in. The two rates are
    // independent: with 0.8 set for out, in still reads 1.104622 and not 1 / 0.8 = 1.25.
    QVERIFY(!preview.setZoomOutRate(1.2f));
    QVERIFY(preview.setZoomOutRate(0.8f));
    QCOMPARE(preview.zoomOutRate(), 0.8f);
    QVERIFY(!preview.setZoomInRate(0.5f));
    QVERIFY(qAbs(preview.zoomInRate() - 1.104622f) < 1e-5f);
}

// Writes 8 by 6 pixels, the size the scene rectangle is compared with later. The format is given,
// so it does not depend on the suffix. The folder must exist already, since QImage::save creates
// none.
QString TestViews::writePicture(const QString &path)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(path, "PNG");
    return path;
}

// setGraph with a path deletes the file once it is shown, but only if it lies in the
// installation's data/tmp and could be read as a picture.
void TestViews::graphPreviewDeletesOnlyTemporaryFiles()
{
    YVQGraphPreview preview(nullptr);
    const QString tmpFolder = YVQInstallRoot::filePath(QStringLiteral("data/tmp"));
    QVERIFY(QDir().mkpath(tmpFolder));

    const QString downloaded = writePicture(tmpFolder + QStringLiteral("/tst_views_photo.png"));
    QVERIFY(preview.setGraph(downloaded));
    QVERIFY(!QFile::exists(downloaded));
    // The picture outlives its file: the scene has the size of the image just deleted.
    QCOMPARE(preview.findChild<QGraphicsView *>()->sceneRect(), QRectF(0, 0, 8, 6));

    // A picture of the user's own stays where it is.
    const QString own = writePicture(m_dir.filePath(QStringLiteral("own.png")));
    QVERIFY(preview.setGraph(own));
    QVERIFY(QFile::exists(own));

    // Neither does a link in data/tmp take its target with it.
    const QString link = tmpFolder + QStringLiteral("/tst_views_link.png");
    // QFile::link does not replace an existing file, so a leftover has to go first.
    QFile::remove(link);
    QVERIFY(QFile::link(own, link));
    QVERIFY(preview.setGraph(link));
    QVERIFY(QFile::exists(own));
    // Whether or not setGraph removed the link itself, this clears it; remove() merely returns
    // false if it is gone.
    QFile::remove(link);

    // Not a picture: false, and the file stays.
    const QString notPicture = tmpFolder + QStringLiteral("/tst_views_text.png");
    QFile file(notPicture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    QVERIFY(!preview.setGraph(notPicture));
    QVERIFY(QFile::exists(notPicture));
    QFile::remove(notPicture);
}

// The suffix decides, whatever its case: PNG and bmp are written and gif is refused with a
// message. A name without a dot ends without a box, just like a cancelled dialog.
void TestViews::graphPreviewSaveAs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: no box at all
    QTest::addColumn<bool>("written");
    QTest::newRow("png upper case") << "photo.PNG"
                                    << "Success to saveAs another." << true;
    QTest::newRow("bmp") << "photo.bmp"
                         << "Success to saveAs another." << true;
    QTest::newRow("gif") << "photo.gif"
                         << "File name is not correct." << false;
    QTest::newRow("no dot") << "photo"
                            << "" << false;
    QTest::newRow("cancelled") << ""
                               << "" << false;
}

void TestViews::graphPreviewSaveAs()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, written);
    YVQGraphPreview preview(nullptr);
    QPixmap picture(10, 10);
    picture.fill(Qt::red);
    preview.setGraph(picture);
    YVQDialogSeam::reset();
    // filePath with an empty name would give the folder itself, so a cancelled dialog is pushed as
    // an empty path.
    const QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
    YVQDialogSeam::pushFile(path);
    preview.saveAs();
    // The dialogs come in the order they were shown: the file dialog, then the message box if
    // there was one.
    const QList<YVQShownDialog> shown = YVQDialogSeam::shown();
    QCOMPARE(shown.first().kind, YVQShownDialog::SaveFile);
    QCOMPARE(shown.first().title, QStringLiteral("Save As"));
    if (message.isEmpty()) {
        QCOMPARE(shown.size(), 1);
    } else {
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.last().text, message);
    }
    QCOMPARE(QFile::exists(path), written);
    if (written)
        QVERIFY(!QImage(path).isNull());

    // No picture was ever set here, which is reported differently from the null pixmap in
    // graphPreviewFailedSaveKeepsFile.
    YVQGraphPreview empty(nullptr);
    YVQDialogSeam::pushFile(m_dir.filePath(QStringLiteral("nothing.png")));
    empty.saveAs();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Nothing to save."));
}

void TestViews::graphPreviewFailedSaveKeepsFile()
{
    // A picture that cannot be written (a null pixmap) must not empty the file chosen to hold it.
    const QString path = m_dir.filePath(QStringLiteral("kept.png"));
    writePicture(path);
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray content = before.readAll();
    before.close();
    // If the picture had not been written, the comparison at the end would pass on two empty
    // contents.
    QVERIFY(!content.isEmpty());

    YVQGraphPreview preview(nullptr);
    QPixmap nothing;
    // Even a null pixmap counts as a picture that was set, so saveAs gets past "Nothing to save."
    // and fails only at the writing.
    preview.setGraph(nothing);
    YVQDialogSeam::reset();
    YVQDialogSeam::pushFile(path);
    preview.saveAs();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Failed to saveAs another."));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), content);
}

QTEST_MAIN(TestViews)
#include "tst_views.moc"
