#pragma once

#include "StateFormatProperties.h"
#include "WebViewEditorToolbar.h"

#include <QMap>

class ColorPicker;
class PreviewStyleWidget;
class QGridLayout;
class SpinBox;

// The tool bar of the in-place text editor, shown in the classic text's
// tab: the project text styles' preview on top, the web editor's tools, the
// zone's inner margin and the editor background colour (both read and bound
// by the text tab), and the font buttons wired to the font dialogs.
class TextComponentToolbar : public WebViewEditorToolbar
{
    Q_OBJECT
public:
    explicit TextComponentToolbar(QWidget *parent = nullptr);

    ColorPicker *colorPicker() const { return mColorPicker; }
    SpinBox *marginSpinBox() const { return mMarginSpinBox; }
    PreviewStyleWidget *previewStyle() const { return mPreviewStyle; }
    const StateFormatProperties &formatState() const { return mFormatState; }

    // Shows the tool bar with no kept format and the project's font choices
    // (an edition starts).
    void showCleared();

public slots:
    void onManageFontFamily();
    void onManageCurrentFontSettings();
    void onRefreshRequestedPostpone() override;
    void onFormatChanged(const StateFormatProperties &state) override;
    void refreshFontFamilies() override;
    void refreshFontFamiliesSubType() override;

protected:
    void styleButton(Button *button) override;

private:
    // The family key of the family combo's current item.
    QString currentFamilyKey() const;
    int nextGridRow(QGridLayout *grid);

    StateFormatProperties mFormatState;
    ColorPicker *mColorPicker;
    SpinBox *mMarginSpinBox;
    PreviewStyleWidget *mPreviewStyle;
    QMap<QGridLayout *, int> mGridRows;
};
