#pragma once

#include "DatasMultiPart/SheetDescriptor.h"
#include "Inspector/SheetWidget.h"
#include "WebViewEditorToolbar.h"

#include <QPointer>

class QLabel;

// The first tab of a classic text zone: a hint, and the in-place editor's
// tool bar, borrowed from TextEditorGuiManager while the tab is shown.
// Starts the in-place edition when the scene asks for it and turns the
// margin, the editor background and every stored edition into changes of
// the zone (the margin and the edition as undoable property changes).
class SheetTextMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetTextMainWidget(QWidget *parent = nullptr);

    static SheetDescriptor descriptor();

    void loadFromSelection(const SelectionChangeObject &selection) override;
    void aboutToBeRemoved() override;

    QLabel *hintLabel() const { return mHint; }
    WebViewEditorToolbar *adoptedToolbar() const { return mToolbar; }

public slots:
    void onSetEditMode();
    void onStateEditionChange(bool editing);
    void onContentEditionSave();
    void onTextPropertiesChange();
    void onBgColorChange();

private:
    QLabel *mHint;
    QPointer<WebViewEditorToolbar> mToolbar;
    QPointer<QWidget> mToolbarParent;
};
