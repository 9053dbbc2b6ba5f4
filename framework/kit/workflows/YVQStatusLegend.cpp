#include "YVQStatusLegend.h"

#include "YVQLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>

YVQStatusLegend::YVQStatusLegend(const YVQWorkflow &workflow, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const QByteArray context = !workflow.textContext.isEmpty() ? workflow.textContext
                               : parent                        ? QByteArray(parent->metaObject()->className())
                                                               : QByteArray(metaObject()->className());
    for (const YVQStatusSpec &status : workflow.statuses) {
        YVQLabel *swatch = new YVQLabel(this);
        swatch->setFixedSize(15, 15);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Active, QPalette::Window, status.colour);
        palette.setColor(QPalette::Inactive, QPalette::Window, status.colour);
        swatch->setPalette(palette);
        swatch->setAutoFillBackground(true);
        YVQLabel *caption = new YVQLabel(
            QCoreApplication::translate(context.constData(), status.caption.toUtf8().constData()), this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setObjectName(QStringLiteral("legend_") + status.code);
        // Wide enough for the translated text, and never narrower than 30 pixels.
        caption->setMinimumSize(30, 18);
        caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(swatch);
        row->addWidget(caption);
    }
}
