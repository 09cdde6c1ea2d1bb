/*
 * Feeds the in-place text editor's web page and filters what comes into it. Pastes reach paste()
 * by three ways, the page's own request through the binder, the paste key and a drop, and paste()
 * decides between formatted HTML, plain paragraphs and refusal before insertHtml hands the result
 * to the page as a script call. Undo and redo are claimed from the main window in event() and
 * passed to the JavaScript editor in keyPressEvent. Changes made from C++ are announced on
 * TextEditorGuiManager's signal, which marks the open edition as changed.
 */
#include "TextComponentEditor.h"

#include "ComponentItems/ClassicComponents/Text/DataMultiLingualText.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "Controls/Link/LinkDialog.h"
#include "EditorPixel/View.h"
#include "LinkModel/EntityLink.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "MessageBoxKalve.h"
#include "TextStyles/TextStylesCss.h"
#include "TinyMCEBinder.h"
#include "WebEditorInfosCSSandJavascript.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"
#include "WebView/EditorWebAccessManager.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QWebPage>

namespace {

// Each line of the text as a paragraph.
QString plainTextHtml(const QString &text)
{
    // Windows line ends lose their carriage return: "a\r\nb" splits into "a\r" and "b" and gives
    // <p>a</p><p>b</p>. The text is escaped, so markup typed in it shows as characters; an empty
    // line gives an empty paragraph.
    QString html;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        html += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html;
}

int kilobytes(int characters)
{
    // Rounds up, so that a text just over the limit never shows the limit's own number: 1048576
    // characters give 1024, 1048577 give 1025.
    return (characters + 1023) / 1024;
}

} // namespace

TextComponentEditor::TextComponentEditor(QWidget *parent) : WebViewEditor(parent)
{
    // The restricted access of every editor view: data folder and project
    // files, web addresses read only.
    page()->setNetworkAccessManager(EditorWebAccessManager::shared());
    enableTransparency();
    // A paste caught by the page takes the same path as the paste key and a drop, with the same
    // cleaning and size limits.
    connect(binder(), &TinyMCEBinder::pasteRequested, this, &TextComponentEditor::paste);
}

bool TextComponentEditor::isStyleClassName(const QString &name)
{
    // The first character after the dash must be a letter or an underscore: "zqStyle-Title1"
    // passes, "zqStyle-1Title" does not. Being static, the pattern is built once.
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
    // Announced by hand, before the script runs, so that the manager marks the edition as changed
    // and stores it on closing.
    emit TextEditorGuiManager::instance()->contentTextEditChanged();
    // The format is read again only in the script's callback, once the style is on the selection;
    // read earlier it could still be the old one.
    runJavaScript(QStringLiteral("zqApplyStyleOnSelection(%1)").arg(scriptStringLiteral(className)),
                  [this](const QVariant &) { refreshCurrentTextFormat(); });
}

void TextComponentEditor::openBrowser() {}

void TextComponentEditor::registerEditLinkFunction()
{
    // The view is asked for at each call, so the dialog gets the view of that moment as its parent
    // and not the one present at registration.
    binder()->setEditLinkFunction([](const QByteArray &encoded) {
        QWidget *parent = GuiObjectHandler::instance()->view();
        return editEncodedLink(encoded, parent);
    });
}

QByteArray TextComponentEditor::editEncodedLink(const QByteArray &encoded, QWidget *dialogParent)
{
    // Decoded into a second object first: a text that cannot be read leaves the link in its
    // default state, and the dialog opens on that instead of a half-read link. An empty input
    // opens it the same way, without a log entry.
    EntityLink link;
    if (!encoded.isEmpty()) {
        EntityLink read;
        if (read.fromString(QString::fromUtf8(QByteArray::fromBase64(encoded))))
            link = read;
        else
            LOG_RECORD(LogRecord::Failure) << "lnk.fromString";
    }
    LinkDialog dialog(dialogParent, &link, LINK_KINDS);
    // An empty array tells the caller that the dialog was not accepted, which differs from an
    // accepted link, even one of the kind "none", as that is still encoded.
    if (dialog.exec() != 1)
        return QByteArray();
    return link.toString(QString()).toUtf8().toBase64();
}

bool TextComponentEditor::isEditorKey(const QKeyEvent *event)
{
    // A key listed here needs its own branch in keyPressEvent; without one it would be taken from
    // the main window's shortcut and end up in the web page.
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

void TextComponentEditor::paste(const QString &html, const QString &text)
{
    if (!html.isEmpty() && html.size() <= MAX_PASTE_SIZE) {
        insertHtml(DataMultiLingualText::sanitized(html));
        return;
    }
    // The plain text of a large paste, or of a paste without HTML.
    const int size = text.isEmpty() ? html.size() : text.size();
    // Reached with an empty text when the HTML alone is too large, so there is no plain version to
    // offer, or when the paste holds nothing at all; the latter has size 0 and ends without a
    // message.
    if (size > MAX_PASTE_SIZE || text.isEmpty()) {
        if (size > 0)
            MessageBoxKalve::warning(
                this, QString(),
                tr("This text is too large to be pasted (%1 KB). Paste at most %2 KB at a time.")
                    .arg(kilobytes(size))
                    .arg(kilobytes(MAX_PASTE_SIZE)));
        return;
    }
    // Asked only when formatting would be lost. A paste that never had HTML goes straight in as
    // paragraphs.
    if (!html.isEmpty() &&
        MessageBoxKalve::question(
            this, QString(),
            tr("This text is too large to be pasted with its formatting (%1 KB). Paste it as plain text?")
                .arg(kilobytes(html.size()))) != QMessageBox::Yes)
        return;
    insertHtml(plainTextHtml(text));
}

void TextComponentEditor::insertHtml(const QString &html)
{
    if (!html.isEmpty())
        runJavaScript(
            QStringLiteral("window.zqEditor && zqEditor.insertHtml(%1)").arg(scriptStringLiteral(html)));
}

void TextComponentEditor::pasteMimeData(const QMimeData *data)
{
    // Data with neither HTML nor text, such as an image alone, becomes two empty strings, which
    // paste() ignores.
    if (data)
        paste(data->hasHtml() ? data->html() : QString(), data->hasText() ? data->text() : QString());
}

void TextComponentEditor::dragEnterEvent(QDragEnterEvent *event)
{
    // The test for moves also decides on entry, since Qt sends the moves and the drop only to a
    // widget that accepted the entering drag.
    dragMoveEvent(event);
}

void TextComponentEditor::dragMoveEvent(QDragMoveEvent *event)
{
    // A move inside the text is the JavaScript editor's own.
    if (event->source() == this) {
        QWebView::dragMoveEvent(event);
        return;
    }
    if (event->mimeData()->hasHtml() || event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TextComponentEditor::dropEvent(QDropEvent *event)
{
    if (event->source() == this) {
        QWebView::dropEvent(event);
        return;
    }
    if (!event->mimeData()->hasHtml() && !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The caret goes to the drop point first because insertHtml inserts at the caret; in the other
    // order the text would land where the caret last stood.
    runJavaScript(QStringLiteral("window.zqEditor && zqEditor.placeCaretAt(%1, %2)")
                      .arg(event->pos().x())
                      .arg(event->pos().y()));
    pasteMimeData(event->mimeData());
}

void TextComponentEditor::keyPressEvent(QKeyEvent *event)
{
    // The page editor's own undo must not see these keys while the text
    // has the focus: the text's history is the JavaScript editor's.
    if (event->matches(QKeySequence::Undo)) {
        runJavaScript(QStringLiteral("zqEditor.clickToolbarAction('undo')"));
    } else if (event->matches(QKeySequence::Redo)) {
        runJavaScript(QStringLiteral("zqEditor.clickToolbarAction('redo')"));
    } else if (event->matches(QKeySequence::Paste)) {
        pasteMimeData(QApplication::clipboard()->mimeData());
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
    // The contexts must be set up before the component context is built from them. That one takes
    // the address of sync, so sync is declared first and outlives it.
    sync.initForEditor();
    GenerationPageLangContext language;
    language.setCurrentLang();
    ComponentGenerationContext context(&sync, nullptr, language);
    generateTextStylesCss(SynchronizationProjectContext::EDITOR_VIEW, &infos, &context, editedItem);
}
