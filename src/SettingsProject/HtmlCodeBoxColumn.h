#pragma once

#include "ComponentItems/HtmlCode/HtmlCodeWidget.h"

class HtmlCode;
class HtmlCodeBox;
class QVBoxLayout;

// Appends to the layout a code box of the kind editing the record in place
// (not owned), at least 20 pixels high. The box belongs to the layout's widget.
HtmlCodeBox *addHtmlCodeBox(QVBoxLayout *layout, HtmlCodeWidget::CodeKind kind, HtmlCode *code);
