#pragma once

#include <QWidget>

class Button;
class ColorPicker;
class FormatTextProperties;
class QButtonGroup;
class QComboBox;
class QVBoxLayout;
class ResponsiveTrVoIntWidget;
class SimpleTextStyleProperty;
class SmtResponsiveValue_Int;
class WColorRGBA;

// The font control of the inspector tabs: family and weight of the
// project's fonts, size (one value, or per screen when bound to a per-screen
// value), colour, italic and alignment. Edits a bound SimpleTextStyleProperty
// (not owned) and, in the style dialog, shows the font of a project text
// style for the dialog to read back.
class TextFontPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    enum DisplayOption { ShowAlignment = 1, ShowItalic = 2, ShowColor = 4 };

    explicit TextFontPropertyWidget(QWidget *parent = nullptr);

    using QObject::setProperty;
    // Binds the property (not owned) and shows it.
    void setProperty(SimpleTextStyleProperty *property);
    // Shows a project style's character properties and alignment.
    void setFormatProperties(const FormatTextProperties &properties, int alignment);
    // Checks the button of the alignment (1 left, 2 centre, 3 right), the
    // left one for any other value.
    void setAlignment(int alignment);
    // Shows the size as stored; the default when below 1.
    void setFontSize(int size);
    void setResponsiveFontSize(SmtResponsiveValue_Int *size);
    void setResponsiveFontSizeDefault(int size);
    // Binds the colour picker to the colour (not owned).
    void setColor(WColorRGBA *color);
    void setDisplayOptions(int flags);
    int displayOptions() const { return mDisplayOptions; }

    QString fontFamily() const;
    int fontWeight() const;
    // The size the plain size combo holds: the one its text shows when the
    // field takes it, else the size setFontSize showed as it was given (a
    // size beyond the field too) or the user took last.
    int fontSize() const;
    // The checked alignment's id, -1 when none.
    int alignment() const;
    WColorRGBA color() const;

    QComboBox *familyCombo() const { return mFamilyCombo; }
    QComboBox *weightCombo() const { return mWeightCombo; }
    QComboBox *fontSizeCombo() const { return mSizeCombo; }
    ResponsiveTrVoIntWidget *responsiveSizeWidget() const { return mResponsiveSize; }
    ColorPicker *colorPicker() const { return mColorPicker; }
    Button *italicButton() const { return mItalicButton; }
    Button *editFontButton() const { return mEditFontButton; }
    Button *addFontButton() const { return mAddFontButton; }
    QButtonGroup *alignmentGroup() const { return mAlignGroup; }

signals:
    void modified();
    // The user took a size in the plain size combo: chose it in the list,
    // or typed it and ended the edit (Enter, leaving the box). A typed text
    // the box refuses (not a whole number of pixels of the font sizes'
    // range, as every number field reads it) is shown refused, taken by
    // nobody, and the end of the edit shows the size held again.
    void fontSizeChosen();

public slots:
    void refreshFontFamilies();
    void refreshFontFamiliesSubType();
    void onManageFontFamily();
    void onManageCurrentFontSettings();
    void onTextModify();
    void onTextModifyFromALign(bool checked);

private:
    void selectFamily(const QString &family);
    void selectWeight(int weight);
    // The family's key (web fonts carry their prefix).
    QString currentFamilyKey() const;
    // After a change of the project's fonts: saved, and every view told.
    void afterFontsChange();
    // A typed size, read as every number field reads it.
    static bool readSize(const QString &text, int *size);
    void followSizeTyping();
    // Takes the size the plain size combo shows, when it reads and differs
    // from the size held.
    void takeSize();

    SimpleTextStyleProperty *mProperty = nullptr;
    QComboBox *mFamilyCombo;
    QComboBox *mWeightCombo;
    Button *mAddFontButton;
    Button *mEditFontButton;
    ResponsiveTrVoIntWidget *mResponsiveSize;
    QComboBox *mSizeCombo;
    ColorPicker *mColorPicker;
    Button *mItalicButton;
    QButtonGroup *mAlignGroup;
    QVBoxLayout *mLayout;
    int mDisplayOptions = ShowAlignment | ShowItalic;
    // The size setFontSize showed or the user took last, 0 before any.
    int mShownSize = 0;
};
