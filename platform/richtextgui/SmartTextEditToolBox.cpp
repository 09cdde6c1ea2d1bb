/*
 * Edits a multilingual rich text in a tool window, with one editor per block, for the language and
 * screen held in the context. rebuildEditors fills the editors and controls from the text
 * container; edits then go back to it through storeBlock and the control handlers, which announce
 * them by signals. mCurrentBlock is the block that the format, link and style controls act on, and
 * it follows the editor that gains focus. mLoading marks a rebuild, so that filling the controls
 * is not taken for an edit.
 */
#include "SmartTextEditToolBox.h"

#include "SmtContext.h"
#include "SmtDocumentConverter.h"
#include "SmtFontEditorDialog.h"
#include "SmtStyleContainer.h"
#include "SmtStyleParagraphToolbar.h"
#include "SmtTextContainerData.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Character properties the format buttons toggle.
enum CharProperty { BOLD, ITALIC, UNDERLINE };

// The button takes no focus, so the editor keeps the keyboard while a format is clicked.
QToolButton *toolButton(QWidget *parent, const QString &text, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// Builds the fixed controls once; later only the editors are replaced. rebuildEditors comes last
// because it needs the labels, combo boxes and editor layout made before it.
SmartTextEditToolBox::SmartTextEditToolBox(QWidget *parent, SmtContext *context)
    : QWidget(parent, Qt::Tool), mContext(context)
{
    // The box is deleted once it has closed, so it must be created with new, and plain pointers to
    // it dangle afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Text edition"));
    setMinimumSize(420, 360);
    auto *layout = new QVBoxLayout(this);

    mInfo = new QLabel(this);
    mInfo->setObjectName(QStringLiteral("label_lang_screen"));
    mInfo->setTextFormat(Qt::PlainText);
    layout->addWidget(mInfo);

    // What the user sets here is the same on every screen, except the size
    // of the block's style, which each screen keeps: the two groups say so.
    auto *allScreens = new QGroupBox(SmtStyleParagraphToolbar::label_sameOnAllcreens(), this);
    allScreens->setObjectName(QStringLiteral("group_all_screens"));
    auto *allScreensLayout = new QVBoxLayout(allScreens);
    auto *formats = new QHBoxLayout;
    QToolButton *bold = toolButton(this, tr("B"), QStringLiteral("bt_bold"));
    QToolButton *italic = toolButton(this, tr("I"), QStringLiteral("bt_italic"));
    QToolButton *underline = toolButton(this, tr("U"), QStringLiteral("bt_underline"));
    QToolButton *link = toolButton(this, tr("Link"), QStringLiteral("bt_link"));
    connect(bold, &QToolButton::clicked, this, [this] { applyCharFormat(BOLD); });
    connect(italic, &QToolButton::clicked, this, [this] { applyCharFormat(ITALIC); });
    connect(underline, &QToolButton::clicked, this, [this] { applyCharFormat(UNDERLINE); });
    connect(link, &QToolButton::clicked, this, &SmartTextEditToolBox::editLink);
    for (QToolButton *button : {bold, italic, underline, link})
        formats->addWidget(button);
    formats->addStretch();
    allScreensLayout->addLayout(formats);

    auto *styleRow = new QHBoxLayout;
    mStyle = new QComboBox(this);
    mStyle->setObjectName(QStringLiteral("combo_style"));
    // activated fires only when the user picks a row, so loadStyleControls can fill the combo
    // boxes without starting their handlers.
    connect(mStyle, QOverload<int>::of(&QComboBox::activated), this, &SmartTextEditToolBox::onStyleChosen);
    QToolButton *share = toolButton(this, tr("Share style"), QStringLiteral("bt_share_style"));
    connect(share, &QToolButton::clicked, this, &SmartTextEditToolBox::onShareStyle);
    styleRow->addWidget(mStyle, 1);
    styleRow->addWidget(share);
    allScreensLayout->addLayout(styleRow);

    auto *fontRow = new QHBoxLayout;
    mFamily = new QComboBox(this);
    mFamily->setObjectName(QStringLiteral("combo_font_family"));
    connect(mFamily, QOverload<int>::of(&QComboBox::activated), this, &SmartTextEditToolBox::onFamilyChosen);
    QToolButton *webFonts = toolButton(this, tr("Web fonts"), QStringLiteral("bt_web_fonts"));
    webFonts->setEnabled(mContext && mContext->webfontContainer);
    connect(webFonts, &QToolButton::clicked, this, &SmartTextEditToolBox::onManageWebFonts);
    fontRow->addWidget(mFamily, 1);
    fontRow->addWidget(webFonts);
    allScreensLayout->addLayout(fontRow);

    auto *alignRow = new QHBoxLayout;
    mVAlign = new QComboBox(this);
    mVAlign->setObjectName(QStringLiteral("combo_valign"));
    // The order matters: onVerticalAlignChosen casts the row to VAlign, and rebuildEditors uses
    // the stored value as a row.
    mVAlign->addItems({tr("Top"), tr("Middle"), tr("Bottom")});
    connect(mVAlign, QOverload<int>::of(&QComboBox::activated), this,
            &SmartTextEditToolBox::onVerticalAlignChosen);
    mReadMore = new QCheckBox(tr("Read more"), this);
    mReadMore->setObjectName(QStringLiteral("check_read_more"));
    connect(mReadMore, &QCheckBox::toggled, this, &SmartTextEditToolBox::onReadMoreToggled);
    alignRow->addWidget(mVAlign);
    alignRow->addWidget(mReadMore);
    alignRow->addStretch();
    allScreensLayout->addLayout(alignRow);
    layout->addWidget(allScreens);

    mThisScreen = new QGroupBox(this);
    mThisScreen->setObjectName(QStringLiteral("group_this_screen"));
    auto *sizeRow = new QHBoxLayout(mThisScreen);
    auto *sizeLabel = new QLabel(tr("Size"), this);
    mFontSize = new QComboBox(this);
    mFontSize->setObjectName(QStringLiteral("combo_font_size"));
    sizeLabel->setBuddy(mFontSize);
    // The size is also the row's data, by which loadStyleControls finds it again: 16 is row 3,
    // while 15 has no row and shows no choice.
    for (int size : {10, 12, 14, 16, 18, 20, 24, 28, 32, 40, 48, 64})
        mFontSize->addItem(QString::number(size), size);
    connect(mFontSize, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { onFontSizeChanged(mFontSize->itemData(index).toInt()); });
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(mFontSize);
    sizeRow->addStretch();
    layout->addWidget(mThisScreen);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto *editors = new QWidget(scroll);
    mEditorsLayout = new QVBoxLayout(editors);
    mEditorsLayout->setContentsMargins(0, 0, 0, 0);
    // Qt needs the layout to be on the widget before the scroll area takes it.
    scroll->setWidget(editors);
    layout->addWidget(scroll, 1);

    auto *blockRow = new QHBoxLayout;
    QToolButton *add = toolButton(this, tr("Add block"), QStringLiteral("bt_add_block"));
    QToolButton *remove = toolButton(this, tr("Remove block"), QStringLiteral("bt_remove_block"));
    connect(add, &QToolButton::clicked, this, &SmartTextEditToolBox::onAddBlock);
    connect(remove, &QToolButton::clicked, this, &SmartTextEditToolBox::onRemoveBlock);
    blockRow->addWidget(add);
    blockRow->addWidget(remove);
    blockRow->addStretch();
    layout->addLayout(blockRow);

    rebuildEditors();
    show();
}

// The controls and editors are child widgets, which Qt deletes with the box.
SmartTextEditToolBox::~SmartTextEditToolBox() = default;

QTextEdit *SmartTextEditToolBox::blockEditor(int index) const
{
    // Callers pass mCurrentBlock or the result of indexOf unchecked, so -1 or a number past the
    // end must give null.
    return index >= 0 && index < mEditors.size() ? mEditors.at(index) : nullptr;
}

void SmartTextEditToolBox::rebuildEditors()
{
    // Stays set until the end, because the textChanged and read-more handlers test it before they
    // write to the text.
    mLoading = true;
    // qDeleteAll leaves the dead pointers in the list, so clear must follow before an editor is
    // looked up.
    qDeleteAll(mEditors);
    mEditors.clear();
    SmtTextContainerData *text = mContext ? mContext->textContainer : nullptr;
    if (text) {
        // An empty text gains a block here, so there is an editor to type in.
        text->forceBlockCreation();
        for (int i = 0; i < text->blockCount(); ++i) {
            auto *editor = new QTextEdit(this);
            editor->setObjectName(QStringLiteral("edit_block_%1").arg(i));
            editor->setAcceptRichText(false);
            editor->setMinimumHeight(80);
            // A language without a text leaves its editor blank; storeBlock makes the entry at the
            // first edit.
            const SmtTextTranslatableItem *item = text->block(i).datas().find(mContext->langCode);
            if (item) {
                // A text without a fragment is escaped, so that angle brackets in it show as
                // characters and are not read as markup.
                const QString fragment =
                    item->html().isEmpty() ? item->toPlainText().toHtmlEscaped() : item->html();
                editor->setHtml(SmtDocumentConverter::toEditorHtml(fragment));
            }
            editor->installEventFilter(this);
            // Connected after setHtml, so that loading a text does not store it again. The block's
            // number is looked up when the signal arrives, from the editor's place in the list.
            connect(editor, &QTextEdit::textChanged, this, [this, editor] {
                if (!mLoading)
                    storeBlock(mEditors.indexOf(editor));
            });
            mEditorsLayout->addWidget(editor);
            mEditors.append(editor);
        }
        const SmtParagraphStyleWrapper *paragraph = mContext->currentParagraphStyleWrapper();
        // Without a paragraph style the first row shows, and a stored value outside 0 to 2 is
        // brought to the nearest row.
        mVAlign->setCurrentIndex(
            qBound(0, paragraph ? paragraph->paragraphStyle().currentVaLignNoResponsive() : 0, 2));
        // Unlike activated, toggled also fires when the code changes the box.
        const QSignalBlocker blocker(mReadMore);
        mReadMore->setChecked(text->isReadMore());
    }
    const QString screen = mContext ? mContext->screenKey : QString();
    mInfo->setText(tr("Language: %1, screen: %2").arg(mContext ? mContext->langLabel() : QString(), screen));
    // Without a screen, a new size applies to every screen, and the title says so.
    mThisScreen->setTitle(screen.isEmpty() ? SmtStyleParagraphToolbar::label_sameOnAllcreens()
                                           : tr("Only on screen %1").arg(screen));
    // With three editors, block 5 becomes 2. With none, the inner qMax keeps the upper bound at 0
    // where it would be -1.
    mCurrentBlock = qBound(0, mCurrentBlock, qMax(0, mEditors.size() - 1));
    loadStyleControls();
    mLoading = false;
}

void SmartTextEditToolBox::loadStyleControls()
{
    if (mContext)
        SmtStyleParagraphToolbar::fillComboFamily(mFamily, *mContext);
    mStyle->clear();
    // The empty data marks the block's own style for onStyleChosen; the rows after it carry a uid.
    mStyle->addItem(tr("Own style of the block"), QString());
    if (mContext && mContext->styleContainer) {
        for (const SmtStyleText &style : mContext->styleContainer->styles())
            mStyle->addItem(style.label().isEmpty() ? tr("Style") : style.label(), style.getUID());
    }
    SmtTextContainerData *text = mContext ? mContext->textContainer : nullptr;
    if (!text || mCurrentBlock >= text->blockCount())
        return;
    const SmtStyleWrapper *styled = mContext->blockStyleWrapper(mCurrentBlock);
    mStyle->setEnabled(styled != nullptr);
    mFontSize->setEnabled(styled != nullptr);
    mFamily->setEnabled(styled != nullptr);
    if (!styled)
        return;
    const SmtStyleWrapper &wrapper = *styled;
    // findData gives -1 for a uid the container does not list, and qMax turns that into row 0.
    const int styleIndex = wrapper.isSharedStyle() ? mStyle->findData(wrapper.sharedStyleUid()) : 0;
    mStyle->setCurrentIndex(qMax(0, styleIndex));
    // Size and family can be changed on a local style only; their handlers refuse a shared one as
    // well.
    mFontSize->setEnabled(!wrapper.isSharedStyle());
    const int sizeIndex = mFontSize->findData(wrapper.localStyle().fontSize(mContext->screenKey));
    mFontSize->setCurrentIndex(sizeIndex);
    mFamily->setEnabled(!wrapper.isSharedStyle());
    // A family none of the choices names shows no choice.
    mFamily->setCurrentIndex(mFamily->findData(wrapper.localStyle().fontFamily(), Qt::UserRole));
}

void SmartTextEditToolBox::setCurrentBlock(int index)
{
    // An index out of range selects the first block. No signal is sent from here; eventFilter
    // sends it when the user moves to another block.
    if (index < 0 || index >= mEditors.size())
        index = 0;
    mCurrentBlock = index;
    loadStyleControls();
}

void SmartTextEditToolBox::focusCurrentBlock()
{
    QTextEdit *editor = blockEditor(mCurrentBlock);
    if (!editor)
        return;
    // The window has to be active before its editor can receive the keyboard.
    raise();
    activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
    editor->moveCursor(QTextCursor::End);
}

void SmartTextEditToolBox::storeBlock(int index)
{
    SmtTextContainerData *text = mContext ? mContext->textContainer : nullptr;
    QTextEdit *editor = blockEditor(index);
    if (!text || !editor || index >= text->blockCount())
        return;
    SmtTextTranslatableItem &item = text->block(index).getForceLangDatas(mContext->langCode);
    // A separate list, because fromDocument reads the item's present links while it fills this
    // one; setHtml then replaces the old links.
    QList<QByteArray> links;
    const QString fragment =
        SmtDocumentConverter::fromDocument(*editor->document(), item.linkDatas(), &links);
    item.setHtml(fragment, links);
    emit modified();
}

void SmartTextEditToolBox::applyCharFormat(int property)
{
    QTextEdit *editor = blockEditor(mCurrentBlock);
    if (!editor)
        return;
    QTextCursor cursor = editor->textCursor();
    // The character before the cursor decides for the whole selection: if it is bold, all of the
    // selection turns normal.
    const QTextCharFormat current = cursor.charFormat();
    QTextCharFormat format;
    if (property == BOLD)
        format.setFontWeight(current.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    else if (property == ITALIC)
        format.setFontItalic(!current.fontItalic());
    else
        format.setFontUnderline(!current.fontUnderline());
    cursor.mergeCharFormat(format);
    // Without a selection this sets the format of what is typed next. With one it repeats the
    // merge to no effect, since format holds a fixed value and not a toggle.
    editor->mergeCurrentCharFormat(format);
}

void SmartTextEditToolBox::editLink()
{
    QTextEdit *editor = blockEditor(mCurrentBlock);
    SmtTextContainerData *text = mContext ? mContext->textContainer : nullptr;
    if (!editor || !text || !mContext->editLinkCallback)
        return;
    QTextCursor cursor = editor->textCursor();
    SmtTextTranslatableItem &item = text->block(mCurrentBlock).getForceLangDatas(mContext->langCode);
    QList<QByteArray> links = item.linkDatas();
    const QString href = cursor.charFormat().anchorHref();
    // Stays -1 when the cursor is on no link. LINK_SCHEME followed by 2 gives index 2.
    int index = -1;
    if (href.startsWith(SmtDocumentConverter::LINK_SCHEME))
        index = href.mid(SmtDocumentConverter::LINK_SCHEME.size()).toInt();
    // With no known link at the cursor a new one is made, which needs selected text to carry it.
    if (index < 0 || index >= links.size()) {
        if (!cursor.hasSelection())
            return;
        index = -1;
    }
    QByteArray edited;
    // The callback gets empty data for a new link; when it returns false the links stay as they
    // were.
    if (!mContext->editLinkCallback(this, index >= 0 ? links.at(index) : QByteArray(), edited))
        return;
    if (index < 0) {
        index = links.size();
        links.append(edited);
        // The links are stored before the merge, because applying a format raises textChanged and
        // storeBlock then reads them from the item. With two links present, the new one has index
        // 2 and must already be there.
        item.setHtml(item.html(), links);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(SmtDocumentConverter::LINK_SCHEME + QString::number(index));
        format.setFontUnderline(true);
        format.setForeground(QColor(0x22, 0x6f, 0xdb));
        cursor.mergeCharFormat(format);
    } else {
        links[index] = edited;
        item.setHtml(item.html(), links);
        // The document itself has not changed, so no textChanged comes; this call stores the block
        // and emits modified.
        storeBlock(mCurrentBlock);
    }
}

void SmartTextEditToolBox::onStyleChosen(int comboIndex)
{
    SmtStyleWrapper *styled = mContext ? mContext->blockStyleWrapper(mCurrentBlock) : nullptr;
    if (!styled)
        return;
    SmtStyleWrapper &wrapper = *styled;
    const QString uid = mStyle->itemData(comboIndex).toString();
    // The block's own style starts as a copy of the one that applied until now, so its look stays
    // the same.
    if (uid.isEmpty())
        wrapper.setLocalStyle(wrapper.computedStyle(mContext->styleContainer));
    else
        wrapper.setSharedStyle(uid);
    loadStyleControls();
    emit localStylesChanged();
    emit modified();
}

void SmartTextEditToolBox::onFontSizeChanged(int size)
{
    SmtStyleWrapper *styled = mContext ? mContext->blockStyleWrapper(mCurrentBlock) : nullptr;
    if (!styled)
        return;
    SmtStyleWrapper &wrapper = *styled;
    if (wrapper.isSharedStyle())
        return;
    QStringList screens;
    // setScreenFontSize needs every screen's key to keep the sizes of the others when one is
    // changed.
    for (const SmtEntryResp &screen : mContext->screens)
        screens.append(screen.key);
    // localStyle is read-only, so a copy is changed and set back.
    SmtStyleText style = wrapper.localStyle();
    style.setScreenFontSize(size, mContext->screenKey, screens);
    wrapper.setLocalStyle(style);
    emit localStylesChanged();
    emit modified();
}

void SmartTextEditToolBox::onFamilyChosen(int comboIndex)
{
    SmtStyleWrapper *styled = mContext ? mContext->blockStyleWrapper(mCurrentBlock) : nullptr;
    if (!styled || styled->isSharedStyle())
        return;
    SmtStyleText style = styled->localStyle();
    style.setFontFamily(mFamily->itemData(comboIndex, Qt::UserRole).toString());
    styled->setLocalStyle(style);
    loadStyleControls();
    emit localStylesChanged();
    emit modified();
}

void SmartTextEditToolBox::onManageWebFonts()
{
    if (!mContext || !mContext->webfontContainer)
        return;
    SmtFontEditorDialog dialog(this, mContext->webfontContainer,
                               mFamily->currentData(Qt::UserRole + 1).toString());
    // Returns when the dialog is closed; the family list is then refilled in any case, but the
    // signal is sent only after a change.
    dialog.exec();
    loadStyleControls();
    if (dialog.hasChanged())
        emit globalWebfontsChanged();
}

void SmartTextEditToolBox::onShareStyle()
{
    SmtStyleWrapper *styled = mContext ? mContext->blockStyleWrapper(mCurrentBlock) : nullptr;
    if (!styled || !mContext->styleContainer)
        return;
    SmtStyleWrapper &wrapper = *styled;
    if (wrapper.isSharedStyle())
        return;
    SmtStyleText style = wrapper.localStyle();
    // Shared styles are found by uid, so the copy needs one of its own before it joins the
    // container.
    style.renewUID();
    // With three shared styles in the container, an unnamed one becomes "Style 4".
    if (style.label().isEmpty())
        style.setLabel(tr("Style %1").arg(mContext->styleContainer->styles().size() + 1));
    QList<SmtStyleText> styles = mContext->styleContainer->styles();
    styles.append(style);
    mContext->styleContainer->setStyles(styles);
    // The container already holds the style here; before that, computedStyle would have fallen
    // back to the default.
    wrapper.setSharedStyle(style.getUID());
    loadStyleControls();
    emit globalStylesChanged();
}

void SmartTextEditToolBox::onAddBlock()
{
    SmtTextContainerData *text = mContext ? mContext->textContainer : nullptr;
    if (!text)
        return;
    SmtTextBlockData block;
    // The new block continues the style of the last one: the same shared uid, or a copy of the
    // local style.
    if (text->blockCount() > 0)
        block.styleWrapper() = text->block(text->blockCount() - 1).styleWrapper();
    text->appendBlock(block);
    // Set before the rebuild, which loads the style controls of mCurrentBlock. The signals come
    // last, when text and editors agree again.
    mCurrentBlock = text->blockCount() - 1;
    rebuildEditors();
    emit modified();
    emit localStylesChanged();
    emit blockSelectionChanged();
}

void SmartTextEditToolBox::onRemoveBlock()
{
    SmtTextContainerData *text = mContext ? mContext->textContainer : nullptr;
    // The last block stays, since the box needs one to edit.
    if (!text || text->blockCount() <= 1)
        return;
    text->removeBlock(mCurrentBlock);
    // Removing block 2 selects block 1; removing block 0 selects the one that took its place.
    mCurrentBlock = qMax(0, mCurrentBlock - 1);
    rebuildEditors();
    emit modified();
    emit localStylesChanged();
    emit blockSelectionChanged();
}

void SmartTextEditToolBox::onVerticalAlignChosen(int index)
{
    SmtParagraphStyleWrapper *paragraph = mContext ? mContext->currentParagraphStyleWrapper() : nullptr;
    if (!paragraph)
        return;
    paragraph->paragraphStyle().setVerticalAlign(static_cast<SmtParagraphStyle::VAlign>(index));
    emit modified();
    emit verticalAlignChanged();
}

void SmartTextEditToolBox::onReadMoreToggled(bool on)
{
    SmtTextContainerData *text = mContext ? mContext->textContainer : nullptr;
    if (!text || mLoading)
        return;
    text->setReadMore(on);
    emit modified();
}

void SmartTextEditToolBox::changeLang(const QString &code)
{
    if (mContext)
        mContext->langCode = code;
    // Nothing has to be saved first, as storeBlock has written each edit of the old language when
    // it was made.
    rebuildEditors();
}

void SmartTextEditToolBox::changeScreen(const QString &key)
{
    if (mContext)
        mContext->screenKey = key;
    // The size shown and the title of its group depend on the screen.
    rebuildEditors();
}

void SmartTextEditToolBox::closeToolbox()
{
    if (mClosing)
        return;
    // Set before the signal, so that a slot calling closeToolbox again returns at once and
    // closeEvent does not announce the closing twice.
    mClosing = true;
    emit aboutToClose();
    close();
}

void SmartTextEditToolBox::closeEvent(QCloseEvent *event)
{
    // Reached with mClosing unset when the window is closed without closeToolbox, for example from
    // its title bar.
    if (!mClosing) {
        mClosing = true;
        emit aboutToClose();
    }
    QWidget::closeEvent(event);
}

bool SmartTextEditToolBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const int index = mEditors.indexOf(qobject_cast<QTextEdit *>(watched));
        // Returning to the block already current, as after a switch of windows, reloads nothing
        // and sends no signal.
        if (index >= 0 && index != mCurrentBlock) {
            setCurrentBlock(index);
            emit blockSelectionChanged();
        }
    }
    // The event is passed on, so the editor still gets its focus.
    return QWidget::eventFilter(watched, event);
}
