#pragma once

#include <QString>

// The remembered state of a rich-text edition tool box, so that an open
// tool box survives the rebuilding of the inspector: whether it was open
// (raised), and for the smart text sheet the uid of the edited item and the
// block last selected. Never saved.
class SmtEditState
{
public:
    bool isRaised() const { return mRaised; }
    // Lowering also forgets the item and the block.
    void setRaised(bool raised);
    QString itemUid() const { return mItemUid; }
    void setItemUid(const QString &uid) { mItemUid = uid; }
    int blockIndex() const { return mBlockIndex; }
    void setBlockIndex(int index) { mBlockIndex = index; }

    // The process-wide state of the smart text sheet.
    static SmtEditState &sheetState();
    // The process-wide state of the text buttons of the raise key, created
    // lowered when missing.
    static SmtEditState &buttonState(const QString &key);
    // Lowers the state of every text button.
    static void resetButtonStates();

private:
    QString mItemUid;
    int mBlockIndex = 0;
    bool mRaised = false;
};

// The record of the raise key in the text buttons' store.
SmtEditState &smtButtonEditState(const QString &key);
// Lowers every text button's record; before insertions and pastes from another project.
void resetSmtButtonEditStates();
