/*
 * Edits two keyword lists of a page as plain text, one shared by all languages and one for a
 * single language. The constructor fills the editors from the page properties, and validAndSave()
 * hands their text back. In between the properties are not touched, so the notice given by
 * checkInformationSettings() is worked out from the editors. The language is read once at
 * construction and used for both loading and storing, which keeps the text with the language it
 * came from.
 */
#include "InternalSearchKeywordsPageSheet.h"

#include "DatasMultiPart/PagePropertiesDatas.h"
#include "PlainTextEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "SettingsSheetCheckInfos.h"

#include <QLabel>
#include <QVBoxLayout>

InternalSearchKeywordsPageSheet::InternalSearchKeywordsPageSheet(const QString &title,
                                                                 PagePropertiesDatas *properties,
                                                                 QWidget *parent)
    : BaseSettingsSheet(title, parent)
    , mProperties(properties)
    , mLang(LanguageManager::instance()->currentLang())
{
    // setupUi() creates the two editors, so it has to run before they are filled.
    setupUi();
    mKeywordsNoLang->setPlainText(mProperties->keywordsNoLang().join(QLatin1Char('\n')));
    mKeywordsLang->setPlainText(mProperties->keywordsLang(mLang).join(QLatin1Char('\n')));
    // Connected after the editors are filled, so loading the stored keywords does not announce a
    // change.
    for (PlainTextEdit *edit : {mKeywordsNoLang, mKeywordsLang})
        connect(edit, &PlainTextEdit::textChanged, this, &BaseSettingsSheet::settingsChanged);
}

void InternalSearchKeywordsPageSheet::setupUi()
{
    setObjectName(QStringLiteral("InternalSearchKeywordsPageSheet"));
    resize(624, 445);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    auto *title = new QLabel(tr("Keywords no lang dependant"), this);
    title->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(title);
    auto *description = new QLabel(tr("Description Keywords name no lang dependant"), this);
    description->setObjectName(QStringLiteral("label_description"));
    description->setWordWrap(true);
    layout->addWidget(description);
    mKeywordsNoLang = new PlainTextEdit(this);
    mKeywordsNoLang->setObjectName(QStringLiteral("edit_keywords_no_lang"));
    layout->addWidget(mKeywordsNoLang);

    auto *titleLang = new QLabel(tr("Keywords lang dependant"), this);
    titleLang->setObjectName(QStringLiteral("label_title_2"));
    layout->addWidget(titleLang);
    mKeywordsLang = new PlainTextEdit(this);
    mKeywordsLang->setObjectName(QStringLiteral("edit_keywords_lang"));
    layout->addWidget(mKeywordsLang);

    for (PlainTextEdit *edit : {mKeywordsNoLang, mKeywordsLang}) {
        edit->setMaximumHeight(80);
        edit->setPlaceholderText(tr("List of search keywords"));
    }
    // The editors are capped at 80 pixels high, so this expanding spacer takes the remaining
    // height and keeps the fields at the top.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Only the ends of each text are trimmed: "\nred\n\nblue\n" is passed on as "red\n\nblue", with
// its inner blank line. An editor left blank passes an empty text, which replaces the former list.
bool InternalSearchKeywordsPageSheet::validAndSave(SettingsSheetValidationStatus *)
{
    mProperties->setKeywordsNoLang(mKeywordsNoLang->toPlainText().trimmed());
    mProperties->keywordsByLang().setPlainText(mLang, mKeywordsLang->toPlainText().trimmed());
    return true;
}

// Spaces and line breaks alone count as no keywords, and the placeholder is not part of
// toPlainText(). Text in either editor is enough for the notice.
bool InternalSearchKeywordsPageSheet::checkInformationSettings(SettingsSheetCheckInfos *infos)
{
    // What the editors show is what OK stores: the notice follows the typing.
    if (mKeywordsLang->toPlainText().trimmed().isEmpty() &&
        mKeywordsNoLang->toPlainText().trimmed().isEmpty())
        return false;
    infos->setText(tr("Presence of extra keywords"));
    infos->setCustomColorSubtitle(2);
    return true;
}
