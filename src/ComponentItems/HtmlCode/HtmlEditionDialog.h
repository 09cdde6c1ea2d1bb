#pragma once

#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "Dialog.h"

class CodingTextEdit;

// The code of a record, for the current site language, in a larger editor.
// The dialog edits its own copy; OK writes the copy into the given record
// (not owned, it must outlive the dialog), Cancel leaves the record alone.
class HtmlEditionDialog : public Dialog
{
    Q_OBJECT

public:
    HtmlEditionDialog(QWidget *parent, HtmlCode *code, int highlighterKind);

    void setPlaceholderText(const QString &text);
    CodingTextEdit *editor() const { return mEditor; }

public slots:
    void accept() override;

private:
    HtmlCode mCode;
    HtmlCode *mTarget;
    CodingTextEdit *mEditor;
};
