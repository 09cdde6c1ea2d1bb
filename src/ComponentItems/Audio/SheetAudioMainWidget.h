#pragma once

#include "Inspector/SheetWidget.h"

class FileSelectorWidget;

// The audio player's tab: the project file it plays. Choosing a file is
// one undoable property change.
class SheetAudioMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetAudioMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    FileSelectorWidget *fileSelector() const { return mSelector; }

private:
    FileSelectorWidget *mSelector;
};
