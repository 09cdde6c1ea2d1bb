/*
 * Picks the interface language at start-up and swaps the Qt translator that carries it. The static
 * functions share one file-level state: the catalogue folder, the installed translator, the
 * current code and the hook that can replace the dialog. displayLanguageDialog() goes from the
 * stored code, to the only language there is, to a question put to the user, and each accepted
 * path ends in installLanguage(). A folder or hook has to be set before that call to have an
 * effect on it.
 */
#include "AppLanguageInitializerDialog.h"

#include "ApplicationUtils.h"
#include "LocalisationTools.h"
#include "LogRecord.h"
#include "UserApplicationSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString ENGLISH = QStringLiteral("en");
const QString CATALOGUE_PREFIX = QStringLiteral("app_");
const QString CATALOGUE_SUFFIX = QStringLiteral(".qm");

struct LanguageState
{
    QString folder;
    QString current = ENGLISH;
    // Owns the installed translator: QCoreApplication keeps only a pointer, so the object has to
    // live as long as it is installed.
    std::unique_ptr<QTranslator> translator;
    AppLanguageInitializerDialog::ChoiceHook hook;
};

LanguageState &state()
{
    static LanguageState s;
    return s;
}

// The language's own name with a capital, so "fr" gives "Français"; a code with a country adds it,
// so "pt_BR" gives "Português (Brasil)". A code for which Qt has no native name is shown as it is.
QString languageLabel(const QString &code)
{
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (name.isEmpty())
        return code;
    name[0] = name.at(0).toUpper();
    if (code.contains(QLatin1Char('_')))
        name += QStringLiteral(" (") + locale.nativeCountryName() + QLatin1Char(')');
    return name;
}

} // namespace

AppLanguageInitializerDialog::AppLanguageInitializerDialog(const QStringList &languages,
                                                           const QString &proposed, QWidget *parent)
    : Dialog(parent), mCombo(new QComboBox(this))
{
    setWindowTitle(tr("Language"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Choose the language of the interface"), this);
    label->setWordWrap(true);
    layout->addWidget(label);
    for (const QString &code : languages)
        mCombo->addItem(languageLabel(code), code);
    // indexOf() gives -1 for a proposed code that is not in the list; qMax then selects the first
    // entry.
    mCombo->setCurrentIndex(qMax(0, languages.indexOf(proposed)));
    layout->addWidget(mCombo);
    addDialogBox_OkCancel(layout);
}

QString AppLanguageInitializerDialog::selectedLanguage() const
{
    // The code travels as the item's data, since the visible label cannot be turned back into it.
    return mCombo->currentData().toString();
}

bool AppLanguageInitializerDialog::displayLanguageDialog(QWidget *parent)
{
    const QStringList languages = availableLanguages();
    UserApplicationSettings *settings = UserApplicationSettings::settings();
    const QString stored = settings ? settings->interfaceLanguage() : QString();
    // A stored code whose catalogue is no longer in the folder fails this test, and the user is
    // asked again.
    if (languages.contains(stored))
        return installLanguage(stored);
    // The single entry is English. It is not stored, so a catalogue added later still brings up
    // the question.
    if (languages.size() == 1)
        return installLanguage(languages.first());

    const QString proposed = proposedLanguage(languages);
    QString chosen;
    if (state().hook) {
        chosen = state().hook(languages, proposed);
    } else {
        AppLanguageInitializerDialog dialog(languages, proposed, parent);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.selectedLanguage();
    }
    // A cancelled dialog leaves the code empty. A hook's answer outside the list counts as a
    // refusal too, and nothing is stored or installed.
    if (chosen.isEmpty() || !languages.contains(chosen))
        return false;
    if (settings) {
        settings->setInterfaceLanguage(chosen);
        settings->saveSettings();
    }
    installLanguage(chosen);
    return true;
}

void AppLanguageInitializerDialog::setLanguagesFolder(const QString &folder)
{
    state().folder = folder;
}

QString AppLanguageInitializerDialog::languagesFolder()
{
    // Setting an empty folder brings back the default one.
    return state().folder.isEmpty() ? ApplicationUtils::pathLanguages() : state().folder;
}

QStringList AppLanguageInitializerDialog::availableLanguages()
{
    QStringList codes =
        LocalisationTools::findLanguagesFromTranslationMask(languagesFolder(), CATALOGUE_PREFIX);
    // Taken out and put back in front, English is listed exactly once, with or without a catalogue
    // of its own, and the list is never empty.
    codes.removeAll(ENGLISH);
    codes.prepend(ENGLISH);
    return codes;
}

QString AppLanguageInitializerDialog::currentLanguage()
{
    return state().current;
}

void AppLanguageInitializerDialog::setChoiceHook(ChoiceHook hook)
{
    state().hook = std::move(hook);
}

QString AppLanguageInitializerDialog::proposedLanguage(const QStringList &languages)
{
    // The system's language when the program has it, else English.
    const QString system = QLocale::system().name();
    if (languages.contains(system))
        return system;
    // With "fr_CA" as the system's locale and only "fr" in the list, the part before the
    // underscore matches and "fr" is proposed.
    const QString language = system.section(QLatin1Char('_'), 0, 0);
    return languages.contains(language) ? language : ENGLISH;
}

bool AppLanguageInitializerDialog::installLanguage(const QString &code)
{
    LanguageState &s = state();
    if (s.translator) {
        QCoreApplication::removeTranslator(s.translator.get());
        s.translator.reset();
    }
    // Set before loading, so that a failed load leaves "en" as the current language, in step with
    // the translator just removed.
    s.current = ENGLISH;
    // English has a catalogue too: it gives the texts of the interface's
    // keys ("Preview label"...); the sentences are their own English.
    auto translator = std::make_unique<QTranslator>();
    const QString file = CATALOGUE_PREFIX + code + CATALOGUE_SUFFIX;
    const QString folder = languagesFolder();
    if (!translator->load(file, folder, QString(), QString())) {
        // The program still works, in English, showing keys as they are.
        LOG_RECORD(LogRecord::Failure)
            << "Cannot load the interface catalogue " << QDir(folder).filePath(file);
        return true;
    }
    QCoreApplication::installTranslator(translator.get());
    s.translator = std::move(translator);
    s.current = code;
    return true;
}
