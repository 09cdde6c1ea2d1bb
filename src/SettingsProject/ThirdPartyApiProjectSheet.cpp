/*
 * Edits the analytics code directly in the working copy: each change of the text or of the
 * language switch is stored at once and announced with settingsChanged(). The constructor fills
 * both fields from the working copy and only then connects them. The sheet works for one language,
 * read when it is built, and every read and write of the code goes through it. At OK,
 * validAndSave() therefore checks the stored code rather than the text field, using
 * isAcceptedCode().
 */
#include "ThirdPartyApiProjectSheet.h"

#include "Inspector/CheckBoxSwitchLangDependant.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectData.h"
#include "SettingsSheetCheckInfos.h"
#include "SettingsSheetValidationStatus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The notification kind of the notice: a warning.
constexpr int NOTICE_COLOR_WARNING = 2;

const QString ANALYTICS_SITE = QStringLiteral("https://analytics.google.com/");

} // namespace

ThirdPartyApiProjectSheet::ThirdPartyApiProjectSheet(const QString &title, ProjectData *workingCopy,
                                                     QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent)
    , mLang(LanguageManager::instance()->currentLang())
    , mCode(new QLineEdit(this))
    , mLangDependant(new CheckBoxSwitchLangDependant(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Google Analytics"), this);
    heading->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(heading);
    const QString link = QStringLiteral("<a href=\"%1\">%1</a>").arg(ANALYTICS_SITE);
    // Line feeds of the translated text become <br/> tags, because rich text would show them as
    // plain spaces. The single arg() call on the link fills both of its %1 markers, the target and
    // the visible text.
    auto *description = new QLabel(
        tr("google api key infos %1").arg(link).replace(QLatin1Char('\n'), QStringLiteral("<br/>")), this);
    description->setTextFormat(Qt::RichText);
    description->setWordWrap(true);
    description->setOpenExternalLinks(true);
    layout->addWidget(description);

    auto *row = new QHBoxLayout;
    mCode->setPlaceholderText(QStringLiteral("UA-XXXXXX-XX"));
    row->addWidget(mCode);
    mLangDependant->setMinimumWidth(100);
    row->addWidget(mLangDependant);
    layout->addLayout(row);
    layout->addStretch();

    const ProjectThirdPartyApiSettings &settings = workingCopy->thirdPartyApiSettings();
    // Filled before the connections below are made, so opening the sheet neither writes to the
    // working copy nor emits settingsChanged().
    mCode->setText(settings.googleAnalyticsCode(mLang));
    mLangDependant->setCheckedMuted(settings.isCodeLangDependant());
    connect(mCode, &QLineEdit::textChanged, this, &ThirdPartyApiProjectSheet::onCodeTextChange);
    connect(mLangDependant, &CheckBoxSwitchLangDependant::toggled, this,
            &ThirdPartyApiProjectSheet::onCodeLangDependantChange);
}

void ThirdPartyApiProjectSheet::onCodeTextChange(const QString &text)
{
    workingCopy()->thirdPartyApiSettings().setGoogleAnalyticsCode(mLang, text);
    emit settingsChanged();
}

void ThirdPartyApiProjectSheet::onCodeLangDependantChange(bool langDependant)
{
    ProjectThirdPartyApiSettings &settings = workingCopy()->thirdPartyApiSettings();
    settings.setCodeLangDependant(langDependant);
    // Without the blocker, setText() would run onCodeTextChange(), which would store the code
    // again and emit settingsChanged() a second time for one click.
    const QSignalBlocker blocker(mCode);
    mCode->setText(settings.googleAnalyticsCode(mLang));
    emit settingsChanged();
}

bool ThirdPartyApiProjectSheet::isAcceptedCode(const QString &code)
{
    // The anchors make the whole text match: "UA-" and then 6 to 13 digits or hyphens.
    // "UA-123456-1" has 8 such characters and matches; "UA-12345" has 5 and does not. The
    // expression is static, so it is built once.
    static const QRegularExpression universal(
        QRegularExpression::anchoredPattern(QStringLiteral("UA-[\\-0-9]{6,13}")));
    const QString simplified = code.simplified();
    // The "G-" ids are today's measurement ids; the page writer accepts them too.
    return ProjectThirdPartyApiSettings::isValidAnalyticsCode(simplified) &&
           (universal.match(simplified).hasMatch() || simplified.startsWith(QLatin1String("G-")));
}

bool ThirdPartyApiProjectSheet::validAndSave(SettingsSheetValidationStatus *status)
{
    ProjectThirdPartyApiSettings &settings = workingCopy()->thirdPartyApiSettings();
    // Stored before the code is read, since the switch can decide which code googleAnalyticsCode()
    // returns.
    settings.setCodeLangDependant(mLangDependant->isChecked());
    const QString code = settings.googleAnalyticsCode(mLang).simplified();
    // An empty code is accepted, so the field can be left blank; blanks alone count as empty after
    // simplified().
    if (code.isEmpty() || isAcceptedCode(code))
        return true;
    mCode->setFocus();
    status->errorString = tr("Google analytics code isn't valid !");
    return false;
}

bool ThirdPartyApiProjectSheet::checkInformationSettings(SettingsSheetCheckInfos *infos)
{
    // Returning false leaves infos untouched.
    if (workingCopy()->thirdPartyApiSettings().googleAnalyticsCode(mLang).isEmpty())
        return false;
    infos->setText(tr("Google analytics enabled !"));
    infos->setCustomColorSubtitle(NOTICE_COLOR_WARNING);
    return true;
}
