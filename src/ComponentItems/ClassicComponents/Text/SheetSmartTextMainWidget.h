#pragma once

#include "Inspector/SheetWidget.h"
#include "SmartTextEditToolBox.h"
#include "SmtContext.h"

#include <QPointer>

class Button;
class QTimer;
class QVBoxLayout;
class SmtStyleMgr;

// The first tab of a smart text: opens and closes the floating tool box in
// which the text is edited, keeps it on the current language and screen,
// turns its changes into undoable property changes and refreshes of the
// editor view, and shows one preview per style the text uses. The open
// state and the last block selected outlive the sheet (SmtEditState), so a
// sheet rebuilt for the same text reopens the tool box where it was.
class SheetSmartTextMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetSmartTextMainWidget(QWidget *parent = nullptr);
    ~SheetSmartTextMainWidget() override;

    // Raises or lowers the remembered state of the sheet (lowering forgets
    // the item and the block).
    static void setEditStateRaised(bool raised);
    // How long a newly selected block blinks in the editor view, in ms.
    static const int BLINK_DURATION;

    void loadFromSelection(const SelectionChangeObject &selection) override;
    void aboutToBeRemoved() override;

    SmtContext &smtContext() { return mContext; }
    SmartTextEditToolBox *toolbox() const { return mToolbox; }
    Button *editButton() const { return mEditButton; }
    // Ends the blinking of a newly selected block.
    QTimer *blinkTimer() const { return mBlinkTimer; }

public slots:
    void onChangeTextBlock();
    void onChangeScreen();
    void onChangeLang();
    void onClickEditText();
    void showEditionToolbox();
    void onEditAboutToClose();
    void onGlobalStylesChange();
    void onGlobalWebfontsChange();
    void clearEditFocus();
    void updatePreview();
    void onCloseTextToolbaxWhenProjectAboutToClose();
    void onVerticalAlignChange();

private:
    // The current language's code and screen key into the context.
    void followCurrentLangAndScreen();

    SmtContext mContext;
    QPointer<SmartTextEditToolBox> mToolbox;
    bool mClosing = false;
    QPointer<QVBoxLayout> mPreviewLayout;
    SmtStyleMgr *mStyleMgr;
    Button *mEditButton = nullptr;
    QTimer *mBlinkTimer;
};
