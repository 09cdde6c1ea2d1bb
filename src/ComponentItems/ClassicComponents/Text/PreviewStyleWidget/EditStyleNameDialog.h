#pragma once

#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/FormatBlocStyle.h"
#include "Dialog.h"
#include "Project/Screens/ScreenResponsive.h"

class Button;
class ColorPicker;
class QLineEdit;
class TextFontPropertyWidget;

// Edits one project text style: its name, its font on the current screen,
// its alignment and the look of its links. Works on a copy; the given style
// (not owned) takes the copy only when the dialog is accepted.
class EditStyleNameDialog : public Dialog
{
    Q_OBJECT
public:
    EditStyleNameDialog(QWidget *parent, FormatBlocStyle *style);

    QLineEdit *nameEdit() const { return mNameEdit; }
    TextFontPropertyWidget *fontWidget() const { return mFontWidget; }
    ColorPicker *linkColorPicker() const { return mLinkColor; }
    Button *linkBoldButton() const { return mLinkBold; }
    Button *linkItalicButton() const { return mLinkItalic; }
    Button *linkUnderlineButton() const { return mLinkUnderline; }

    // The paragraph alignment of a block format: 1 left, 2 centre, 3 right,
    // 0 for any other.
    static int blockAlignment(const FormatBlocProperties &block);

public slots:
    void accept() override;

private:
    FormatBlocStyle *mStyle;
    FormatBlocStyle mCopy;
    ScreenResponsive mScreen;
    QLineEdit *mNameEdit;
    TextFontPropertyWidget *mFontWidget;
    ColorPicker *mLinkColor;
    Button *mLinkBold;
    Button *mLinkItalic;
    Button *mLinkUnderline;
};
