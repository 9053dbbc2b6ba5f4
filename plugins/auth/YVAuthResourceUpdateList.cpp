/*
 * Describes and opens the editor that ties resources to one authority. spec() gives the requests,
 * keys, texts and a prototype of the rows, and the constructor hands that spec with the
 * authority's number and name to the base editor, which does the work. When the base reports an
 * update, the class repeats it under its own signal name.
 */
#include "YVAuthResourceUpdateList.h"

#include "AuthResourceDetail.h"

#include <QCoreApplication>

YVQLinkEditorSpec YVAuthResourceUpdateList::spec()
{
    YVQLinkEditorSpec s;
    s.context = "YVAuthResourceUpdateList";
    s.module = QStringLiteral("auth");
    // QT_TRANSLATE_NOOP returns the source text unchanged and only marks it for extraction, so the
    // spec holds untranslated texts. Its first argument should stay equal to s.context.
    s.title = QT_TRANSLATE_NOOP("YVAuthResourceUpdateList", "Edit Auth Resource");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVAuthResourceUpdateList", "Auth Name");
    s.view = YVQLinkEditorSpec::CheckTable;
    s.size = QSize(685, 600);
    s.linksRequest = QStringLiteral("YVAuthResourceUpdateList_GetChildList");
    s.ownerParam = QStringLiteral("authNo");
    s.linksListKey = QStringLiteral("authResourceDetailList");
    // Two numbers are in play: resNo says which resource a link points to, authResNo which link it
    // is. For a link with resNo 7 and authResNo 42, the candidate is 7, but the delete parameter
    // is authResNo and so takes 42.
    s.linkItemKey = QStringLiteral("resNo");
    s.linkNumber = QStringLiteral("authResNo");
    s.candidatesRequest = QStringLiteral("YVAuthResourceUpdateList_GetAllList");
    s.candidatesListKey = QStringLiteral("authResourceList");
    s.prototype = [] {
        AuthResourceDetail *res = new AuthResourceDetail;
        res->setKeyProperty(QStringLiteral("resNo"));
        res->setCheckableProperty(QStringLiteral("resNo"));
        res->setShowProperties({QStringLiteral("resNo"), QStringLiteral("resTypeName"), QStringLiteral("resName"),
                                QStringLiteral("resContent"), QStringLiteral("resSort")});
        // Unlike the marked texts of the spec, these headings go through tr() when the prototype
        // is made, so they come out in the language installed at that moment. Each alias needs the
        // exact property name used in setShowProperties.
        res->setPropertyAlias({{QStringLiteral("resNo"), YVAuthResourceUpdateList::tr("Resource No.")},
                               {QStringLiteral("resTypeName"), YVAuthResourceUpdateList::tr("Resource Type")},
                               {QStringLiteral("resName"), YVAuthResourceUpdateList::tr("Resource Name")},
                               {QStringLiteral("resContent"), YVAuthResourceUpdateList::tr("Resource Content")},
                               {QStringLiteral("resSort"), YVAuthResourceUpdateList::tr("Resource Sort")}});
        return res;
    };
    s.addRequest = QStringLiteral("YVAuthResourceUpdateList_AddAuthRes");
    s.addOwnerParam = QStringLiteral("TDto.authNo");
    s.addItemParam = QStringLiteral("TDto.resNo");
    s.deleteRequest = QStringLiteral("YVAuthResourceUpdateList_DelAuthRes");
    s.deleteParam = QStringLiteral("authResNo");
    s.nothingChanged = QT_TRANSLATE_NOOP("YVAuthResourceUpdateList", "You didn't config a user resource, it is no needed to save.");
    s.added = QT_TRANSLATE_NOOP("YVAuthResourceUpdateList", "An auth. resource has been edited successfully.");
    // Copies the text set just above, so it has to stay after that assignment.
    s.deleted = s.added;
    return s;
}

// spec() runs to make an argument for the base constructor, before this object exists, which is
// why it must stay static.
YVAuthResourceUpdateList::YVAuthResourceUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &authNo,
                                                   const QString &authName)
    : YVQLinkEditor(owner, parent, authNo, authName, spec())
{
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVAuthResourceUpdateList::authResUpdatedSignal);
}
