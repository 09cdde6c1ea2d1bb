/*
 * Builds a tool bar for a web editor and keeps it in step with the selection. The constructor
 * makes only the empty layout; setupUI adds the buttons and combo boxes, and setEditor ties the
 * bar to one editor. A user action goes to the editor as a script command, and the format report
 * of the editor's binder comes back to onFormatChanged, which sets the buttons and lists. What the
 * bar shows therefore follows the reports, not the clicks.
 */
#include "WebViewEditorToolbar.h"

#include "Button.h"
#include "TinyMCEBinder.h"
#include "WebViewEditor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const int TOOLS_PER_ROW = 8;

// The tools that show a state of the selection.
bool isCheckableTool(const QString &name)
{
    // These names must match those of toolNames() and the tests in onFormatChanged; a name added
    // here alone would give a button that is never checked.
    static const QStringList CHECKABLE{QStringLiteral("bold"),         QStringLiteral("italic"),
                                       QStringLiteral("underline"),    QStringLiteral("alignleft"),
                                       QStringLiteral("aligncenter"),  QStringLiteral("alignright"),
                                       QStringLiteral("alignjustify"), QStringLiteral("link")};
    return CHECKABLE.contains(name);
}

void selectData(QComboBox *combo, const QVariant &value)
{
    // A value the list does not hold gives -1 and leaves the current choice as it is.
    const int index = combo->findData(value, Qt::UserRole);
    if (index >= 0) {
        // Showing a state is not a choice by the user, so the combo box emits no index change for
        // it.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
}

} // namespace

WebViewEditorToolbar::WebViewEditorToolbar(QWidget *parent) : QWidget(parent), mLayout(new QVBoxLayout(this))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
}

QStringList WebViewEditorToolbar::toolNames()
{
    // The order is the order in the grid. Each name is also the button's tool tip and the action
    // name sent to the editor.
    return {QStringLiteral("bold"),         QStringLiteral("italic"),       QStringLiteral("underline"),
            QStringLiteral("removeformat"), QStringLiteral("alignleft"),    QStringLiteral("aligncenter"),
            QStringLiteral("alignright"),   QStringLiteral("alignjustify"), QStringLiteral("link"),
            QStringLiteral("unlink"),       QStringLiteral("outdent"),      QStringLiteral("indent"),
            QStringLiteral("undo"),         QStringLiteral("redo"),         QStringLiteral("bullist"),
            QStringLiteral("numlist")};
}

void WebViewEditorToolbar::setupUI()
{
    // The buttons exist after the first call, so a second one adds nothing.
    if (!mToolButtons.isEmpty())
        return;
    auto *tools = new QGridLayout;
    tools->setSpacing(2);
    const QStringList names = toolNames();
    for (int i = 0; i < names.size(); ++i) {
        auto *button = new Button(this);
        button->setData(names.at(i));
        button->setToolTip(names.at(i));
        button->setCheckable(isCheckableTool(names.at(i)));
        // Without focus of its own, a clicked button leaves the keyboard focus and the caret in
        // the editor; the combo boxes below do the same.
        button->setFocusPolicy(Qt::NoFocus);
        styleButton(button);
        connect(button, &Button::clicked, this, &WebViewEditorToolbar::onToolClicked);
        // The 16 tools fill two rows of eight: "alignjustify" (index 7) ends row 0, and "link"
        // (index 8) starts row 1.
        tools->addWidget(button, i / TOOLS_PER_ROW, i % TOOLS_PER_ROW);
        mToolButtons.append(button);
    }
    auto *toolsRow = new QHBoxLayout;
    toolsRow->addLayout(tools);
    toolsRow->addStretch();
    mLayout->addLayout(toolsRow);

    mFamilies = new QComboBox(this);
    mFamilies->setFocusPolicy(Qt::NoFocus);
    mAddFont = new Button(this);
    mAddFont->setFocusPolicy(Qt::NoFocus);
    auto *familyRow = new QHBoxLayout;
    familyRow->addWidget(mFamilies);
    familyRow->addWidget(mAddFont);
    familyRow->addStretch();
    mLayout->addLayout(familyRow);

    mWeights = new QComboBox(this);
    mWeights->setFocusPolicy(Qt::NoFocus);
    mCurrentFontSettings = new Button(this);
    mCurrentFontSettings->setFocusPolicy(Qt::NoFocus);
    auto *weightRow = new QHBoxLayout;
    weightRow->addWidget(mWeights);
    weightRow->addWidget(mCurrentFontSettings);
    weightRow->addStretch();
    mLayout->addLayout(weightRow);

    // The activated signal comes only from a choice by the user, so an index set by
    // onFormatChanged is not sent back to the editor as a command.
    connect(mFamilies, QOverload<int>::of(&QComboBox::activated), this,
            &WebViewEditorToolbar::onFamilyActivated);
    connect(mWeights, QOverload<int>::of(&QComboBox::activated), this,
            &WebViewEditorToolbar::onWeightActivated);
}

void WebViewEditorToolbar::setEditor(WebViewEditor *editor)
{
    // The former editor's reports must stop first, or two editors would set the same buttons. A
    // null editor leaves the bar unconnected, and its actions then do nothing.
    disconnect(mFormatConnection);
    mEditor = editor;
    if (editor)
        mFormatConnection = connect(editor->binder(), &TinyMCEBinder::formatChanged, this,
                                    &WebViewEditorToolbar::onFormatChanged);
}

void WebViewEditorToolbar::onFormatChanged(const StateFormatProperties &state)
{
    const FormatTextProperties &text = state.textProperties();
    const QString align = state.blockProperties().property(QStringLiteral("text-align"));
    // Before setupUI this list is empty and the loop does nothing.
    for (Button *button : qAsConst(mToolButtons)) {
        const QString name = button->data().toString();
        bool checked = false;
        // Weights from 600 up count as bold: 700 checks the button, 500 does not. A missing weight
        // reads as 0 and leaves it unchecked.
        if (name == QLatin1String("bold"))
            checked = text.value(FormatTextProperties::FONT_WEIGHT).toInt() >= 600;
        else if (name == QLatin1String("italic"))
            checked = text.value(FormatTextProperties::FONT_STYLE).toString() == QLatin1String("italic");
        else if (name == QLatin1String("underline"))
            checked =
                text.value(FormatTextProperties::TEXT_DECORATION).toString() == QLatin1String("underline");
        else if (name == QLatin1String("alignleft"))
            checked = align == QLatin1String("left") || align == QLatin1String("start");
        else if (name == QLatin1String("aligncenter"))
            checked = align == QLatin1String("center");
        else if (name == QLatin1String("alignright"))
            checked = align == QLatin1String("right");
        else if (name == QLatin1String("alignjustify"))
            checked = align == QLatin1String("justify");
        else if (name == QLatin1String("link"))
            checked = state.linkProperties().hasLink();
        // Tools such as undo have no state; the false computed for them is not used.
        if (button->isCheckable())
            button->setChecked(checked);
    }
    // A report without a family leaves the list on its last choice.
    if (mFamilies && text.contains(FormatTextProperties::FONT_FAMILY)) {
        const QString families = text.value(FormatTextProperties::FONT_FAMILY).toString();
        // Only the first family is looked up: "Arial, Helvetica" selects "Arial".
        const QString first = families.section(QLatin1Char(','), 0, 0).trimmed();
        selectData(mFamilies, first);
        // Called after the family is selected and before the weight is, so that the weight is
        // looked up last.
        refreshFontFamiliesSubType();
    }
    if (mWeights && text.contains(FormatTextProperties::FONT_WEIGHT))
        selectData(mWeights, text.value(FormatTextProperties::FONT_WEIGHT).toInt());
}

void WebViewEditorToolbar::styleButton(Button *button)
{
    button->setFixedSize(25, 25);
}

void WebViewEditorToolbar::onToolClicked()
{
    // All tool buttons share this slot, so the sender tells which one was clicked.
    auto *button = qobject_cast<Button *>(sender());
    if (!button || !mEditor)
        return;
    // A checkable tool shows the editor's state, not the click.
    if (button->isCheckable())
        button->setChecked(!button->isChecked());
    // The name stored by setupUI is the command; the checked state changes with the next format
    // report.
    mEditor->clickToolbarAction(button->data().toString());
}

void WebViewEditorToolbar::onFamilyActivated(int index)
{
    if (!mEditor || index < 0)
        return;
    // The family is taken from the item's data, not from its visible text.
    mEditor->applyFontFamily(mFamilies->itemData(index, Qt::UserRole).toString());
    refreshFontFamiliesSubType();
}

void WebViewEditorToolbar::onWeightActivated(int index)
{
    if (!mEditor || index < 0)
        return;
    // The weight is the item's data as a number, the same data onFormatChanged searches for.
    mEditor->applyFontWeight(mWeights->itemData(index, Qt::UserRole).toInt());
}
