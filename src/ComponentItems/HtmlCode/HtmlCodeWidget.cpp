/*
 * Shows one language's text of a code record and writes each change back. User actions arrive in
 * the on...() slots, which update the bound record mCode, mostly through storeInto(), and then
 * emit modified(). Loading goes the other way through setEditorTextMuted(), so that showing a text
 * does not count as a change. mOwnCode receives a copy of the record at each load and store, and
 * is what the dialog edits when nothing is bound.
 */
#include "HtmlCodeWidget.h"

#include "CodeEditor/CodingTextEdit.h"
#include "ComponentItems/HtmlCode/HtmlEditionDialog.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/CheckBoxSwitchLangDependant.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The UI role of the language switch's colour inside the inspector.
constexpr int LANG_SWITCH_INSPECTOR_ROLE = 21;

} // namespace

HtmlCodeWidget::HtmlCodeWidget(QWidget *parent)
    : QWidget(parent)
    , mDescription(new QLabel(this))
    , mEditButton(new QPushButton(editButtonText(CodeKind::Html), this))
    , mEditor(new CodingTextEdit(this))
    , mLangDependant(new CheckBoxSwitchLangDependant(this))
    , mSyntaxBox(new QWidget(this))
    , mSyntax(new QComboBox(mSyntaxBox))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mDescription->setWordWrap(true);
    // Hidden until showDescription() supplies a text, so the layout keeps no empty line for it.
    mDescription->setVisible(false);
    layout->addWidget(mDescription);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    mEditButton->setObjectName(QStringLiteral("edit_code_button"));
    EditorUiStyle::setSmallWidgetSize(mEditButton);
    buttonRow->addWidget(mEditButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);

    mEditor->setObjectName(QStringLiteral("code_editor"));
    layout->addWidget(mEditor, 1);
    mLangDependant->setWordWrap(true);
    layout->addWidget(mLangDependant);

    auto *syntaxLayout = new QVBoxLayout(mSyntaxBox);
    syntaxLayout->setContentsMargins(0, 0, 0, 0);
    syntaxLayout->addWidget(new QLabel(tr("Syntax"), mSyntaxBox));
    auto *syntaxRow = new QHBoxLayout;
    syntaxRow->setContentsMargins(0, 0, 0, 0);
    // Each entry carries its highlighter kind as item data, because index and kind differ: "HTML /
    // JS" is at index 1 but has kind 5.
    mSyntax->addItem(QStringLiteral("..."), int(Highlighting::None));
    mSyntax->addItem(QStringLiteral("HTML / JS"), int(Highlighting::HtmlPhp));
    syntaxRow->addWidget(mSyntax);
    syntaxRow->addStretch();
    syntaxLayout->addLayout(syntaxRow);
    layout->addWidget(mSyntaxBox);

    connect(mEditor, &CodingTextEdit::modified, this, &HtmlCodeWidget::onModify, Qt::UniqueConnection);
    connect(mLangDependant, &CheckBoxSwitchLangDependant::toggled, this,
            &HtmlCodeWidget::onLangDependantChange);
    // activated() comes from a user's choice only, so the setCurrentIndex() call in loadHtmlCode()
    // does not return here as a change.
    connect(mSyntax, QOverload<int>::of(&QComboBox::activated), this, &HtmlCodeWidget::onChangeSyntax,
            Qt::UniqueConnection);
    connect(mEditButton, &QPushButton::clicked, this, &HtmlCodeWidget::editHtmlCodeInDialog);
    connect(LanguageManager::instance(), &LanguageManager::langChanged, this, &HtmlCodeWidget::onLangChange);
}

// Null unbinds the widget and leaves the shown text as it is. A record must stay alive while
// bound, since the slots write to it through the kept pointer.
void HtmlCodeWidget::setHtmlCode(HtmlCode *code)
{
    mCode = code;
    showSyntaxBox();
    if (code)
        loadHtmlCode(*code);
}

void HtmlCodeWidget::loadHtmlCode(const HtmlCode &code)
{
    setEditorTextMuted(code.code(LanguageManager::instance()->currentLang()));
    mLangDependant->setCheckedMuted(code.isLangDependant());
    // With the selector hidden, the record's syntax is ignored and the kind given to
    // setHighlighterKind() stays in force.
    if (mShowSyntax) {
        mEditor->setHighlighter(code.syntax());
        const QSignalBlocker blocker(mSyntax);
        // Only kinds 0 and 5 have an entry. For a record with syntax 2, findData() gives -1 and
        // the box shows no choice, while the editor still gets kind 2.
        mSyntax->setCurrentIndex(mSyntax->findData(code.syntax()));
    }
    mOwnCode = code;
}

void HtmlCodeWidget::storeInto(HtmlCode &code)
{
    // The switch must be set before the text, because setCode() uses it to choose the destination.
    // With the box checked and fr current, the text goes to the entry for fr; unchecked, it
    // becomes the shared code.
    code.setLangDependant(mLangDependant->isChecked());
    code.setCode(LanguageManager::instance()->currentLang(), mEditor->toPlainText());
    mOwnCode = code;
}

void HtmlCodeWidget::setSyntaxSelectorVisible(bool visible)
{
    mShowSyntax = visible;
    showSyntaxBox();
}

void HtmlCodeWidget::setLangDependantVisible(bool visible)
{
    mLangDependant->setVisible(visible);
}

void HtmlCodeWidget::setHighlighterKind(Highlighting kind)
{
    mEditor->setHighlighter(int(kind));
}

void HtmlCodeWidget::setPlaceholderText(const QString &text)
{
    mPlaceholder = text;
    mEditor->setPlaceholderText(text);
}

void HtmlCodeWidget::setEditButtonLabel(const QString &text)
{
    mEditButton->setText(text);
}

void HtmlCodeWidget::setEditButtonText(CodeKind kind)
{
    setEditButtonLabel(editButtonText(kind));
}

void HtmlCodeWidget::showDescription(const QString &text)
{
    mDescription->setText(text);
    mDescription->setVisible(true);
}

QString HtmlCodeWidget::titleText(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Html:
        return QStringLiteral("#Html code title");
    case CodeKind::PagePhpBeginning:
        return tr("Custom PHP code page beginning");
    case CodeKind::PageBodyEnd:
        return tr("Custom code in body end zone");
    case CodeKind::PageHead:
        return tr("Custom code in HEAD zone");
    case CodeKind::ProjectBodyEnd:
        return tr("Custom code in body end For All pages");
    case CodeKind::ProjectHead:
        return tr("Custom code in HEAD zone For All pages");
    case CodeKind::ProjectPhpBeginning:
        return tr("Custom PHP code page beginning For All pages");
    case CodeKind::Component:
        return tr("Custom Component HTML code");
    case CodeKind::ComponentPerLanguage:
        return tr("Custom Component HTML code according lang");
    case CodeKind::Video:
        return tr("Custom Video HTML code");
    case CodeKind::Htaccess:
        return tr("Activate htaccess");
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return QStringLiteral("Custom code in HEAD zone");
}

QString HtmlCodeWidget::descriptionText(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Html:
        return QStringLiteral("#Html code description");
    case CodeKind::PagePhpBeginning:
        return tr("Description Custom PHP code page beginning");
    case CodeKind::PageBodyEnd:
        return tr("Description Custom code in body end zone");
    case CodeKind::PageHead:
        return tr("Description Custom code in HEAD zone");
    case CodeKind::ProjectBodyEnd:
        return tr("Description Custom code in body end zone For All pages");
    case CodeKind::ProjectHead:
        return tr("Description Custom code in HEAD zone For All pages");
    case CodeKind::ProjectPhpBeginning:
        return tr("Description Custom PHP code page beginning For All pages");
    case CodeKind::Component:
        return tr("Description Custom Component HTML code");
    case CodeKind::ComponentPerLanguage:
        return tr("Description Custom Component HTML code according lang");
    case CodeKind::Video:
        return tr("Description Video Component HTML code");
    case CodeKind::Htaccess:
        return tr("Description htaccess content");
    }
    return QStringLiteral("Description Custom code in HEAD zone");
}

QString HtmlCodeWidget::editButtonText(CodeKind kind)
{
    switch (kind) {
    case CodeKind::PagePhpBeginning:
    case CodeKind::ProjectPhpBeginning:
        return tr("Edit PHP code");
    case CodeKind::Video:
        return tr("Edit video code");
    case CodeKind::Htaccess:
        return tr("Edit htaccess content");
    // The remaining kinds hold HTML or a mix of code and share one text.
    default:
        return tr("Edit html content");
    }
}

void HtmlCodeWidget::onModify()
{
    // Unbound, nothing is stored here: the owner learns of the change from modified() and collects
    // the text with storeInto().
    if (mCode)
        storeInto(*mCode);
    emit modified();
}

void HtmlCodeWidget::onToggled(bool enabled)
{
    if (mCode) {
        // Set before storeInto(), so that the copy kept in mOwnCode has the new switch as well.
        mCode->setEnabled(enabled);
        storeInto(*mCode);
    }
    emit modified();
}

void HtmlCodeWidget::editHtmlCodeInDialog()
{
    // The dialog works on this local copy, so a cancelled dialog leaves both the bound record and
    // mOwnCode untouched. The highlighting is taken from the editor, which may differ from the
    // record's syntax.
    HtmlCode edited = mCode ? *mCode : mOwnCode;
    HtmlEditionDialog dialog(this, &edited, mEditor->highlighterKind());
    dialog.setWindowTitle(mEditButton->text());
    dialog.setPlaceholderText(mPlaceholder);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The record is replaced before the editor's text is set: the change signal leads to
    // onModify(), which then stores the same text into a record that already has the dialog's
    // result.
    HtmlCode *target = mCode ? mCode : &mOwnCode;
    *target = edited;
    // Announced through the editor's own change, as typing would be.
    mEditor->setPlainText(target->code(LanguageManager::instance()->currentLang()));
}

void HtmlCodeWidget::onChangeSyntax()
{
    const int syntax = mSyntax->currentData().toInt();
    if (mCode) {
        mCode->setSyntax(syntax);
        mEditor->setHighlighter(syntax);
        storeInto(*mCode);
    }
    emit modified();
}

// Changes the record's mode while keeping the visible text. Example with fr and en, en shown and
// "A" shared: switching on gives both languages "A". After "B" is typed for en, switching off
// makes "B" the shared code, and fr's "A" stays stored but unused. Switching on again gives both
// "B".
void HtmlCodeWidget::onLangDependantChange(bool langDependant)
{
    if (mCode) {
        // With no current project the list stays empty, and switchLangDependant() fills the shown
        // language alone.
        QStringList languages;
        if (const Project *project = ProjectProxyGlobal::currentProject())
            for (const ProjectLangSettingsEntry &entry : project->projectData().langSettings().entries())
                languages.append(entry.code());
        const QString lang = LanguageManager::instance()->currentLang();
        mCode->switchLangDependant(langDependant, lang, languages);
        // Read after the switch, when code() already looks in the new place. Muted, because the
        // single modified() below announces the whole change.
        setEditorTextMuted(mCode->code(lang));
        storeInto(*mCode);
    }
    emit langDependantChanged();
    emit modified();
}

void HtmlCodeWidget::onLangChange(const QString &lang)
{
    // The former language's text needs no saving here, as onModify() stored it at each change. The
    // load must be muted, or this switch of view would be announced as an edit.
    if (mCode)
        setEditorTextMuted(mCode->code(lang));
}

void HtmlCodeWidget::setEditorTextMuted(const QString &text)
{
    // Holds back the editor's modified() until the end of this method. Without it, each load would
    // run onModify() and write the record again.
    const QSignalBlocker blocker(mEditor);
    mEditor->setPlainText(text);
}

void HtmlCodeWidget::showSyntaxBox()
{
    mSyntaxBox->setVisible(mShowSyntax);
    // The colour depends on where the widget sits, so the question is asked at each binding and
    // not in the constructor, when the widget may not be placed yet.
    if (EditorUiStyle::isInsideInspector(this))
        mLangDependant->setDominantColor(EditorUiStyle::color(LANG_SWITCH_INSPECTOR_ROLE));
}
