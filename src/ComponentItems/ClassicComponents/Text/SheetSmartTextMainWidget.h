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
// which the text is edited (on a double click on the text or the Edit text
// button, nothing else), keeps it on the current language and screen,
// turns its changes into undoable property changes (one undo step per
// opening of the box) and refreshes of the editor view, and shows one
// preview per style the text uses. The open state and the last block
// selected outlive the sheet (SmtEditState) while the text stays selected,
// so a sheet rebuilt for the same text reopens the tool box where it was;
// selecting anything else ends the edition.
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
    void focusEditionToolbox();
    void updatePreview();
    void onCloseTextToolbaxWhenProjectAboutToClose();
    void onVerticalAlignChange();
    // A change made in the tool box.
    void onToolboxModified();

private:
    // The current language's code and screen key into the context.
    void followCurrentLangAndScreen();
    // Whether the scene's selection is the single item of the remembered
    // edition.
    static bool editedItemIsSelected();

    SmtContext mContext;
    QPointer<SmartTextEditToolBox> mToolbox;
    bool mClosing = false;
    // Until the first change of the tool box just opened.
    bool mNewEdition = false;
    QPointer<QVBoxLayout> mPreviewLayout;
    SmtStyleMgr *mStyleMgr;
    Button *mEditButton = nullptr;
    QTimer *mBlinkTimer;
};
