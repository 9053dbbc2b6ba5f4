/*
 * Fills a standard message box with the product's picture, name and legal notice; showAbout()
 * creates one, runs it and returns the result.
 */
#include "YVQAboutBox.h"

#include "YVQDialogSeam.h"
#include "YVQInstallRoot.h"

#include <QPixmap>

YVQAboutBox::YVQAboutBox(QWidget *parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("YVQAboutBox"));
    const QPixmap picture(YVQInstallRoot::filePath(QStringLiteral("res/images/YorvanTiv.bmp")));
    // A missing or unreadable bitmap gives a null pixmap; the box then appears without a picture.
    if (!picture.isNull())
        setIconPixmap(picture);
    setWindowTitle(tr("About Yorvan Tivora"));
    // Set explicitly so that the tags in the text are rendered without relying on Qt's format
    // detection.
    setTextFormat(Qt::RichText);
    setText(tr("<h2>Yorvan Tivora</h2><p>Fleet technical management: equipment and planned maintenance, "
               "work orders, spare parts, materials, warehouses, repair, certificates, crew, voyages and "
               "finance, for the office ashore and the ships at sea.</p><p></p>"));
    setInformativeText(tr("Warning: this program is protected by copyright law. Unauthorized reproduction "
                          "or distribution of this program, or any portion of it, may result in severe civil "
                          "and criminal penalties."));
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
}

int YVQAboutBox::showAbout(QWidget *parent)
{
    // The box lives on the stack, so it exists only until the call below returns.
    YVQAboutBox box(parent);
    return YVQDialogSeam::execMessageBox(&box);
}
