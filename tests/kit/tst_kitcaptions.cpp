// Captions and status tips of a kit form are translated as they are made, in the context of the
// class the form belongs to (named to the kit's base-class constructor, which builds the form), or
// in the family's text context where it names one.
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQDecision.h"
#include "YVQLinksList.h"
#include "YVQListToolBar.h"
#include "YVQRecordFamily.h"
#include "YVQFileUpload.h"
#include "YVQTransitionDialog.h"
#include "YVQLabel.h"
#include "YVQPickerWin.h"
#include "YVQAction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

namespace {
// Translates only the texts of the two family classes below, marking them.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray ctx(context);
        if (ctx == "CaptionDetail" || ctx == "CaptionDialog" || ctx == "CaptionLinks")
            return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
        if (ctx == "KitTexts")
            return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
        if (ctx == "YVQPickerWin")
            return QStringLiteral("{%1}").arg(QString::fromUtf8(source));
        if (ctx == "YVQTransitionDialog")
            return QStringLiteral("(%1)").arg(QString::fromUtf8(source));
        return QString();
    }
    bool isEmpty() const override { return false; }
};

YVQRecordFamily captionFamily()
{
    YVQRecordFamily f;
    f.detailFields = {YVQFieldSpec::line("name", "Name").at(0, 0),
                      YVQFieldSpec::check("locked", "").checkText("Locked").at(1, 0)};
    f.inputs = {YVQFieldSpec::line("name", "Name").at(0, 0).required().tip("Type the name."),
                YVQFieldSpec::check("locked", "").checkText("Locked").at(1, 0),
                YVQFieldSpec::file("scan", "Scan", YVQFileUpload(YVQRequestSpec(QStringLiteral("Upload"), QStringLiteral("file")))
                                                      .browsedBy(QStringLiteral("browse"), "Browse"))
                    .at(2, 0)};
    f.addTitle = "Add Thing";
    return f;
}

// The captions of a form's inputs: the labels its grids hold.
QStringList captions(QWidget *form)
{
    QStringList texts;
    const QList<QGridLayout *> grids = form->findChildren<QGridLayout *>();
    for (const YVQLabel *label : form->findChildren<YVQLabel *>()) {
        for (const QGridLayout *grid : grids) {
            if (grid->indexOf(label) >= 0 && !label->text().isEmpty())
                texts << label->text();
        }
    }
    return texts;
}
} // namespace

class CaptionDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    CaptionDetail()
        : YVQRecordDetailPane(staticMetaObject, nullptr, nullptr, captionFamily())
    {}
};

class CaptionDialog : public YVQRecordDialog
{
    Q_OBJECT
public:
    CaptionDialog()
        : YVQRecordDialog(staticMetaObject, nullptr, nullptr, AddMode, QString(), captionFamily())
    {}
};

// A module's list of an owner's links, its action named by the config.
class CaptionLinks : public YVQLinksList
{
    Q_OBJECT
public:
    CaptionLinks()
        : YVQLinksList(staticMetaObject, QStringLiteral("CaptionLinks"), nullptr, nullptr, family(), config())
    {}
    static YVQRecordFamily family()
    {
        YVQRecordFamily f;
        f.toolbar = {QStringLiteral("CONFIG")};
        f.options = YVQRecordFamily::NoFirstLoad;
        return f;
    }
    static YVQLinksConfig config()
    {
        YVQLinksConfig l;
        l.ownerParam = QStringLiteral("roleNo");
        l.text = "Config";
        return l;
    }
};

// A module's thin class of the comment dialog.
class ThinDecision : public YVQTransitionDialog
{
    Q_OBJECT
public:
    explicit ThinDecision(const YVQTransition &decision)
        : YVQTransitionDialog(staticMetaObject, nullptr, nullptr, decision, QStringLiteral("K1"),
                              QStringLiteral("W1"))
    {}
};

class TstKitCaptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::installTranslator(&m_translator); }

    // As made: nothing is translated again later (when polished or shown).
    void captionsUseTheFamilyClassContext()
    {
        CaptionDetail detail;
        QCOMPARE(captions(&detail), QStringList{QStringLiteral("<Name>")});
        // A check box's own text too.
        QCOMPARE(detail.findChild<QAbstractButton *>(QStringLiteral("locked"))->text(), QStringLiteral("<Locked>"));

        CaptionDialog dialog;
        QCOMPARE(captions(&dialog), (QStringList{QStringLiteral("<Name><font color=red>*</font>"), QStringLiteral("<Scan>")}));
        QCOMPARE(dialog.input(QStringLiteral("locked"))->property("text").toString(), QStringLiteral("<Locked>"));
        // A file input's button too.
        QCOMPARE(dialog.findChild<QAbstractButton *>(QStringLiteral("browse"))->text(), QStringLiteral("<Browse>"));
        QCOMPARE(dialog.name(), QStringLiteral("<Add Thing>"));
        QCOMPARE(dialog.input(QStringLiteral("name"))->statusTip(), QStringLiteral("<Type the name.>"));

        // A links list's action, as it is made.
        CaptionLinks links;
        QCOMPARE(links.getToolbar()->findActionByName(QStringLiteral("CONFIG"))->text(), QStringLiteral("<Config>"));
    }

    void familyTextContextOverClassNames()
    {
        YVQRecordFamily family = captionFamily();
        family.textContext = "KitTexts";
        YVQRecordDetailPane detail(nullptr, nullptr, family);
        detail.ensurePolished();
        QCOMPARE(captions(&detail), QStringList{QStringLiteral("[Name]")});
        // A dialog without a class of its own.
        YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), family);
        QCOMPARE(dialog.input(QStringLiteral("name"))->statusTip(), QStringLiteral("[Type the name.]"));
        dialog.ensurePolished();
        QCOMPARE(captions(&dialog), (QStringList{QStringLiteral("[Name]<font color=red>*</font>"), QStringLiteral("[Scan]")}));
        QCOMPARE(dialog.name(), QStringLiteral("[Add Thing]"));
    }

    // The titles of a form's boxes and pages, as they are made, in a dialog and in a detail.
    void groupTitlesAsMade()
    {
        YVQRecordFamily family = captionFamily();
        family.textContext = "KitTexts";
        family.groups = {YVQFormGroup(QStringLiteral("basic"), "Basic"),
                         YVQFormGroup(QStringLiteral("notes"), "Notes").asPage()};
        family.inputs = {YVQFieldSpec::line("name", "Name").at(0, 0).in(QStringLiteral("basic")),
                         YVQFieldSpec::line("memo", "Memo").at(0, 0).in(QStringLiteral("notes"))};
        family.detailFields = family.inputs;
        YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), family);
        YVQRecordDetailPane detail(nullptr, nullptr, family);
        for (QWidget *form : {static_cast<QWidget *>(&dialog), static_cast<QWidget *>(&detail)}) {
            QCOMPARE(form->findChild<QGroupBox *>(QStringLiteral("basic"))->title(),
                     QStringLiteral("[Basic]"));
            auto *pages = form->findChild<QTabWidget *>(QStringLiteral("formPages"));
            QVERIFY(pages);
            QCOMPARE(pages->tabText(0), QStringLiteral("[Notes]"));
        }
    }

    // A unit stands right of its input (and of the input's "..."), translated like the captions.
    void unitBesideItsInput()
    {
        YVQRecordFamily family = captionFamily();
        family.textContext = "KitTexts";
        family.inputs = {
            YVQFieldSpec::line("hours", "Sail Time").at(0, 0).readOnly().unit("Hour"),
            YVQFieldSpec::picker("port", "Port", YVQFieldPicker::window(nullptr).button("pickPort"))
                .at(1, 0)
                .unit("Berth")};
        YVQRecordDialog dialog(nullptr, nullptr, YVQRecordDialog::AddMode, QString(), family);
        dialog.ensurePolished();
        for (const char *property : {"hours", "port"}) {
            const QString name = QLatin1String(property);
            auto *unit = dialog.findChild<QLabel *>(name + QStringLiteral("Unit"));
            QVERIFY2(unit, property);
            auto *row = qobject_cast<QHBoxLayout *>(unit->parentWidget()->layout());
            QVERIFY(row);
            QCOMPARE(row->indexOf(unit), row->count() - 1);
            QVERIFY(unit->parentWidget()->isAncestorOf(dialog.input(name)));
        }
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("hoursUnit"))->text(), QStringLiteral("[Hour]"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("portUnit"))->text(), QStringLiteral("[Berth]"));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("portUnit"))
                    ->parentWidget()
                    ->isAncestorOf(dialog.findChild<QWidget *>(QStringLiteral("pickPort"))));
    }

    // The comment dialog's texts are the kit's, also in a module's thin class of it.
    void commentDialogTextsInTheKitsContext()
    {
        const YVQTransition decision = YVQDecision()
                                           .named(QStringLiteral("APPROVE"), QStringLiteral("Approve"))
                                           .commentCaption(QStringLiteral("Approve Comments"))
                                           .commentTip(QStringLiteral("Input the comment."))
                                           .transition();
        ThinDecision dialog(decision);
        dialog.ensurePolished();
        QCOMPARE(captions(&dialog), QStringList{QStringLiteral("(Approve Comments)<font color=red>*</font>")});
        QCOMPARE(dialog.name(), QStringLiteral("(Approve)"));
        QCOMPARE(dialog.input(QStringLiteral("comment"))->statusTip(), QStringLiteral("(Input the comment.)"));
    }

    // The kit's own OK is translated where the kit keeps it, whatever context the picker's texts
    // are in; an OK text the picker names is the picker's.
    void pickerOkInTheKitsContext_data()
    {
        QTest::addColumn<QString>("okText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the kit's OK") << QStringLiteral("OK") << QStringLiteral("{OK}");
        QTest::newRow("the picker's own") << QStringLiteral("Choose") << QStringLiteral("[Choose]");
    }
    void pickerOkInTheKitsContext()
    {
        QFETCH(QString, okText);
        QFETCH(QString, shown);
        YVQPickerSpec spec;
        spec.textContext = "KitTexts";
        spec.title = QStringLiteral("Select Person");
        spec.okText = okText;
        YVQPickerWin picker(nullptr, nullptr, spec);
        QVERIFY(picker.okAction());
        QCOMPARE(picker.okAction()->text(), shown);
    }

private:
    MarkingTranslator m_translator;
};

QTEST_MAIN(TstKitCaptions)
#include "tst_kitcaptions.moc"
