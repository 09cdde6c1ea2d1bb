#pragma once

#include "StateFormatProperties.h"
#include "WebViewEditor.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class Button;
class QComboBox;
class QVBoxLayout;

// The tool bar of a WebViewEditor: the character and paragraph tools (each
// a button whose data is the tool's name), the font family and weight
// choices with their two font buttons, kept in step with the format the
// editor reports at the caret. Subclasses give the look (styleButton) and
// fill the font choices.
class WebViewEditorToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit WebViewEditorToolbar(QWidget *parent = nullptr);

    // The tools' names, in their order.
    static QStringList toolNames();

    // Builds the tools into the layout; called once by the subclass's
    // constructor, each button going through styleButton.
    void setupUI();
    // The editor the tools act on (not owned).
    void setEditor(WebViewEditor *editor);
    WebViewEditor *editor() const { return mEditor; }

    QVBoxLayout *boxLayout() const { return mLayout; }
    QComboBox *familyComboBox() const { return mFamilies; }
    QComboBox *weightComboBox() const { return mWeights; }
    Button *addFontButton() const { return mAddFont; }
    Button *currentFontSettingsButton() const { return mCurrentFontSettings; }
    const QList<Button *> &toolButtons() const { return mToolButtons; }

public slots:
    virtual void onRefreshRequestedPostpone() {}
    // Checks the tools and selects the family and weight of the state.
    virtual void onFormatChanged(const StateFormatProperties &state);
    virtual void refreshFontFamilies() {}
    virtual void refreshFontFamiliesSubType() {}

protected:
    virtual void styleButton(Button *button);

private:
    void onToolClicked();
    void onFamilyActivated(int index);
    void onWeightActivated(int index);

    QVBoxLayout *mLayout;
    QComboBox *mFamilies = nullptr;
    QComboBox *mWeights = nullptr;
    Button *mAddFont = nullptr;
    Button *mCurrentFontSettings = nullptr;
    QList<Button *> mToolButtons;
    QPointer<WebViewEditor> mEditor;
    QMetaObject::Connection mFormatConnection;
};
