/*
 * Turns the format of a text selection into a small rendered sample with a title, and leads from
 * there to the style menu and the style dialog. setFormatState keeps the format, picks the project
 * style and the display mode, and has a filtered copy rendered as a full page in the web view.
 * Edits from the button and from the menu meet in editStyleWithDialog, which expects mEditedStyle
 * to be filled beforehand. An accepted edit goes into the project's styles first, then the preview
 * is rebuilt from the kept format.
 */
#include "PreviewStyleWidget.h"

#include "Button.h"
#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/EditStyleNameDialog.h"
#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/MenuTextStyle/MenuTextStyleWidget.h"
#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/MenuTextStyle/MenuTextStyleWidgetItem.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "DrawUtils.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/GlobalStyleModifyCommand.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "TextStreamUTF8.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"
#include "WebView.h"
#include "WebView/WebViewCompProxyHandler.h"

#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

ScreenResponsive currentScreen()
{
    ScreenRespManager *screens = ScreenRespManager::instance();
    return screens ? screens->current() : ScreenResponsive();
}

Button *previewButton(const QString &iconPath, const QString &text, QWidget *parent)
{
    auto *button = new Button(text, parent);
    ButtonStyle style = MenuTextStyleWidgetItem::menuButtonStyle(iconPath);
    style.textPixelSize = 10;
    button->applyStyle(style);
    // The buttons stand outside the layout, so nothing else gives them a size; the hint is read
    // after the style is applied because the text size can change it.
    button->resize(button->sizeHint());
    return button;
}

} // namespace

PreviewStyleWidget::PreviewStyleWidget(QWidget *parent)
    : QWidget(parent)
    , mSampleView(new WebView(this))
    , mChooseButton(previewButton(QStringLiteral(":/text_editor_toolbar/menu_styles/choose_style.png"),
                                  QString(), this))
    , mEditButton(previewButton(QStringLiteral(":/text_editor_toolbar/menu_styles/edit_name.png"),
                                tr("Edit style"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    mSampleView->setFixedHeight(80);
    // Clicks on the sample fall through to this widget, whose press and release handlers open the
    // menu; otherwise the web view would take them.
    mSampleView->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    layout->addWidget(mSampleView);
    DrawUtils::setWidgetColorBackground(this, Qt::white);
    mChooseButton->raise();
    mEditButton->raise();
    connect(mChooseButton, &QPushButton::clicked, this, &PreviewStyleWidget::popupDialogStyles);
    connect(mEditButton, &QPushButton::clicked, this, &PreviewStyleWidget::editCurrentStyle);
}

// No style class, or a single class the project does not know, gives the default style in mode
// One; one known class gives that style; two or more switch to Several while mCurrentStyle stays
// the default. Without a project the style and the sample shown before remain.
void PreviewStyleWidget::setFormatState(const StateFormatProperties &state)
{
    mState = state;
    mMode = StyleMode::One;
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project) {
        LOG_RECORD(LogRecord::Invariant) << "Text style preview without an open project";
        return;
    }
    const ProjectTextStyles &styles = project->textStyles();
    mCurrentStyle = styles.defaultStyle();
    const QStringList classes = styles.styleClassesOf(state);
    if (classes.size() == 1) {
        FormatBlocStyle found;
        if (styles.findStyle(classes.first(), found))
            mCurrentStyle = found;
    } else if (classes.size() >= 2) {
        mMode = StyleMode::Several;
    }
    if (state.linkProperties().hasLink())
        showLinkPreview();
    else
        showTextPreview();
}

QString PreviewStyleWidget::styleTitle() const
{
    switch (mMode) {
    case StyleMode::One:
        return mCurrentStyle.label();
    case StyleMode::Several:
        return tr("Multiple styles");
    case StyleMode::None:
        break;
    }
    return QStringLiteral("Invalid style");
}

QString PreviewStyleWidget::titleAgainst(const FormatTextProperties &reference, const QList<int> &keys) const
{
    QString title = styleTitle();
    if (mMode == StyleMode::One && !mState.isEquals(reference, keys))
        title += QStringLiteral(" (*)");
    return title;
}

void PreviewStyleWidget::showTextPreview()
{
    const QList<int> keys = FormatBlocStyle::styleCompareKeys();
    const QString title = titleAgainst(mCurrentStyle.textFormat().value(currentScreen()), keys);
    // The filter works on a copy: mState must keep its full format because it is handed to the
    // menu and reused after an edit.
    StateFormatProperties shown = mState;
    shown.textProperties() = mState.textProperties().filtered(keys);
    renderPreview(shown, title);
}

void PreviewStyleWidget::showLinkPreview()
{
    const QList<int> keys = FormatBlocStyle::linkFontKeys();
    // The mark comes before the suffix, so a changed link in a style labelled Body reads "Body (*)
    // #link".
    const QString title = titleAgainst(mCurrentStyle.linkFormat(), keys) + QStringLiteral(" #link");
    StateFormatProperties shown = mState;
    shown.textProperties() = mState.textProperties().filtered(keys);
    renderPreview(shown, title);
}

void PreviewStyleWidget::renderPreview(const StateFormatProperties &state, const QString &title)
{
    mPreviewTitle = title;
    StateFormatProperties shown;
    // With several styles no single format fits, so shown stays default-constructed and the sample
    // carries just the title.
    if (mMode == StyleMode::One) {
        shown = state;
        shown.textProperties().limitTextSizeRange();
    }
    const QString html = shown.toHtml(title);

    SynchronizationProjectContext sync;
    sync.initForEditor();
    // The sample's styles are shown within the sizes the editor offers.
    sync.screenList().setTextSizeLimited(true);
    GenerationPageLangContext lang;
    lang.setCurrentLang();
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    // The context receives the address of sync, so sync has to live until the page is written;
    // without a scene the page pointer is null.
    ComponentGenerationContext context(&sync, scene ? scene->currentPage() : nullptr, lang);
    QString page;
    TextStreamUTF8 stream(&page);
    WebViewCompProxyHandler::writeEditorPage(&stream, &context, html.toUtf8());
    stream.flush();
    mSampleView->setHtml(page, QUrl());
    update();
}

void PreviewStyleWidget::popupDialogStyles()
{
    // A call while the menu is open closes it, which makes the button a toggle; clearing the
    // pointer lets the next call open a new menu.
    if (mMenu) {
        mMenu->hide();
        mMenu = nullptr;
        return;
    }
    mMenu = new MenuTextStyleWidget(this, mState);
    // The lambda lets the slot's default argument apply, so an edit requested from the menu brings
    // the menu back afterwards; a direct connection cannot supply that argument.
    connect(mMenu, &MenuTextStyleWidget::requestEditNameStyle, this,
            [this](const QString &styleClass) { onRequestEditNameStyle(styleClass); });
    // Shown under this widget, inside the screen.
    mMenu->show();
}

void PreviewStyleWidget::editCurrentStyle()
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (project && project->textStyles().findStyle(mCurrentStyle.cssClassName(), mEditedStyle))
        editStyleWithDialog();
}

void PreviewStyleWidget::onRequestEditNameStyle(QString style_class, bool b_popup_menu_after_action)
{
    Project *project = ProjectProxyGlobal::currentProject();
    FormatBlocStyle found;
    if (!project || !project->textStyles().findStyle(style_class, found))
        return;
    mEditedStyle = found;
    if (!b_popup_menu_after_action) {
        editStyleWithDialog();
        return;
    }
    // The zero timeout fires after control returns to the event loop, so the modal dialog does not
    // start inside the menu's own signal. mMenu is cleared below, so the delayed popupDialogStyles
    // opens a menu instead of closing one.
    QTimer::singleShot(0, this, &PreviewStyleWidget::onDelayedRequestEditNameStyle);
    if (mMenu) {
        mMenu->hide();
        mMenu = nullptr;
    }
}

void PreviewStyleWidget::onDelayedRequestEditNameStyle()
{
    editStyleWithDialog();
    popupDialogStyles();
}

void PreviewStyleWidget::editStyleWithDialog()
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    // This is a copy, not a reference: updateStyle changes the project's styles, and the undo
    // command needs the state from before.
    const ProjectTextStyles before = project->textStyles();
    EditStyleNameDialog dialog(this, &mEditedStyle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    project->textStyles().updateStyle(mEditedStyle);
    setFormatState(mState);
    if (Scene *scene = GuiObjectHandler::instance()->editorScene()) {
        scene->undoStack()->push(new GlobalStyleModifyCommand(scene, before, project->textStyles()));
    } else {
        // Without a page editor there is no undo stack: the change is kept all the same.
        LOG_RECORD(LogRecord::Invariant) << "Text style changed without a page editor: no undo step";
        QString error;
        if (!project->save(&error))
            LOG_RECORD(LogRecord::Failure) << "Project not saved after a text style change: " << error;
        emit GuiEditorSignalConnector::instance()->requestReloadCssStyles();
    }
    const ProjectTextStyles fresh = project->textStyles();
    fresh.findStyle(mEditedStyle.cssClassName(), mCurrentStyle);
}

void PreviewStyleWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // In a widget 90 high, a choose button 30 high sits at y 30; QRect's bottom() is then 59, so
    // the added 1 puts the edit button at 60, directly beneath it.
    mChooseButton->move(width() - 5 - mChooseButton->width(), (height() - mChooseButton->height()) / 2);
    mEditButton->move(5, mChooseButton->geometry().bottom() + 1);
}

void PreviewStyleWidget::mousePressEvent(QMouseEvent *event)
{
    mPressed = true;
    event->accept();
}

void PreviewStyleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A release counts as a click just when the press was also received by this widget.
    if (!mPressed)
        return;
    mPressed = false;
    popupDialogStyles();
}
