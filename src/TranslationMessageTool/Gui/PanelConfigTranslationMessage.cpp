/*
 * Gathers the search criteria from the form and writes them into the context shared with the
 * results panel. A change by the user takes two steps: updateContext() copies the whole form, then
 * a signal leads to a new search. The search's summary comes back through onGlobalInfosRetrieve(),
 * which rebuilds the page chips, and the keys picked there go into the next copy.
 */
#include "PanelConfigTranslationMessage.h"

#include "CheckBoxSwitch.h"
#include "LogRecord.h"
#include "Project/AppSettings.h"
#include "Project/BasePage.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "SearchCriteriaDisplayWidget.h"
#include "SearchLineEdit.h"
#include "TranslationMessageTool/TranslationMessageToolContext.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The chips' order: the project document first, then the pages by name.
bool chipBefore(BasePage *a, BasePage *b)
{
    // Null stands for the project document. (null, page) gives true, (page, null) and (null, null)
    // give false: the strict ordering std::sort requires, with no call on a null pointer below.
    if (!a || !b)
        return !a && b;
    return a->displayName().localeAwareCompare(b->displayName()) < 0;
}

void selectData(QComboBox *box, const QString &code)
{
    // findData() gives -1 for a code the box does not hold; the current choice then stays as it
    // is.
    const int index = box->findData(code);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

PanelConfigTranslationMessage::PanelConfigTranslationMessage(TranslationMessageToolContext *context,
                                                             QWidget *parent)
    : QWidget(parent), mContext(context)
{
    buildForm();
    fillLanguages();
    connect(mSource, QOverload<int>::of(&QComboBox::activated), this,
            &PanelConfigTranslationMessage::onConfigChange);
    connect(mTarget, QOverload<int>::of(&QComboBox::activated), this,
            &PanelConfigTranslationMessage::onConfigChange);
    connect(mRefresh, &QPushButton::clicked, this, &PanelConfigTranslationMessage::onConfigChange);
    connect(mSearch, &SearchLineEdit::searchTextChanged, this,
            &PanelConfigTranslationMessage::onSearchChange);
    for (CheckBoxSwitch *box : {mPending, mModified, mOnlyMatching})
        connect(box, &CheckBoxSwitch::toggled, this, &PanelConfigTranslationMessage::onFilterPageChange);
    connect(mPages, &SearchCriteriaDisplayWidget::modified, this,
            &PanelConfigTranslationMessage::onFilterPageChange);
    // Fills the context without a signal: the dialog connects the panel later and starts the first
    // search itself.
    updateContext();
}

void PanelConfigTranslationMessage::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    auto *description = new QLabel(tr("Message explorer description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto *grid = new QGridLayout();
    grid->addWidget(new QLabel(tr("Language refeference"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Language target"), this), 0, 1);
    mSource = new QComboBox(this);
    mSource->setObjectName(QStringLiteral("cb_source"));
    mTarget = new QComboBox(this);
    mTarget->setObjectName(QStringLiteral("cb_target"));
    mRefresh = new QPushButton(tr("Refresh"), this);
    mRefresh->setObjectName(QStringLiteral("bt_process"));
    grid->addWidget(mSource, 1, 0);
    grid->addWidget(mTarget, 1, 1);
    grid->addWidget(mRefresh, 1, 2);
    layout->addLayout(grid);

    auto *frame = new QFrame(this);
    auto *frameLayout = new QVBoxLayout(frame);
    mSearch = new SearchLineEdit(frame);
    mSearch->setObjectName(QStringLiteral("edit_search"));
    frameLayout->addWidget(mSearch);
    mPending = new CheckBoxSwitch(frame);
    mPending->setObjectName(QStringLiteral("cb_switch_filter_tr_to_do"));
    mPending->setText(tr("Filter translation pending"));
    mModified = new CheckBoxSwitch(frame);
    mModified->setObjectName(QStringLiteral("cb_switch_filter_modified"));
    mModified->setText(tr("Filter Modified items"));
    // Hidden, yet still connected and read by updateContext(), so its state counts if code changes
    // it.
    mModified->hide();
    mOnlyMatching = new CheckBoxSwitch(frame);
    mOnlyMatching->setObjectName(QStringLiteral("cb_switch_type_search"));
    mOnlyMatching->setText(tr("Retrieve only items matching query"));
    for (CheckBoxSwitch *box : {mPending, mModified, mOnlyMatching})
        frameLayout->addWidget(box);
    layout->addWidget(frame);

    mPages = new SearchCriteriaDisplayWidget(mContext, this);
    mPages->setObjectName(QStringLiteral("widget_list_pages"));
    mPages->setSizePolicy(mPages->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    layout->addWidget(mPages);
}

// Example for the last loop: with fr, en, de and fr stored on both sides, i = 0 leaves the target
// on fr, i = 1 moves it to en and the loop ends. With a single language both boxes stay on it.
void PanelConfigTranslationMessage::fillLanguages()
{
    const ProjectLangSettings &languages = mContext->project->langSettings();
    // Both boxes get the same codes in the same order. The first item added to an empty box
    // becomes current, which is the fallback when no stored language matches.
    for (const QString &code : languages.activeLanguageCodes()) {
        const QString label = languages.entry(code).label();
        mSource->addItem(label, code);
        mTarget->addItem(label, code);
    }
    if (AppSettings *settings = AppSettings::instance()) {
        selectData(mSource, settings->translationMessageToolSettings().sourceLanguage());
        selectData(mTarget, settings->translationMessageToolSettings().targetLanguage());
    }
    // The tool opens on translations: a target that is the source (nothing
    // stored yet, a stored language the project no longer has, or the same
    // language stored on both sides) gives way to the first other language.
    for (int i = 0; i < mTarget->count() && mTarget->currentData() == mSource->currentData(); ++i)
        mTarget->setCurrentIndex(i);
}

// Copies the complete form each time, so no handler has to know which control changed. A running
// search does not see these writes, as its thread works on a copy of the context.
void PanelConfigTranslationMessage::updateContext()
{
    mContext->lang1 = mSource->currentData().toString();
    mContext->lang2 = mTarget->currentData().toString();
    SearchTranslationMessageCriterias &criterias = mContext->criterias;
    criterias.setQuery(mSearch->text().trimmed());
    criterias.setFilteredPages(mPages->selectedKeys());
    criterias.setRetrieveOnlyItemsMatchingQuery(mOnlyMatching->isChecked());
    criterias.setFilterModified(mModified->isChecked());
    criterias.setFilterTranslationToDo(mPending->isChecked());
    // Asked only after lang1 and lang2 have their new values.
    mPending->setEnabled(mContext->languagesDiffer());
}

// Called when the dialog closes, whatever its result. Without settings nothing is stored; a failed
// save is only logged, so closing goes on.
void PanelConfigTranslationMessage::storeLanguages()
{
    AppSettings *settings = AppSettings::instance();
    if (!settings)
        return;
    settings->translationMessageToolSettings().setSourceLanguage(mSource->currentData().toString());
    settings->translationMessageToolSettings().setTargetLanguage(mTarget->currentData().toString());
    QString error;
    if (!settings->saveSettings(&error))
        LOG_RECORD(LogRecord::Failure) << "The site-texts tool's languages were not stored: " << error;
}

// Also serves the Refresh button, which repeats the search with unchanged values. The context must
// be complete before the signal, because the connected search() copies it inside the emit.
void PanelConfigTranslationMessage::onConfigChange()
{
    updateContext();
    emit configChanged();
}

void PanelConfigTranslationMessage::onFilterPageChange()
{
    updateContext();
    emit searchChanged();
}

// The text passed in is ignored; updateContext() reads the field itself and trims it.
void PanelConfigTranslationMessage::onSearchChange(const QString &)
{
    updateContext();
    emit searchChanged();
}

void PanelConfigTranslationMessage::onGlobalInfosRetrieve(const GlobalSearchResultTranslationInfo &info)
{
    // The list may hold null for the project document. Sorting gives the chips the same relative
    // order after each search.
    QList<BasePage *> pages = info.pages.values();
    std::sort(pages.begin(), pages.end(), chipBefore);
    mPages->refresh(pages);
}
