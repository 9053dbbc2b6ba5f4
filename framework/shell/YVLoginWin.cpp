/*
 * Wraps the login form in a fixed-size window and supplies translations for the time before a
 * session exists. Construction loads the translators of the stored language, builds the form and
 * connects its signals to the notify slots, which emit the window's own signals. The mode is kept
 * by the form, and the window asks for it there. The translator pointers are shared by
 * installTranslations() and removeTranslations(), and are released after a log-in or with the
 * window.
 */
#include "YVLoginWin.h"
#include "YVQAction.h"

#include "YVQLoginSettings.h"
#include "YVQWorkbench.h"
#include "YVTIVlogin.h"

#include "YVQComboBox.h"
#include "YVQDataEngine.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

YVLoginWin::YVLoginWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    // Has to come before the form and the captions: tr() looks a text up when it is called, so
    // anything built earlier would keep its untranslated text.
    installTranslations();
    setWindowModality(Qt::ApplicationModal);
    m_form = new YVTIVlogin(this, this);
    addAppWidget(tr("Login"), YVQAppMainWinRightTop, m_form);
    connect(m_form, &YVTIVlogin::loginSuccess, this, &YVLoginWin::notifyLogin);
    connect(m_form, &YVTIVlogin::unlockSuccess, this, &YVLoginWin::notifyUnlock);
    connect(m_form, &YVTIVlogin::receivedUserInfo, this, &YVLoginWin::notifyReceivedUserInfo);
    connect(m_form, &YVTIVlogin::showLanguageSignal, this, &YVLoginWin::notifySetLanguage);
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint);
    setFixedSize(400, 250);
    setWindowTitle(tr("Yorvan Tivora - login"));
    setWindowIcon(
        YVQAction::installedIcon(QStringLiteral("sys_icon.png")));
}

YVLoginWin::~YVLoginWin()
{
    removeTranslations();
}

void YVLoginWin::installTranslations()
{
    // Code "0" selects Chinese and "1" English. With another code the data engine gets an empty
    // language, no translator is loaded and the texts stay as written in the source.
    m_language = YVQLoginSettings::readLanguageCode();
    // The server answers the log-in, and every request after it, in the interface language.
    YVQDataEngine::getYVQDataEngine()->setLanguage(m_language == QLatin1String("0")   ? QStringLiteral("chn")
                                                   : m_language == QLatin1String("1") ? QStringLiteral("eng")
                                                                                      : QString());
    QString folder;
    QStringList files;
    if (m_language == QLatin1String("0")) {
        folder = QStringLiteral("data/translation/chn");
        files = {QStringLiteral("core_zh.qm"), QStringLiteral("yvqdataengine_zh.qm")};
    } else if (m_language == QLatin1String("1")) {
        folder = QStringLiteral("data/translation/eng");
        files = {QStringLiteral("core_en.qm"), QStringLiteral("yvqdataengine_en.qm")};
    } else {
        return;
    }
    // The translation folder lies beside the program folder, not in it. If it is missing, the
    // window still opens, untranslated.
    QDir dir(YVQWorkbench::programFolder() + QStringLiteral("/.."));
    if (!dir.cd(folder))
        return;
    // The order matches the file list: index 0 is the framework's set, index 1 the data engine's.
    // A member is filled only once its translator is both loaded and installed; otherwise the
    // object is deleted and the member stays null, so one missing file does not stop the other.
    QTranslator **targets[] = {&m_coreTranslator, &m_engineTranslator};
    for (int i = 0; i < 2; ++i) {
        auto *translator = new QTranslator(this);
        if (translator->load(dir.absoluteFilePath(files.at(i))) &&
            QCoreApplication::installTranslator(translator))
            *targets[i] = translator;
        else
            delete translator;
    }
    if (m_language == QLatin1String("0")) {
        auto *qt = new QTranslator(this);
        if (qt->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(qt))
            m_qtTranslator = qt;
        else
            delete qt;
    }
}

void YVLoginWin::removeTranslations()
{
    // Runs after a log-in and again from the destructor; the null check and the reset make the
    // second call harmless.
    for (QTranslator **translator : {&m_coreTranslator, &m_engineTranslator, &m_qtTranslator}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
}

void YVLoginWin::showCentered()
{
    centerOnDesktop(this);
    show();
}

void YVLoginWin::disableLanguageChoice()
{
    m_form->languageBox()->setEnabled(false);
}

bool YVLoginWin::languageChoiceEnabled() const
{
    return m_form->languageBox()->isEnabled();
}

void YVLoginWin::setReloginMode()
{
    m_form->setReloginMode();
}

int YVLoginWin::loginMode() const
{
    return m_form->loginMode();
}

YVTIVlogin *YVLoginWin::form() const
{
    return m_form;
}

void YVLoginWin::completeLogin()
{
    m_form->completeLogin();
}

void YVLoginWin::completeUnlock()
{
    m_form->completeUnlock();
}

void YVLoginWin::notifyLogin()
{
    // The signal goes out first, so slots connected directly still run with the login translations
    // installed.
    emit loginSuccess();
    // The workbench installs the session's full translations from here on.
    removeTranslations();
}

void YVLoginWin::notifyUnlock()
{
    emit unlockSuccess();
}

void YVLoginWin::notifyReceivedUserInfo()
{
    emit receivedUserInfo();
}

void YVLoginWin::notifySetLanguage(const QString &language)
{
    emit showLanguageSignal(language);
}

void YVLoginWin::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing in mode 0 emits nothing here; in modes 1 and 2 exitApp() goes out, and whoever is
    // connected to it does the ending.
    if (loginMode() != LoginMode)
        emit exitApp();
}
