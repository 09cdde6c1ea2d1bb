#pragma once

#include "Inspector/SheetWidget.h"

class DataItemForm;
class LineEdit;
class QPlainTextEdit;

// The text tab of a second-generation form, in the current language: the
// send button's label (blanks simplified) and tool tip (as typed), and the
// message the page shows after a send, whose placeholder is the site's
// default message. Each edit is one undoable change that renders the button again.
class SheetFormTextWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetFormTextWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    LineEdit *labelEdit() const { return mLabel; }
    LineEdit *tooltipEdit() const { return mTooltip; }
    QPlainTextEdit *messageEdit() const { return mMessage; }

public slots:
    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;

private:
    // A section title and its one-line edit, whose edits are stored at once.
    LineEdit *addTextRow(const QString &section);
    DataItemForm *form() const;

    LineEdit *mLabel;
    LineEdit *mTooltip;
    QPlainTextEdit *mMessage;
};
