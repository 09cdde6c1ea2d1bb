/*
 * Shows and edits the font settings of a text: family, weight, italic, alignment, size and colour.
 * Two ways lead in: setProperty binds a style object that user changes are written into, and
 * setFormatProperties only shows given values. Family, weight, italic and alignment are written
 * together by onTextModify, while size and colour have their own signals or bound values. The
 * weight list depends on the family, so the family is selected first, then the weights are filled,
 * then the weight is chosen. Loading values blocks the controls' signals, as otherwise half-loaded
 * settings would be written back.
 */
#include "TextFontPropertyWidget.h"

#include "Button.h"
#include "ComponentItems/ClassicComponents/Text/ProjectTextFonts.h"
#include "ComponentItems/ClassicComponents/Text/SmtContextBinder.h"
#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "Controls/Color/ColorPicker.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "FontSizes.h"
#include "FormatTextProperties.h"
#include "GeneralGui/EditorUiStyle.h"
#include "InputValidator.h"
#include "LogRecord.h"
#include "NumberTyping.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "Properties/SimpleTextStyleProperty.h"
#include "SmtContext.h"
#include "SmtFontEditorDialog.h"
#include "SmtStyleParagraphToolbar.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A fresh rich-text context of the open project; without a project it
// has no web-font container and offers the common families only.
SmtContext projectContext()
{
    // Built anew for each use, because another project may have been opened since the last one.
    SmtContext context;
    fillSmtContext(ProjectProxyGlobal::currentProject(), context, nullptr);
    return context;
}

Button *textToolbarButton(const QString &data, QWidget *parent)
{
    // The data text identifies the tool, such as "italic" or "alignleft". The button is checkable,
    // as it shows a state and does not run an action.
    auto *button = new Button(parent);
    button->setData(data);
    EditorUiStyle::styleTextToolbarButton(button);
    button->setCheckable(true);
    return button;
}

const QString UNIT = QStringLiteral("px");

// A size as the box shows it, without the margin of the list's items.
QString sizeText(int size)
{
    return QString::number(size) + UNIT;
}

Button *iconButton(const QString &iconPath, QWidget *parent)
{
    auto *button = new Button(parent);
    button->setFixedSize(30, 30);
    EditorUiStyle::styleTransparentIconButton(button, iconPath);
    return button;
}

} // namespace

TextFontPropertyWidget::TextFontPropertyWidget(QWidget *parent)
    : QWidget(parent)
    , mFamilyCombo(new QComboBox(this))
    , mWeightCombo(new QComboBox(this))
    , mAddFontButton(iconButton(QStringLiteral(":/text_editor_toolbar/add_font.png"), this))
    , mEditFontButton(iconButton(QStringLiteral(":/text_editor_toolbar/edit_current_font.png"), this))
    , mResponsiveSize(new ResponsiveTrVoIntWidget(this))
    , mSizeCombo(new QComboBox(this))
    , mColorPicker(new ColorPicker(this))
    , mItalicButton(textToolbarButton(QStringLiteral("italic"), this))
    , mAlignGroup(new QButtonGroup(this))
    , mLayout(new QVBoxLayout(this))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    // The context lives only for this statement, both branches included. Without a project the
    // font manager is given an empty container.
    if (const SmtContext context = projectContext(); context.webfontContainer)
        ProjectTextFonts::handOverToFontManager(*context.webfontContainer);
    else
        ProjectTextFonts::handOverToFontManager(SmtWebfontContainer());

    auto *fontBlock = new QVBoxLayout();
    fontBlock->setContentsMargins(0, 0, 0, 0);
    fontBlock->setSpacing(0);
    auto *familyRow = new QHBoxLayout();
    familyRow->setSpacing(5);
    EditorUiStyle::applyControlStyle(mFamilyCombo);
    familyRow->addWidget(mFamilyCombo);
    familyRow->addWidget(mAddFontButton);
    fontBlock->addLayout(familyRow);
    auto *weightRow = new QHBoxLayout();
    EditorUiStyle::applyControlStyle(mWeightCombo);
    mWeightCombo->setMinimumWidth(120);
    weightRow->addWidget(mWeightCombo);
    weightRow->addWidget(mEditFontButton);
    weightRow->addStretch();
    fontBlock->addLayout(weightRow);
    mLayout->addLayout(fontBlock);
    // The signal activated comes only from the user's choice and not from setCurrentIndex, so
    // loading values does not set it off. The weights are filled before onTextModify reads them;
    // otherwise a weight of the former family would be stored with the new one.
    connect(mFamilyCombo, QOverload<int>::of(&QComboBox::activated), this, [this] {
        refreshFontFamiliesSubType();
        onTextModify();
    });
    connect(mWeightCombo, QOverload<int>::of(&QComboBox::activated), this,
            &TextFontPropertyWidget::onTextModify);
    connect(mAddFontButton, &QPushButton::clicked, this, &TextFontPropertyWidget::onManageFontFamily);
    connect(mEditFontButton, &QPushButton::clicked, this,
            &TextFontPropertyWidget::onManageCurrentFontSettings);

    mLayout->addSpacing(10);

    mResponsiveSize->setPresetValues({8, 10, 12, 16, 18, 20, 24, 32, 38, 46, 56}, FontSizes::RANGE.bottom(),
                                     FontSizes::RANGE.top(), 13);
    connect(mResponsiveSize, &ResponsiveTrVoIntWidget::modified, this, &TextFontPropertyWidget::modified);
    // Hidden until setResponsiveFontSize puts it in the place of the plain size box.
    mResponsiveSize->hide();
    mLayout->addWidget(mResponsiveSize);
    auto *sizeRow = new QHBoxLayout();
    EditorUiStyle::applyControlStyle(mSizeCombo);
    // Must come before the uses of lineEdit() below and in followSizeTyping: a combo box that is
    // not editable has none and returns null.
    mSizeCombo->setEditable(true);
    InputValidator::numberCombo(mSizeCombo);
    {
        // The first item added to an empty combo box becomes current and would signal a change.
        const QSignalBlocker blocker(mSizeCombo);
        mSizeCombo->clear();
        for (int size : {8, 10, 12, 14, 16, 18, 20, 24, 32, 38, 46, 56})
            mSizeCombo->addItem(QLatin1Char(' ') + sizeText(size));
    }
    mSizeCombo->setAttribute(Qt::WA_MacShowFocusRect, false);
    mSizeCombo->setFocusPolicy(Qt::StrongFocus);
    mSizeCombo->lineEdit()->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Called after the list is filled, so that the filling does not run through the checks on
    // typed text.
    followSizeTyping();
    sizeRow->addWidget(mSizeCombo);
    sizeRow->addSpacing(5);
    auto *styleRow = new QHBoxLayout();
    styleRow->setSpacing(1);
    styleRow->addWidget(mColorPicker);
    styleRow->addWidget(mItalicButton);
    styleRow->addSpacing(4);
    // Unlike activated, toggled also follows setChecked from code, which is why the setters below
    // block the button's signals.
    connect(mItalicButton, &QPushButton::toggled, this, &TextFontPropertyWidget::onTextModify);
    const QStringList alignData = {QStringLiteral("alignleft"), QStringLiteral("aligncenter"),
                                   QStringLiteral("alignright")};
    mAlignGroup->setExclusive(true);
    for (int i = 0; i < alignData.size(); ++i) {
        Button *button = textToolbarButton(alignData.at(i), this);
        // The ids are the alignment values that alignment() returns and setAlignment takes: 1
        // left, 2 centre, 3 right.
        mAlignGroup->addButton(button, i + 1);
        styleRow->addWidget(button);
        connect(button, &QPushButton::toggled, this, &TextFontPropertyWidget::onTextModifyFromALign);
    }
    sizeRow->addLayout(styleRow);
    sizeRow->addStretch();
    mLayout->addLayout(sizeRow);

    // Families before weights, as the second list is filled for the family current in the first.
    refreshFontFamilies();
    refreshFontFamiliesSubType();
    setDisplayOptions(mDisplayOptions);
}

void TextFontPropertyWidget::refreshFontFamilies()
{
    SmtStyleParagraphToolbar::fillComboFamily(mFamilyCombo, projectContext());
}

void TextFontPropertyWidget::refreshFontFamiliesSubType()
{
    SmtStyleParagraphToolbar::fillBasicComboSubWeight(mWeightCombo, projectContext(), mFamilyCombo);
    // Only families whose key has this prefix have settings that can be edited, so the button is
    // hidden for the others.
    mEditFontButton->setVisible(currentFamilyKey().startsWith(WebFont_GFont_Datas::PREFIX_GFONT));
}

void TextFontPropertyWidget::onManageFontFamily()
{
    const SmtContext context = projectContext();
    // Without an open project there is no container to edit, and the dialog is not shown.
    if (!context.webfontContainer)
        return;
    SmtFontEditorDialog dialog(this, context.webfontContainer, currentFamilyKey());
    dialog.exec();
    // Both lists are filled again before the change is announced, so listeners find this widget
    // already up to date.
    refreshFontFamilies();
    refreshFontFamiliesSubType();
    afterFontsChange();
}

void TextFontPropertyWidget::onManageCurrentFontSettings()
{
    const SmtContext context = projectContext();
    // The order of the tests matters: the dialog must not open without a container. When it
    // reports no change, neither the lists nor the project are touched.
    if (!context.webfontContainer ||
        !SmtFontEditorDialog::editFontFamily(this, currentFamilyKey(), context.webfontContainer))
        return;
    refreshFontFamiliesSubType();
    afterFontsChange();
}

void TextFontPropertyWidget::onTextModify()
{
    // With no bound property nothing is written and no signal is sent; this is the state after
    // setProperty(nullptr).
    if (!mProperty)
        return;
    // The four values are read from the controls and written together, so the controls must all
    // show the property's own values before a user's change arrives here. Size and colour are not
    // part of this.
    mProperty->setFontFamily(fontFamily());
    mProperty->setWeight(fontWeight());
    mProperty->setItalic(mItalicButton->isChecked());
    mProperty->setAlign(alignment());
    emit modified();
}

void TextFontPropertyWidget::onTextModifyFromALign(bool checked)
{
    // Two buttons toggle on a change: only the one checked counts.
    if (checked)
        onTextModify();
}

void TextFontPropertyWidget::setProperty(SimpleTextStyleProperty *property)
{
    // Null unbinds: later changes in the controls go nowhere, and the controls keep what they last
    // showed.
    mProperty = property;
    if (!property)
        return;
    selectFamily(property->fontFamily());
    // The list must hold the weights of the family just selected, or the weight would be searched
    // among those of the former one.
    SmtStyleParagraphToolbar::fillBasicComboSubWeight(mWeightCombo, projectContext(), mFamilyCombo);
    selectWeight(property->weight());
    {
        // The property is already bound here. A toggled signal would run onTextModify and write
        // the alignment still shown from the previous property into the new one.
        const QSignalBlocker blocker(mItalicButton);
        mItalicButton->setChecked(property->isItalic());
    }
    setAlignment(property->align());
    // Also brings the edit button in line with the family now selected.
    refreshFontFamiliesSubType();
}

void TextFontPropertyWidget::setFormatProperties(const FormatTextProperties &properties, int alignment)
{
    // A missing size converts to 0, for which setFontSize shows the default.
    setFontSize(properties.value(FormatTextProperties::FONT_SIZE).toInt());
    selectFamily(properties.value(FormatTextProperties::FONT_FAMILY).toString());
    SmtStyleParagraphToolbar::fillBasicComboSubWeight(mWeightCombo, projectContext(), mFamilyCombo);
    selectWeight(FormatTextProperties::stringToFontWeight(
        properties.value(FormatTextProperties::FONT_WEIGHT).toString()));
    {
        // Only the exact word "italic" checks the button; a missing or different style leaves it
        // unchecked.
        const QSignalBlocker blocker(mItalicButton);
        mItalicButton->setChecked(properties.value(FormatTextProperties::FONT_STYLE).toString() ==
                                  QLatin1String("italic"));
    }
    QColor color = properties.value(FormatTextProperties::FONT_COLOR).value<QColor>();
    // A missing colour gives an invalid QColor, so the default font colour is shown in its place.
    if (!color.isValid())
        color = FormatTextProperties::defaultValue(FormatTextProperties::FONT_COLOR).value<QColor>();
    mColorPicker->setWColorMuted(WColorRGBA(color));
    setAlignment(alignment);
    refreshFontFamiliesSubType();
}

void TextFontPropertyWidget::setAlignment(int alignment)
{
    QAbstractButton *button = mAlignGroup->button(alignment);
    // An id without a button, such as 0, falls back to 1, left.
    if (!button)
        button = mAlignGroup->button(1);
    // Blocking the button being checked is enough. The one that loses its check may still signal,
    // but onTextModifyFromALign ignores an unchecked button.
    const QSignalBlocker blocker(button);
    button->setChecked(true);
}

void TextFontPropertyWidget::setFontSize(int size)
{
    // Shown as stored, beyond the field's range too (a size carried over to
    // a wider or narrower screen); only no size at all shows the default.
    if (size < 1)
        size = FormatTextProperties::defaultValue(FormatTextProperties::FONT_SIZE).toInt();
    // Kept apart from the text in the box: it is what the box returns to when a typed text is
    // refused.
    mShownSize = size;
    const QString text = sizeText(size);
    // Blocks the combo box only. Its line edit still reports the new text, so the mark for a
    // refused text follows what is shown here.
    const QSignalBlocker blocker(mSizeCombo);
    for (int row = 0; row < mSizeCombo->count(); ++row) {
        QString itemText = mSizeCombo->itemText(row);
        // The list's items begin with a space: size 14 gives "14px", which matches the item "
        // 14px" in row 3 once the space is removed. Size 15 matches none, and its text is put in
        // the box after the loop.
        if (itemText.startsWith(QLatin1Char(' ')))
            itemText.remove(0, 1);
        if (itemText == text) {
            // The item's text too, in place of a text typed over the item
            // already current.
            mSizeCombo->setCurrentIndex(row);
            mSizeCombo->setEditText(mSizeCombo->itemText(row));
            return;
        }
    }
    mSizeCombo->setEditText(text);
}

void TextFontPropertyWidget::setResponsiveFontSize(SmtResponsiveValue_Int *size)
{
    // The given value takes over the size: the plain box is hidden and the responsive one edits
    // the value from here on.
    mResponsiveSize->setResponsiveValue(size);
    mSizeCombo->hide();
    mResponsiveSize->show();
}

void TextFontPropertyWidget::setResponsiveFontSizeDefault(int size)
{
    mResponsiveSize->setDefaultValue(size);
}

void TextFontPropertyWidget::setColor(WColorRGBA *color)
{
    // Connected here and not in the constructor, so colour changes are reported only once a colour
    // is bound. The unique connection keeps a second call from sending the signal twice.
    connect(mColorPicker, &ColorPicker::modified, this, &TextFontPropertyWidget::modified,
            Qt::UniqueConnection);
    mColorPicker->bindWColor(color);
}

void TextFontPropertyWidget::setDisplayOptions(int flags)
{
    mDisplayOptions = flags;
    const QList<QAbstractButton *> alignButtons = mAlignGroup->buttons();
    // The flags are bits and can be combined: ShowAlignment | ShowColor shows the alignment
    // buttons and the colour and hides italic. Hidden controls keep their values, and onTextModify
    // still writes them.
    for (QAbstractButton *button : alignButtons)
        button->setVisible(flags & ShowAlignment);
    mItalicButton->setVisible(flags & ShowItalic);
    mColorPicker->setVisible(flags & ShowColor);
}

QString TextFontPropertyWidget::fontFamily() const
{
    // This role holds the family value that goes into the property; the key for the font dialogs
    // is one role above, see currentFamilyKey.
    return mFamilyCombo->currentData(Qt::UserRole).toString();
}

int TextFontPropertyWidget::fontWeight() const
{
    return mWeightCombo->currentData(Qt::UserRole).toInt();
}

int TextFontPropertyWidget::fontSize() const
{
    // A readable text counts even before the edit has ended. With 24 held and the box emptied by
    // the user the result is 24, and with no size held yet it is the default.
    int size = 0;
    if (readSize(mSizeCombo->currentText(), &size))
        return size;
    return mShownSize > 0 ? mShownSize
                          : FormatTextProperties::defaultValue(FormatTextProperties::FONT_SIZE).toInt();
}

bool TextFontPropertyWidget::readSize(const QString &text, int *size)
{
    // The one test for a typed size: the typing helper, the mark for a refused text, fontSize and
    // takeSize all use it and so agree on what is accepted.
    return InputValidator::readWholeNumber(text, FontSizes::RANGE, size, UNIT);
}

void TextFontPropertyWidget::followSizeTyping()
{
    QLineEdit *edit = mSizeCombo->lineEdit();
    // The function given tells which texts are refused, hence the negation. The combo box is the
    // helper's parent and deletes it.
    auto *typing = new NumberTyping(
        edit,
        [](const QString &text) {
            int size = 0;
            return !readSize(text, &size);
        },
        mSizeCombo);
    connect(edit, &QLineEdit::textChanged, this, [edit](const QString &text) {
        int size = 0;
        InputValidator::showRefused(edit, !readSize(text, &size));
    });
    // The box takes a typed size when the edit ends, and shows the size it
    // holds: the one taken, or the one it held before a refused text.
    connect(typing, &NumberTyping::ended, this, [this] {
        // Taken before the box is rewritten, since setFontSize replaces the typed text. With 16
        // held, a typed 20 is taken and shown as "20px", while "abc" is refused and the box goes
        // back to "16px".
        takeSize();
        setFontSize(mShownSize);
    });
    connect(mSizeCombo, QOverload<int>::of(&QComboBox::activated), this, &TextFontPropertyWidget::takeSize);
}

void TextFontPropertyWidget::takeSize()
{
    int size = 0;
    // One choice can arrive twice, by the list and by the end of the edit; the second time the
    // size equals the held one and no second signal is sent.
    if (!readSize(mSizeCombo->currentText(), &size) || size == mShownSize)
        return;
    // Set before the signal, so that a second call caused by a listener finds nothing new.
    mShownSize = size;
    emit fontSizeChosen();
}

int TextFontPropertyWidget::alignment() const
{
    // QButtonGroup gives -1 while no button is checked.
    return mAlignGroup->checkedId();
}

WColorRGBA TextFontPropertyWidget::color() const
{
    return mColorPicker->wcolor();
}

void TextFontPropertyWidget::selectFamily(const QString &family)
{
    const int index = mFamilyCombo->findData(family, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A family that the list does not offer leaves the current item as it is. The comparison is
    // exact, upper and lower case included.
    if (index < 0)
        return;
    const QSignalBlocker blocker(mFamilyCombo);
    mFamilyCombo->setCurrentIndex(index);
}

void TextFontPropertyWidget::selectWeight(int weight)
{
    int index = mWeightCombo->findData(weight, Qt::UserRole);
    // A weight the family lacks is shown as 400: with 400 and 700 in the list, 600 selects 400. If
    // 400 is missing too, the current item stays.
    if (index < 0)
        index = mWeightCombo->findData(400, Qt::UserRole);
    if (index < 0)
        return;
    const QSignalBlocker blocker(mWeightCombo);
    mWeightCombo->setCurrentIndex(index);
}

QString TextFontPropertyWidget::currentFamilyKey() const
{
    // Identifies the family for the font dialogs, and its prefix decides whether the edit button
    // shows.
    return mFamilyCombo->currentData(Qt::UserRole + 1).toString();
}

void TextFontPropertyWidget::afterFontsChange()
{
    if (Project *project = ProjectProxyGlobal::currentProject()) {
        QString error;
        // A failed save is only logged: the fonts have changed in memory all the same, so the
        // styles are still reloaded below.
        if (!project->save(&error))
            LOG_RECORD(LogRecord::Failure) << "Project not saved after a change of its fonts: " << error;
    }
    // Reaches the in-place editor's tool bar, which fills its family list again, and
    // TextEditorGuiManager, which reloads the style sheet of an open edition.
    emit GuiEditorSignalConnector::instance()->requestReloadCssStyles();
}
