/*
 * Creates a code box, binds it to the caller's record and appends it to a column.
 */
#include "HtmlCodeBoxColumn.h"

#include "ComponentItems/HtmlCode/HtmlCodeBox.h"

#include <QVBoxLayout>

HtmlCodeBox *addHtmlCodeBox(QVBoxLayout *layout, HtmlCodeWidget::CodeKind kind, HtmlCode *code)
{
    // The layout must already be installed on a widget, or parentWidget() is null and the box has
    // no parent.
    auto *box = new HtmlCodeBox(layout->parentWidget());
    box->setMinimumHeight(20);
    box->setCodeKind(kind);
    box->setHtmlCode(code);
    layout->addWidget(box);
    return box;
}
