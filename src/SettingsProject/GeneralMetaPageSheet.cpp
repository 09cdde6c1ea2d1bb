/*
 * Edits a page's height, file name, meta texts and search engine flags on working copies. The two
 * flags are bound directly, but the texts wait in their fields and are moved by the load and store
 * methods, since one field serves every language in turn. A language change, a switch of the
 * naming mode and the final save therefore each store what is on show before it is replaced or
 * left. The stored naming flag tells whether the name field holds a shared name or that of one
 * language.
 */
#include "GeneralMetaPageSheet.h"

#include "ControlBinder.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "InputValidatorUtils.h"
#include "Inspector/CheckBoxSwitchLangDependant.h"
#include "LineEdit.h"
#include "PlainTextEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Page.h"
#include "Project/Project.h"
#include "Project/ProjectPageLayoutMode.h"
#include "Project/ProjectProxyGlobal.h"
#include "SettingsProject/PageHeightRow.h"
#include "SettingsSheetValidationStatus.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/GenerationPage/PublishedPageNames.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString currentLang()
{
    return LanguageManager::instance()->currentLang();
}

// Takes the parent from the layout, which must already be installed on a widget.
QLabel *addLabel(QVBoxLayout *layout, const QString &name, const QString &text, bool wrapped = false)
{
    auto *label = new QLabel(text, layout->parentWidget());
    label->setObjectName(name);
    label->setWordWrap(wrapped);
    layout->addWidget(label);
    return label;
}

} // namespace

// The home page test uses mProject, and members are initialised in the order of their declaration,
// so mProject must stay declared before mHomePage.
GeneralMetaPageSheet::GeneralMetaPageSheet(const QString &title, PagePropertiesDatas *properties,
                                           PageResponsiveData *screenRecord, PageData *page, QWidget *parent)
    : BaseSettingsSheet(title, parent)
    , mProperties(properties)
    , mScreenRecord(screenRecord)
    , mPage(page)
    , mProject(ProjectProxyGlobal::currentProject())
    , mHomePage(page->isHomePage(mProject))
{
    setupUi();
    // The whole page is copied once; later refreshes of the placeholder renew only its properties.
    mPageCopy.slowCopy(*page);

    if (mHomePage) {
        mName->setReadOnly(true);
        mNameDescription->setText(mNameDescription->text() + QLatin1Char('\n') +
                                  tr("Home page name cant be modified"));
        mLangDependant->hide();
    } else if (!properties->isCustomPageNameLangDependant()) {
        // A shared name is loaded here because loadLanguageTexts fills the name only when there is
        // one per language.
        mName->setText(properties->customPageName());
    }
    // Set before the handler is connected. Otherwise turning the switch on here would run the
    // handler while the fields are still empty, and it would store those empty texts over the
    // record's own.
    mLangDependant->setChecked(properties->isCustomPageNameLangDependant());
    connect(mLangDependant, &QAbstractButton::toggled, this,
            &GeneralMetaPageSheet::onToggleCustomLangDependant);
    refreshNamePlaceholder();

    ControlBinder::bind(mIgnoredBySearchEngines, properties->seoIgnoredPointer());
    ControlBinder::bind(mNoFollow, properties->seoNoFollowLinksPointer());
    connect(LanguageManager::instance(), &LanguageManager::langChangedProcessing, this,
            &GeneralMetaPageSheet::onLangChangedProcessing);
    // Comes after the widgets are built and the naming mode is known, as both decide which fields
    // are filled.
    loadLanguageTexts(currentLang());
}

void GeneralMetaPageSheet::setupUi()
{
    setObjectName(QStringLiteral("GeneralMetaPageSheet"));
    auto *layout = new QVBoxLayout(this);

    mHeightRow = new QWidget(this);
    mHeightRow->setObjectName(QStringLiteral("widget_page_height"));
    auto *heightForm = new QFormLayout(mHeightRow);
    heightForm->setContentsMargins(0, 0, 0, 0);
    mHeight = addPageHeightRow(heightForm, *mScreenRecord);
    // Only the row is hidden in other layout modes; the height box still exists, and validAndSave
    // still reads it.
    mHeightRow->setVisible(isProjectClassicOrPixelMode());
    layout->addWidget(mHeightRow);

    addLabel(layout, QStringLiteral("label_title"), tr("Page name"));
    mNameDescription =
        addLabel(layout, QStringLiteral("label_description"), tr("Page name description"), true);
    auto *nameRow = new QHBoxLayout();
    layout->addLayout(nameRow);
    mName = new LineEdit(this);
    mName->setObjectName(QStringLiteral("edit_page_name"));
    // The field holds up to 128 characters but validAndSave accepts 64 at most, so a longer name
    // is refused on saving, not cut while typing.
    mName->setMaxLength(128);
    mName->setMaximumWidth(150);
    // The validator matches the whole text, so a space or an accented letter cannot be typed. An
    // empty field remains possible.
    mName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9\\-_]+")), mName));
    nameRow->addWidget(mName);
    mLangDependant = new CheckBoxSwitchLangDependant(this);
    mLangDependant->setObjectName(QStringLiteral("cb_switch_custom_name_lang_dependant"));
    mLangDependant->setMinimumWidth(100);
    nameRow->addWidget(mLangDependant);
    nameRow->addStretch();

    addLabel(layout, QStringLiteral("label_title_2"), tr("Meta tags"));
    addLabel(layout, QStringLiteral("label_description_title"), tr("Page meta title"));
    mMetaTitle = new LineEdit(this);
    mMetaTitle->setObjectName(QStringLiteral("edit_meta_title"));
    mMetaTitle->setMaxLength(70);
    layout->addWidget(mMetaTitle);
    addLabel(layout, QStringLiteral("label_description_meta_description"), tr("Page meta description"));
    mMetaDescription = new PlainTextEdit(this);
    mMetaDescription->setObjectName(QStringLiteral("edit_meta_description"));
    mMetaDescription->setMaxLength(320);
    mMetaDescription->setMaximumHeight(80);
    layout->addWidget(mMetaDescription);
    addLabel(layout, QStringLiteral("label_description_keywords"), tr("Warning keywords"), true);

    addLabel(layout, QStringLiteral("label_title_8"), tr("Search engine indexation strategy"));
    mIgnoredBySearchEngines = new QCheckBox(tr("Ignore this page for indexation"), this);
    mIgnoredBySearchEngines->setObjectName(QStringLiteral("cb_ignore_by_search_engine"));
    layout->addWidget(mIgnoredBySearchEngines);
    mNoFollow = new QCheckBox(tr("No follow page links"), this);
    mNoFollow->setObjectName(QStringLiteral("cb_nofollow"));
    layout->addWidget(mNoFollow);
    layout->addStretch();
}

bool GeneralMetaPageSheet::hasNamePerLanguage() const
{
    // Asks the record, not the switch: during a toggle the switch already shows the new mode while
    // the name field still holds text of the old one.
    return !mHomePage && mProperties->isCustomPageNameLangDependant();
}

void GeneralMetaPageSheet::loadLanguageTexts(const QString &lang)
{
    mMetaTitle->setText(mProperties->metaTitle().toPlainText(lang));
    mMetaDescription->setPlainText(mProperties->metaDescription().toPlainText(lang));
    // A shared name stays in the field when the language changes.
    if (hasNamePerLanguage())
        mName->setText(mProperties->customName().toPlainText(lang));
}

void GeneralMetaPageSheet::storeLanguageTexts(const QString &lang)
{
    // The title loses its outer blanks, while the description is kept exactly as typed, line
    // breaks included.
    mProperties->metaTitle().setPlainText(lang, mMetaTitle->text().trimmed());
    mProperties->metaDescription().setPlainText(lang, mMetaDescription->toPlainText());
    if (hasNamePerLanguage())
        mProperties->customName().setPlainText(lang, mName->text().simplified());
}

void GeneralMetaPageSheet::onLangChangedProcessing(const QString &before, const QString &after)
{
    // The order matters: loading first would overwrite the fields and file the new language's
    // texts under the old one.
    storeLanguageTexts(before);
    loadLanguageTexts(after);
}

void GeneralMetaPageSheet::onToggleCustomLangDependant(bool on)
{
    // The record still has the old mode here, so the name on show is saved where it belongs before
    // the flag flips. With the shared name "about", switching on stores "about" as the shared name
    // and shows the current language's own name; switching off stores that one and brings "about"
    // back.
    if (!mHomePage) {
        if (mProperties->isCustomPageNameLangDependant())
            storeLanguageTexts(currentLang());
        else
            mProperties->setCustomPageName(mName->text().simplified());
    }
    mProperties->setCustomPageNameLangDependant(on);
    refreshNamePlaceholder();
    mName->setText(on ? mProperties->customName().toPlainText(currentLang()) : mProperties->customPageName());
}

void GeneralMetaPageSheet::refreshNamePlaceholder()
{
    // The name is worked out on the private copy with the edited properties, so the real page is
    // not touched by unsaved edits. Needs mPageCopy filled and the name field built.
    mPageCopy.properties().slowCopy(*mProperties);
    GenerationPageLangContext language;
    language.setCurrentLang();
    const PageFileLocation location(mProject, &mPageCopy, &language, Project::GENERATION_FTP);
    mName->setPlaceholderText(location.baseName());
}

QStringList GeneralMetaPageSheet::otherPageNames() const
{
    QStringList names;
    // Without a project the list is empty, so no name counts as taken.
    if (!mProject)
        return names;
    const QString lang = currentLang();
    const PublishedPageNames published(mProject, lang, Project::GENERATION_FTP);
    for (Page *other : mProject->pages()) {
        // The page itself is skipped by its uid; otherwise its own unchanged name would be
        // reported as a duplicate.
        if (other->uid() != mPage->getUID())
            names << published.baseName(mProject, other->pageData(), lang);
    }
    return names;
}

bool GeneralMetaPageSheet::validAndSave(SettingsSheetValidationStatus *status)
{
    mScreenRecord->setPageHeight(mHeight->value());
    if (mHomePage) {
        // The name is neither checked nor stored for the home page: hasNamePerLanguage is false
        // for it, so only the meta texts are written.
        storeLanguageTexts(currentLang());
        return true;
    }
    // An empty name skips the length check and is accepted, whereas "a" is refused and "ab"
    // passes.
    if (!mName->text().isEmpty() && !InputValidatorUtils::validateRangeLength(mName, 2, 64))
        return false;
    // The flag goes into the record before the final storeLanguageTexts, which consults it to
    // decide whether the name belongs to the language.
    mProperties->setCustomPageNameLangDependant(mLangDependant->isChecked());
    if (!mProperties->isCustomPageNameLangDependant())
        mProperties->setCustomPageName(mName->text().simplified());
    // Compared in the form the page's file gets: "About" would overwrite "about".
    const QString name = PagePropertiesDatas::fileNameOf(mName->text().simplified());
    if (!name.isEmpty() && otherPageNames().contains(name)) {
        mName->setFocus();
        status->errorString = tr("This page name already exists !");
        return false;
    }
    storeLanguageTexts(currentLang());
    return true;
}
