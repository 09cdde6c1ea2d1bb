#pragma once

#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/MenuTextStyle/MenuTextStyleWidget.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/FormatBlocStyle.h"
#include "StateFormatProperties.h"

#include <QPointer>
#include <QWidget>

class Button;
class WebView;

// Shows which project text style the selection of the in-place text editor
// uses, with a sample, marked " (*)" when the selection's format differs
// from the style; opens the style menu and the style dialog, an accepted
// edit being one undoable "Text style change".
class PreviewStyleWidget : public QWidget
{
    Q_OBJECT
public:
    enum class StyleMode { None = 0, One = 1, Several = 2 };

    explicit PreviewStyleWidget(QWidget *parent = nullptr);

    // The format of the editor's selection, on every change of it.
    void setFormatState(const StateFormatProperties &state);
    QString styleTitle() const;
    StyleMode styleMode() const { return mMode; }
    const FormatBlocStyle &currentStyle() const { return mCurrentStyle; }
    // The title of the sample shown last.
    QString previewTitle() const { return mPreviewTitle; }
    MenuTextStyleWidget *menu() const { return mMenu; }
    WebView *sampleView() const { return mSampleView; }
    Button *chooseButton() const { return mChooseButton; }
    Button *editButton() const { return mEditButton; }

public slots:
    void onRequestEditNameStyle(QString style_class, bool b_popup_menu_after_action = true);
    void onDelayedRequestEditNameStyle();
    void popupDialogStyles();
    void editCurrentStyle();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showTextPreview();
    void showLinkPreview();
    void renderPreview(const StateFormatProperties &state, const QString &title);
    void editStyleWithDialog();
    // The title followed by " (*)" when one style is shown and the
    // selection's format differs from the reference on the keys.
    QString titleAgainst(const FormatTextProperties &reference, const QList<int> &keys) const;

    StateFormatProperties mState;
    FormatBlocStyle mCurrentStyle;
    FormatBlocStyle mEditedStyle;
    StyleMode mMode = StyleMode::None;
    bool mPressed = false;
    QPointer<MenuTextStyleWidget> mMenu;
    WebView *mSampleView;
    Button *mChooseButton;
    Button *mEditButton;
    QString mPreviewTitle;
};
