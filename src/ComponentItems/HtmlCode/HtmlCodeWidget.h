#pragma once

#include <QWidget>

class CodingTextEdit;
class HtmlCode;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The editor of a code record: a description, the code shared by every
// language and a button that takes the user to it. The record is not owned
// and must outlive the binding; edits are written into it at once and
// announced by modified().
class HtmlCodeWidget : public QWidget
{
    Q_OBJECT

public:
    // What a code holds, for its description.
    enum class CodeKind { Video = 9, Htaccess = 10 };
    // Highlighting of the code, by the code editor's highlighter kinds.
    enum class Highlighting { Htaccess = 4 };

    explicit HtmlCodeWidget(QWidget *parent = nullptr);

    // Binds the widget to the record and shows its code; null unbinds.
    void setHtmlCode(HtmlCode *code);
    HtmlCode *htmlCode() const { return mCode; }
    // Shows or hides the switch that makes the code differ per language.
    void setLangDependantVisible(bool visible);
    // Shows or hides the choice of the language whose code is edited.
    void setLangChoiceVisible(bool visible);
    // The highlighting of the code; a setting of the widget, not of the record.
    void setHighlighting(Highlighting kind);
    void setDescription(const QString &text);
    void setEditButtonText(const QString &text);

    static QString descriptionText(CodeKind kind);
    static QString editButtonText(CodeKind kind);

signals:
    void modified();

private:
    void onCodeEdited();

    HtmlCode *mCode = nullptr;
    QLabel *mDescription;
    QComboBox *mLanguage;
    QCheckBox *mLangDependant;
    CodingTextEdit *mEditor;
    QPushButton *mEditButton;
};
