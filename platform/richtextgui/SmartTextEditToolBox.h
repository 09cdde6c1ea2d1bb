#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTextEdit;
class QVBoxLayout;
class SmtContext;

// The floating tool box in which a rich text is edited: one editor per
// block in the context's language, buttons for bold, italic, underline and
// links, the block's style (its own or a shared one) with its size and font
// family (the project's web fonts among them), blocks added and
// removed, the vertical alignment and the read-more flag. The size of a
// block's own style is set for the context's screen alone; everything else
// applies to every screen, and the tool box shows which is which. Every
// change is written at once into the context's text container and announced
// by modified(). The context is not owned and must outlive the tool box.
class SmartTextEditToolBox : public QWidget
{
    Q_OBJECT
public:
    SmartTextEditToolBox(QWidget *parent, SmtContext *context);
    ~SmartTextEditToolBox() override;

    int currentBlockIndex() const { return mCurrentBlock; }
    void setCurrentBlock(int index);
    // The editor of a block; null out of range.
    QTextEdit *blockEditor(int index) const;
    int blockEditorCount() const { return mEditors.size(); }
    // Gives the keyboard to the current block's editor, the caret at the end
    // of its text.
    void focusCurrentBlock();

public slots:
    // Emits aboutToClose() once, then closes and deletes the tool box.
    void closeToolbox();
    // Shows the language's texts.
    void changeLang(const QString &code);
    // Shows the screen's values.
    void changeScreen(const QString &key);
    // Adds a link over the selection of the current block (or edits the
    // one under the cursor) through the context's link editor.
    void editLink();

signals:
    void globalStylesChanged();
    void globalWebfontsChanged();
    void aboutToClose();
    void modified();
    void localStylesChanged();
    void blockSelectionChanged();
    void verticalAlignChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildEditors();
    void loadStyleControls();
    void storeBlock(int index);
    void applyCharFormat(int property);
    void onStyleChosen(int comboIndex);
    void onFontSizeChanged(int size);
    void onFamilyChosen(int comboIndex);
    // Lets the user add and remove the project's web fonts.
    void onManageWebFonts();
    void onAddBlock();
    void onRemoveBlock();
    void onVerticalAlignChosen(int index);
    void onReadMoreToggled(bool on);
    void onShareStyle();

    SmtContext *mContext;
    QVBoxLayout *mEditorsLayout = nullptr;
    QList<QTextEdit *> mEditors;
    int mCurrentBlock = 0;
    bool mLoading = false;
    bool mClosing = false;
    QLabel *mInfo = nullptr;
    // Holds what the shown screen keeps for itself; its title names the screen.
    QGroupBox *mThisScreen = nullptr;
    QComboBox *mStyle = nullptr;
    QComboBox *mFontSize = nullptr;
    QComboBox *mFamily = nullptr;
    QComboBox *mVAlign = nullptr;
    QCheckBox *mReadMore = nullptr;
};
