/*
 * Builds the tool bar of the in-place text editor around the base class's tools and ties its font
 * buttons to the font dialogs. The fonts come from the open project, looked up anew at each use,
 * so without a project the font actions do nothing. After a dialog the fonts go to the font
 * manager, and a change is then announced for the project. The format last reported by the editor
 * is kept here and passed on to the style preview.
 */
#include "TextComponentToolbar.h"

#include "Button.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/PreviewStyleWidget.h"
#include "ComponentItems/ClassicComponents/Text/ProjectTextFonts.h"
#include "Controls/Color/ColorPicker.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/SmtButtonTrVo.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "SmtContext.h"
#include "SmtFontEditorDialog.h"
#include "SmtStyleParagraphToolbar.h"
#include "SpinBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *editorToolbarLabel(const QString &text, QWidget *parent)
{
    // The colour is set on a copy of the label's palette, so its other roles stay as they were.
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, EditorUiStyle::color(21));
    label->setPalette(palette);
    return label;
}

SmtWebfontContainer *editorToolbarWebFonts()
{
    // The container belongs to the project's data. Callers fetch it for one action and do not keep
    // it, as another project may be open the next time; null means that none is.
    Project *project = ProjectProxyGlobal::currentProject();
    return project ? &project->projectData().smtWebfonts() : nullptr;
}

void handOverEditorToolbarFonts()
{
    if (SmtWebfontContainer *fonts = editorToolbarWebFonts())
        ProjectTextFonts::handOverToFontManager(*fonts);
}

} // namespace

TextComponentToolbar::TextComponentToolbar(QWidget *parent)
    : WebViewEditorToolbar(parent)
    , mColorPicker(new ColorPicker(this, ColorPickerOptions(0)))
    , mMarginSpinBox(new SpinBox(this))
    , mPreviewStyle(new PreviewStyleWidget(this))
{
    // Added before setupUI so that the preview stands above the tools which setupUI brings.
    // Calling setupUI from this constructor also lets a virtual call made in it reach this class's
    // overrides, which a call from the base constructor would not.
    boxLayout()->addWidget(mPreviewStyle);
    setupUI();

    boxLayout()->addSpacing(10);
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    auto *gridRow = new QHBoxLayout;
    gridRow->addLayout(grid);
    // The stretch takes the spare width, which keeps the label and its box together on the left.
    gridRow->addStretch();
    boxLayout()->addLayout(gridRow);
    const int row = nextGridRow(grid);
    grid->addWidget(editorToolbarLabel(tr("Inner text margin"), this), row, 0);
    mMarginSpinBox->setRange(DataItemText::INNER_MARGIN_RANGE.bottom(),
                             DataItemText::INNER_MARGIN_RANGE.top());
    grid->addWidget(mMarginSpinBox, row, 1, 1, 1);

    QLabel *hint = editorToolbarLabel(
        tr("Customize bg color to easily see text, no influence on published website"), this);
    hint->setMargin(0);
    // Without wrapping, this long sentence would set the minimum width of the whole tool bar.
    hint->setWordWrap(true);
    boxLayout()->addSpacing(10);
    boxLayout()->addWidget(hint);

    mColorPicker->setFixedSize(50, 50);
    boxLayout()->addWidget(mColorPicker);
    boxLayout()->addStretch();

    connect(addFontButton(), &Button::clicked, this, &TextComponentToolbar::onManageFontFamily);
    connect(currentFontSettingsButton(), &Button::clicked, this,
            &TextComponentToolbar::onManageCurrentFontSettings);
    // The signal also comes from the text property widget after its own font dialogs, so a family
    // added there shows up in this list too.
    connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::requestReloadCssStyles, this,
            &TextComponentToolbar::refreshFontFamilies);

    EditorUiStyle::applyControlStyle(familyComboBox());
    EditorUiStyle::styleTransparentIconButton(addFontButton(),
                                              QStringLiteral(":/text_editor_toolbar/add_font.png"));
    EditorUiStyle::styleTransparentIconButton(currentFontSettingsButton(),
                                              QStringLiteral(":/text_editor_toolbar/edit_current_font.png"));
}

void TextComponentToolbar::showCleared()
{
    // The font choices are those of the project being edited.
    refreshFontFamilies();
    // Comes after the families, because the weights are filled for the family current in that
    // combo.
    refreshFontFamiliesSubType();
    show();
    // From here formatState() gives a default state until the editor reports the format at its
    // caret.
    mFormatState = StateFormatProperties();
}

void TextComponentToolbar::styleButton(Button *button)
{
    EditorUiStyle::styleTextToolbarButton(button);
}

void TextComponentToolbar::onRefreshRequestedPostpone() {}

void TextComponentToolbar::onFormatChanged(const StateFormatProperties &state)
{
    // Kept before the base class handles the change, so that code reading formatState() during
    // that handling already gets the new state.
    mFormatState = state;
    WebViewEditorToolbar::onFormatChanged(state);
    mPreviewStyle->setFormatState(mFormatState);
}

void TextComponentToolbar::refreshFontFamilies()
{
    if (SmtWebfontContainer *fonts = editorToolbarWebFonts()) {
        SmtContext context;
        context.webfontContainer = fonts;
        SmtStyleParagraphToolbar::fillComboFamily(familyComboBox(), context);
    }
}

void TextComponentToolbar::refreshFontFamiliesSubType()
{
    if (SmtWebfontContainer *fonts = editorToolbarWebFonts()) {
        SmtContext context;
        context.webfontContainer = fonts;
        SmtStyleParagraphToolbar::fillBasicComboSubWeight(weightComboBox(), context, familyComboBox());
    }
}

QString TextComponentToolbar::currentFamilyKey() const
{
    // The key sits one role above the family value itself. With no current item the data is
    // invalid and the key is empty.
    return familyComboBox()->currentData(Qt::UserRole + 1).toString();
}

void TextComponentToolbar::onManageFontFamily()
{
    SmtWebfontContainer *fonts = editorToolbarWebFonts();
    if (!fonts)
        return;
    SmtFontEditorDialog dialog(this, fonts, currentFamilyKey());
    dialog.exec();
    // Handed over before the announcement, so that whatever answers it finds the fonts already
    // with the font manager.
    handOverEditorToolbarFonts();
    // The fonts belong to the project: it is to be saved.
    if (dialog.hasChanged())
        announceProjectTextStylesChanged();
}

void TextComponentToolbar::onManageCurrentFontSettings()
{
    SmtWebfontContainer *fonts = editorToolbarWebFonts();
    if (!fonts)
        return;
    const bool changed = SmtFontEditorDialog::editFontFamily(this, currentFamilyKey(), fonts);
    // The family is the same but its set of weights may differ after the edit, so only the weight
    // list is filled again.
    if (changed)
        refreshFontFamiliesSubType();
    handOverEditorToolbarFonts();
    if (changed)
        announceProjectTextStylesChanged();
}

int TextComponentToolbar::nextGridRow(QGridLayout *grid)
{
    // QMap creates a missing entry as 0 and the old value is returned: the first call for a grid
    // gives row 0, the next one row 1. Each grid counts on its own.
    return mGridRows[grid]++;
}
