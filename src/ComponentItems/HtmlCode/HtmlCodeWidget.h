#pragma once

#include "ComponentItems/HtmlCode/HtmlCode.h"

#include <QWidget>

class CheckBoxSwitchLangDependant;
class CodingTextEdit;
class QComboBox;
class QLabel;
class QPushButton;

// The editor of a code record: a description, the code of the current site
// language in a code editor, the switch between one code for every language
// and one per language, the choice of highlighting and a button that opens
// the code in a larger window.
//
// Bound (setHtmlCode), the widget edits the caller's record in place and
// announces every change with modified(); the record is not owned and must
// outlive the binding. Unbound, it edits its own copy, which its owner reads
// back with storeInto().
class HtmlCodeWidget : public QWidget
{
    Q_OBJECT

public:
    // Where the code goes: gives the title, the description and the edit
    // button's text.
    enum class CodeKind {
        Html = 0,
        PagePhpBeginning = 1,
        PageBodyEnd = 2,
        PageHead = 3,
        ProjectBodyEnd = 4,
        ProjectHead = 5,
        ProjectPhpBeginning = 6,
        Component = 7,
        ComponentPerLanguage = 8,
        Video = 9,
        Htaccess = 10
    };
    // Highlighting of the code, by the code editor's highlighter kinds.
    enum class Highlighting { None = 0, HtmlTags = 1, JavaScript = 2, Htaccess = 4, HtmlPhp = 5 };

    explicit HtmlCodeWidget(QWidget *parent = nullptr);

    // Binds the widget to the record and shows its code.
    void setHtmlCode(HtmlCode *code);
    HtmlCode *htmlCode() const { return mCode; }
    // Shows the record's code for the current language without binding.
    void loadHtmlCode(const HtmlCode &code);
    // Writes the switch and the shown code (as the current language's) into the record.
    void storeInto(HtmlCode &code);

    void setSyntaxSelectorVisible(bool visible);
    void setLangDependantVisible(bool visible);
    // A setting of the widget; the record's syntax replaces it while the
    // syntax selector is shown.
    void setHighlighterKind(Highlighting kind);
    void setPlaceholderText(const QString &text);
    void setEditButtonLabel(const QString &text);
    void setEditButtonText(CodeKind kind);
    void showDescription(const QString &text);

    static QString titleText(CodeKind kind);
    static QString descriptionText(CodeKind kind);
    static QString editButtonText(CodeKind kind);

signals:
    void modified();
    // A switch between one code for every language and one per language,
    // announced just before its modified().
    void langDependantChanged();

public slots:
    void onModify();
    void onToggled(bool enabled);
    void editHtmlCodeInDialog();
    void onChangeSyntax();
    void onLangDependantChange(bool langDependant);
    void onLangChange(const QString &lang);

private:
    void setEditorTextMuted(const QString &text);
    void showSyntaxBox();

    HtmlCode *mCode = nullptr;
    HtmlCode mOwnCode;
    QLabel *mDescription;
    QPushButton *mEditButton;
    CodingTextEdit *mEditor;
    CheckBoxSwitchLangDependant *mLangDependant;
    QWidget *mSyntaxBox;
    QComboBox *mSyntax;
    QString mPlaceholder;
    bool mShowSyntax = true;
};
