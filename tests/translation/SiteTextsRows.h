#pragma once

#include "AdvPlainTextEdit.h"
#include "TestDeadlines.h"
#include "TranslationMessageTool/Gui/ItemResultMessageTranslation.h"
#include "TranslationMessageTool/Gui/PanelResultsTranslationMessage.h"
#include "TranslationMessageTool/Gui/SmtTranslationMessageWidget.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

// The rows of the site-texts tool's results panel, driven as the user
// drives them.
namespace SiteTextsRows {

// The row whose source text is the text, null when none is listed.
inline ItemResultMessageTranslation *withSource(const PanelResultsTranslationMessage *panel,
                                                const QString &sourceText)
{
    for (ItemResultMessageTranslation *row : panel->rows()) {
        if (row->sourceView()->toPlainText() == sourceText)
            return row;
    }
    return nullptr;
}

// Whether the view is shown and the row's layout has placed it below the
// header, which it does a moment after the row is listed.
inline bool isPlaced(const ItemResultMessageTranslation *row, const QWidget *view)
{
    return view->isVisible() && view->geometry().top() > row->headerLabel()->geometry().top();
}

// Clicks the middle of the view once the row's layout has placed it.
inline void clickSide(ItemResultMessageTranslation *row, QWidget *view)
{
    QTRY_VERIFY_WITH_TIMEOUT(isPlaced(row, view), TEST_WAIT_MS);
    QTest::mouseClick(row, Qt::LeftButton, {}, view->geometry().center());
}

// Replaces the text of the open editor by the text, as typing does.
inline void typeInEditor(ItemResultMessageTranslation *row, const QString &text)
{
    QVERIFY(row->editor());
    QTextEdit *edit = row->editor()->textEdit();
    edit->selectAll();
    edit->textCursor().removeSelectedText();
    edit->insertPlainText(text);
}

} // namespace SiteTextsRows
