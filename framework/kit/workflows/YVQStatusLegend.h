#ifndef YVQSTATUSLEGEND_H
#define YVQSTATUSLEGEND_H

#include "YVQWorkflow.h"
#include "yvqtcore_global.h"

#include <QWidget>

// The colour legend of a workflow's statuses: a swatch of each status's colour and its caption
// (named "legend_<code>"), in the order given, on as many rows as its width needs, each caption
// whole. Captions are translated in the workflow's text context, else in the context of the
// parent widget's class.
class YVQTCORE_EXPORT YVQStatusLegend : public QWidget
{
    Q_OBJECT
public:
    YVQStatusLegend(const YVQWorkflow &workflow, QWidget *parent);
};

#endif
