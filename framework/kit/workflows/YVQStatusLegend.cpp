#include "YVQStatusLegend.h"

#include "YVQFlowLayout.h"
#include "YVQLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>

YVQStatusLegend::YVQStatusLegend(const YVQWorkflow &workflow, QWidget *parent)
    : QWidget(parent)
{
    // Where the window is too narrow for every caption on one row, they go on to a second, whole.
    auto *flow = new YVQFlowLayout(this);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(4);
    const QByteArray context = !workflow.textContext.isEmpty() ? workflow.textContext
                               : parent                        ? QByteArray(parent->metaObject()->className())
                                                               : QByteArray(metaObject()->className());
    for (const YVQStatusSpec &status : workflow.statuses) {
        // A swatch and its caption stay together.
        QWidget *entry = new QWidget(this);
        auto *row = new QHBoxLayout(entry);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        YVQLabel *swatch = new YVQLabel(entry);
        swatch->setFixedSize(15, 15);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Active, QPalette::Window, status.colour);
        palette.setColor(QPalette::Inactive, QPalette::Window, status.colour);
        swatch->setPalette(palette);
        swatch->setAutoFillBackground(true);
        YVQLabel *caption = new YVQLabel(
            QCoreApplication::translate(context.constData(), status.caption.toUtf8().constData()), entry);
        caption->setAlignment(Qt::AlignCenter);
        caption->setObjectName(QStringLiteral("legend_") + status.code);
        // Wide enough for the translated text, and never narrower than 30 pixels.
        caption->setMinimumSize(30, 18);
        caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(swatch);
        row->addWidget(caption);
        flow->addWidget(entry);
    }
}
