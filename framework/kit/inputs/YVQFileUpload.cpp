/*
 * Fills in an upload declaration step by step: each setter stores what it is given in the public
 * fields and answers the same object, so calls chain in whatever order. Nothing is checked or sent
 * here, and a setter called again replaces its earlier values.
 */
#include "YVQFileUpload.h"

YVQFileUpload::YVQFileUpload(const YVQRequestSpec &request)
    : request(request)
{}

YVQFileUpload &YVQFileUpload::shownIn(const QString &objectName)
{
    inputName = objectName;
    return *this;
}

// Leaving out kind means ToolButton, so a later call with only a name and a text undoes an earlier
// PushButton.
YVQFileUpload &YVQFileUpload::browsedBy(const QString &objectName, const QString &text, Button kind)
{
    buttonName = objectName;
    buttonText = text;
    button = kind;
    return *this;
}

YVQFileUpload &YVQFileUpload::saying(const QString &notSent, const QString &noPath)
{
    notSentText = notSent;
    noPathText = noPath;
    return *this;
}

YVQFileUpload &YVQFileUpload::onlyWhenAdding()
{
    addingOnly = true;
    return *this;
}

YVQFileUpload &YVQFileUpload::sending(const YVQParamSpecs &uploadParams)
{
    params = uploadParams;
    return *this;
}

YVQFileUpload &YVQFileUpload::fromPictures()
{
    picturesFolder = true;
    return *this;
}

// Both callables are copied; what they capture by reference must outlive this declaration and its
// copies.
YVQFileUpload &YVQFileUpload::previewedBy(const PreviewMaker &make, const PreviewShow &show, int row,
                                          int column, int rows, int columns)
{
    makePreview = make;
    showPreview = show;
    previewRow = row;
    previewColumn = column;
    previewRows = rows;
    previewColumns = columns;
    return *this;
}

YVQFileUpload &YVQFileUpload::answering(const QString &property)
{
    pathProperty = property;
    return *this;
}

YVQFileUpload &YVQFileUpload::choosing(const QString &fileFilter)
{
    filter = fileFilter;
    return *this;
}
