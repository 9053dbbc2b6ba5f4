#ifndef YVQFILEUPLOAD_H
#define YVQFILEUPLOAD_H

#include "YVQRequestSpec.h"
#include "yvqtcore_global.h"

#include <QString>

#include <functional>

class QWidget;
class YVQRecordDialog;

// The upload of a file input (YVQFieldSpec::file, YVQFileInput): "..." beside it chooses a file on
// disk (the filter's kinds); a save runs the form's checks first, then sends each file chosen and
// not sent yet as the request's multipart upload, and only once the server has answered with where
// it stored the file (`pathProperty` of the answer's record) saves the record with that path under
// the input's property. A refused check sends nothing; a failed upload saves nothing and keeps the
// input. A save without a newly chosen file keeps the stored path as loaded.
// The chooser's input and button may carry the names and text a dialog's users and tests know
// (shownIn, browsedBy), the warnings may speak of what the file is (saying), a new record's file
// may be the only one the dialog takes (onlyWhenAdding: an edit shows no input and sends none), the
// upload may carry parameters of its own (sending) and the chooser open in the pictures folder
// (fromPictures), and a picture may stand beside the input (previewedBy): shown the record's stored
// file on every load and reset, and the chosen file once one is chosen.
struct YVQTCORE_EXPORT YVQFileUpload
{
    enum Button { ToolButton, PushButton };
    using PreviewMaker = std::function<QWidget *(YVQRecordDialog *dialog)>;
    // `stored`: the path is where the server keeps the file (possibly empty), else a file on disk.
    using PreviewShow = std::function<void(QWidget *preview, const QString &path, bool stored)>;

    YVQFileUpload(const YVQRequestSpec &request = YVQRequestSpec());
    YVQRequestSpec request;
    QString pathProperty = QStringLiteral("attachPath");
    QString filter;     // a source text ("Images (*.png *.jpg)"), translated like captions
    QString inputName;  // empty: the property
    QString buttonName; // empty: the property + "Browse"
    QString buttonText = QStringLiteral("...");
    Button button = ToolButton;
    QString notSentText; // source texts; empty: the kit's own
    QString noPathText;
    bool addingOnly = false;
    YVQParamSpecs params;
    bool picturesFolder = false;
    PreviewMaker makePreview;
    PreviewShow showPreview;
    int previewRow = 0;
    int previewColumn = 0;
    int previewRows = 1;
    int previewColumns = 1;

    YVQFileUpload &shownIn(const QString &objectName);
    YVQFileUpload &browsedBy(const QString &objectName, const QString &text, Button kind = ToolButton);
    YVQFileUpload &saying(const QString &notSent, const QString &noPath);
    YVQFileUpload &onlyWhenAdding();
    YVQFileUpload &sending(const YVQParamSpecs &uploadParams);
    YVQFileUpload &fromPictures();
    // The preview's cells in the input's grid.
    YVQFileUpload &previewedBy(const PreviewMaker &make, const PreviewShow &show, int row, int column,
                               int rows, int columns);
    YVQFileUpload &answering(const QString &property);
    YVQFileUpload &choosing(const QString &fileFilter);
};

#endif
