#include "TextComponentEditor.h"

#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "Controls/Link/LinkDialog.h"
#include "EditorPixel/View.h"
#include "LinkModel/EntityLink.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "TextStyles/TextStylesCss.h"
#include "TinyMCEBinder.h"
#include "WebEditorInfosCSSandJavascript.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"
#include "WebView/EditorWebAccessManager.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWebPage>

TextComponentEditor::TextComponentEditor(QWidget *parent) : WebViewEditor(parent)
{
    // The restricted access of every editor view: data folder and project
    // files, web addresses read only.
    page()->setNetworkAccessManager(EditorWebAccessManager::shared());
    enableTransparency();
}

bool TextComponentEditor::isStyleClassName(const QString &name)
{
    static const QRegularExpression PATTERN(QStringLiteral("^zqStyle-[A-Za-z_][A-Za-z0-9_-]*$"));
    return PATTERN.match(name).hasMatch();
}

void TextComponentEditor::setModified()
{
    emit TextEditorGuiManager::instance()->contentTextEditChanged();
}

void TextComponentEditor::applyStyleClass(const QString &className)
{
    if (!isStyleClassName(className)) {
        LOG_RECORD(LogRecord::Failure) << "Not a text style class, not applied: " << className;
        return;
    }
    emit TextEditorGuiManager::instance()->contentTextEditChanged();
    runJavaScript(QStringLiteral("zqApplyStyleOnSelection(%1)").arg(scriptStringLiteral(className)),
                  [this](const QVariant &) { refreshCurrentTextFormat(); });
}

void TextComponentEditor::openBrowser() {}

void TextComponentEditor::registerEditLinkFunction()
{
    binder()->setEditLinkFunction([](const QByteArray &encoded) {
        QWidget *parent = GuiObjectHandler::instance()->view();
        return editEncodedLink(encoded, parent);
    });
}

QByteArray TextComponentEditor::editEncodedLink(const QByteArray &encoded, QWidget *dialogParent)
{
    EntityLink link;
    if (!encoded.isEmpty()) {
        EntityLink read;
        if (read.fromString(QString::fromUtf8(QByteArray::fromBase64(encoded))))
            link = read;
        else
            LOG_RECORD(LogRecord::Failure) << "lnk.fromString";
    }
    LinkDialog dialog(dialogParent, &link, LINK_KINDS);
    if (dialog.exec() != 1)
        return QByteArray();
    return link.toString(QString()).toUtf8().toBase64();
}

bool TextComponentEditor::isEditorKey(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           event->matches(QKeySequence::Save);
}

bool TextComponentEditor::event(QEvent *event)
{
    // The main window's shortcuts for these keys (the page's undo, redo and
    // save) would run before keyPressEvent: claiming the keys sends them here.
    if (event->type() == QEvent::ShortcutOverride && isEditorKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return WebViewEditor::event(event);
}

void TextComponentEditor::keyPressEvent(QKeyEvent *event)
{
    // The page editor's own undo must not see these keys while the text
    // has the focus: the text's history is the JavaScript editor's.
    if (event->matches(QKeySequence::Undo)) {
        runJavaScript(QStringLiteral("zqEditor.clickToolbarAction('undo')"));
    } else if (event->matches(QKeySequence::Redo)) {
        runJavaScript(QStringLiteral("zqEditor.clickToolbarAction('redo')"));
    } else if (event->matches(QKeySequence::Save)) {
        LOG_RECORD(LogRecord::Trace) << "keyPressEvent Save ";
    } else {
        QWebView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TextComponentEditor::fillCssAndJavascript(WebEditorInfosCSSandJavascript &infos, bool editedItem,
                                               const QString &label)
{
    Q_UNUSED(label)
    SynchronizationProjectContext sync;
    sync.initForEditor();
    GenerationPageLangContext language;
    language.setCurrentLang();
    ComponentGenerationContext context(&sync, nullptr, language);
    generateTextStylesCss(SynchronizationProjectContext::EDITOR_VIEW, &infos, &context, editedItem);
}
