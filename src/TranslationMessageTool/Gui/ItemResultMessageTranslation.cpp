/*
 * Shows one found text as a row: its page and kind, its content in two languages side by side, and
 * its automatic translation option. A press on one of the two views picks the side and language,
 * then lays an editor over that view. Closing the editor fills the views again. The texts live in
 * the shared context, which the row asks again at each refresh and each repaint, so the tint of an
 * edited text does not depend on an open editor.
 */
#include "ItemResultMessageTranslation.h"

#include "ColorUtils.h"
#include "FactoryModuleApiTranslate.h"
#include "PanelResultsTranslationMessage.h"
#include "Project/BasePage.h"
#include "SmtMultiLangTextItem.h"
#include "SmtTranslationMessageWidget.h"
#include "TranslationMessageTool/TranslationMessageToolContext.h"
#include "WebSynchronization/SExplorerProject.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Every row keeps this height, with or without an editor, so that opening or
// closing one never moves a row under the pointer: the editor takes the
// place of the text it edits, with room for the style tool bar of a rich
// text, and scrolls within it.
const int ROW_HEIGHT = 170;

// The views let mouse events through, so that a press reaches the row's mousePressEvent(), which
// works out the side.
QPlainTextEdit *newTextView(QWidget *parent)
{
    auto *view = new QPlainTextEdit(parent);
    view->setReadOnly(true);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    return view;
}

} // namespace

ItemResultMessageTranslation::ItemResultMessageTranslation(PanelResultsTranslationMessage *panel,
                                                           TranslationMessageToolContext *context,
                                                           const WrapperResultTranslationItem &item,
                                                           QWidget *parent)
    : QWidget(parent), mPanel(panel), mContext(context), mItem(item)
{
    setFocusPolicy(Qt::ClickFocus);
    setFixedHeight(ROW_HEIGHT);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout();
    mHeader = new QLabel(this);
    // Page names are shown literally: a name holding "<b>" is not taken for markup.
    mHeader->setTextFormat(Qt::PlainText);
    mHeader->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mHeader->setMargin(6);
    mKind = new QLabel(this);
    mKind->setTextFormat(Qt::PlainText);
    mKind->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mKind->setMargin(6);
    QPalette palette = mKind->palette();
    palette.setColor(QPalette::WindowText, ColorUtils::bootstrapColorText(1));
    mKind->setPalette(palette);
    header->addWidget(mHeader);
    header->addWidget(mKind);
    layout->addLayout(header);

    auto *texts = new QHBoxLayout();
    texts->setSpacing(5);
    mSourceView = newTextView(this);
    mTargetView = newTextView(this);
    texts->addWidget(mSourceView);
    texts->addWidget(mTargetView);
    layout->addLayout(texts);

    auto *options = new QHBoxLayout();
    options->setSpacing(5);
    mOption = new QComboBox(this);
    // The strategy's number travels as item data, since a position in the box need not equal it.
    for (int strategy : SmtMultiLangTextItem::listAvalaibleStrategies())
        mOption->addItem(SmtMultiLangTextItem::autoTrLabel(strategy), strategy);
    mOption->setCurrentIndex(mOption->findData(mContext->textOrCopy(mItem.text).autoTranslateOption()));
    // Qt emits activated for a choice by the user alone, so the index set above does not count as
    // a change.
    connect(mOption, QOverload<int>::of(&QComboBox::activated), this,
            &ItemResultMessageTranslation::onChangeOptionTranslate);
    mOption->setVisible(FactoryModuleApiTranslate::autotranslationAvalableInApp());
    options->addWidget(mOption);
    options->addStretch();
    layout->addLayout(options);

    showTexts();
    showHeader();
}

void ItemResultMessageTranslation::showTexts()
{
    const SmtMultiLangTextItem &text = mContext->textOrCopy(mItem.text);
    // simplified() turns line breaks and runs of spaces into single spaces: "a\n  b" shows as "a
    // b".
    mSourceView->setPlainText(text.toPlainText(mContext->lang1).simplified());
    mTargetView->setPlainText(text.toPlainText(mContext->lang2).simplified());
    // With the same language on both sides the second view would repeat the first.
    mTargetView->setVisible(mContext->languagesDiffer());
    update();
}

void ItemResultMessageTranslation::showHeader()
{
    // A text without a page leaves the name empty.
    mHeader->setText(mItem.page ? mItem.page->displayName() : QString());
    mKind->setText(QStringLiteral("[ %1 ]").arg(SExplorerProject::elementKindName(mItem.elementKind)));
}

QPlainTextEdit *ItemResultMessageTranslation::viewOfSide() const
{
    return mSide == TARGET_SIDE ? mTargetView : mSourceView;
}

void ItemResultMessageTranslation::mousePressEvent(QMouseEvent *event)
{
    int side;
    // A hidden view keeps its last geometry, so visibility is tested as well; otherwise a hidden
    // target could catch the press.
    if (mSourceView->isVisible() && mSourceView->geometry().contains(event->pos()))
        side = SOURCE_SIDE;
    else if (mTargetView->isVisible() && mTargetView->geometry().contains(event->pos()))
        side = TARGET_SIDE;
    else
        return QWidget::mousePressEvent(event);
    // openEditor() keeps an editor that exists, so the one on the other side has to go first. A
    // press on the same side leaves it open.
    if (side != mSide)
        closeEditor();
    // Side and language are set before openEditor(), which reads both to place and create the
    // editor.
    mSide = side;
    mEditLang = side == TARGET_SIDE ? mContext->lang2 : mContext->lang1;
    openEditor();
}

void ItemResultMessageTranslation::openEditor()
{
    if (!mEditor) {
        mPanel->setCurrentItem(this);
        mEditor = new SmtTranslationMessageWidget(mContext, mItem, mEditLang, this);
        mEditor->setGeometry(viewOfSide()->geometry());
        mEditor->show();
        // Each modification repaints the row, so that the tint appears while the user types.
        connect(mEditor, &SmtTranslationMessageWidget::modified, this,
                &ItemResultMessageTranslation::updateBackground);
        // Emptied so that the old text does not lie behind the editor; showTexts() fills it again
        // on closing.
        viewOfSide()->clear();
    }
    viewOfSide()->setEnabled(false);
}

void ItemResultMessageTranslation::closeEditor()
{
    mSourceView->setEnabled(true);
    mTargetView->setEnabled(true);
    if (mEditor) {
        // Deletion waits for the event loop, so the editor is hidden at once, and the pointer is
        // cleared to keep openEditor() and resizeEvent() from using it.
        mEditor->hide();
        mEditor->deleteLater();
        mEditor = nullptr;
    }
    showTexts();
}

void ItemResultMessageTranslation::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The editor belongs to no layout and has to follow its view by hand.
    if (mEditor)
        mEditor->setGeometry(viewOfSide()->geometry());
}

void ItemResultMessageTranslation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 7, 7);
    painter.setOpacity(0.6);
    painter.fillPath(path, Qt::lightGray);
    // The tint is a thin red layer, at opacity 0.1, over the grey one at 0.6.
    if (mContext->isEdited(mItem.text)) {
        painter.setOpacity(0.1);
        painter.fillPath(path, Qt::red);
    }
}

void ItemResultMessageTranslation::onChangeOptionTranslate()
{
    mContext->editedCopy(mItem.text, mItem.page).setAutoTranslateOption(mOption->currentData().toInt());
    // Repainting makes paintEvent() ask the context again whether the text is edited.
    update();
}

void ItemResultMessageTranslation::updateBackground()
{
    update();
}
