/*
 * Fills in the kit's link editor for choosing which types are filed under a parent type. spec()
 * names two reads, the present children and the types that can be ticked, and two writes, adding a
 * child and deleting one. The constructor unpacks the parent's number and name from one variant
 * and hands them to the base with the spec.
 */
#include "YVCrtTypeChild.h"

#include "YVCrtTypeList.h"

#include "CrtCertificateTypeAll.h"

#include <QStringList>

YVQLinkEditorSpec YVCrtTypeChild::spec()
{
    YVQLinkEditorSpec s;
    // The texts are marked under YVCrtTypeList, not under this class, so the context must name
    // that list for translations to be found.
    s.context = "YVCrtTypeList";
    s.title = QT_TRANSLATE_NOOP("YVCrtTypeList", "Edit Certificate child Type");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVCrtTypeList", "Parent Type");
    s.hint = true;
    s.module = QStringLiteral("crt");
    s.linksRequest = QStringLiteral("YVCrtTypeChild_GetChildList");
    s.ownerParam = QStringLiteral("stdParent");
    s.linksParams = {{QStringLiteral("crtStdNoAst"), QStringLiteral("1")}};
    s.linksListKey = QStringLiteral("crtCertificateTypeList");
    // A child row carries two numbers. crtStdNo is the item's, also sent when adding; stdNo is the
    // link's own, sent when deleting. Swapping them would make a delete name the wrong entry.
    s.linkItemKey = QStringLiteral("crtStdNo");
    s.linkNumber = QStringLiteral("stdNo");
    s.candidatesRequest = QStringLiteral("YVCrtTypeChild_GetAllList");
    s.candidatesParams = {{QStringLiteral("stdLeaf"), QStringLiteral("1")}};
    s.candidatesListKey = QStringLiteral("crtCertificateTypeAllList");
    // The server leaves out the type itself and the types filed below it.
    s.candidatesOwnerParam = QStringLiteral("stdParent");
    // Makes a new record per call. stdNo is key, tick property and first shown column at once.
    s.prototype = [] {
        auto *type = new CrtCertificateTypeAll;
        type->setKeyProperty(QStringLiteral("stdNo"));
        type->setCheckableProperty(QStringLiteral("stdNo"));
        type->setShowProperties({QStringLiteral("stdNo"), QStringLiteral("stdName"),
                                 QStringLiteral("stdNameEn"), QStringLiteral("stdDesc")});
        // tr() runs when the prototype is made, so these headings use the translator installed at
        // that moment, unlike the texts that are only marked.
        type->setPropertyAlias({{QStringLiteral("stdNo"), YVCrtTypeList::tr("No.")},
                                {QStringLiteral("stdName"), YVCrtTypeList::tr("Chinese Name")},
                                {QStringLiteral("stdNameEn"), YVCrtTypeList::tr("English Name")},
                                {QStringLiteral("stdDesc"), YVCrtTypeList::tr("Description")}});
        return type;
    };
    s.addRequest = QStringLiteral("YVCrtTypeChild_AddCrtType");
    s.addOwnerParam = QStringLiteral("crtCertificateType.stdParent");
    s.addItemParam = QStringLiteral("crtCertificateType.crtStdNo");
    s.deleteRequest = QStringLiteral("YVCrtTypeChild_DelCrtType");
    s.deleteParam = QStringLiteral("stdNo");
    s.nothingChanged = QT_TRANSLATE_NOOP(
        "YVCrtTypeList", "You didn't change the certificate types filed here, there is nothing to save.");
    s.added = QT_TRANSLATE_NOOP("YVCrtTypeList", "A type has been added successfully.");
    s.deleted = QT_TRANSLATE_NOOP("YVCrtTypeList", "A type has been deleted successfully.");
    return s;
}

// The list {"12", "Boiler"} gives number "12" and name "Boiler". value() returns an empty text
// past the end, so a short list or an empty variant leads to empty texts, not to an out-of-range
// access.
YVCrtTypeChild::YVCrtTypeChild(YVQAppWinBase *owner, QWidget *parent, const QVariant &param)
    : YVQLinkEditor(owner, parent, param.toStringList().value(0), param.toStringList().value(1), spec())
{
    setObjectName(QStringLiteral("crtTypeChild"));
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVCrtTypeChild::crtTypeUpdatedSignal);
}
