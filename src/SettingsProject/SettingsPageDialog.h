#pragma once

#include "Dialog.h"

class PageData;
class PagePropertiesDatas;
class PageResponsiveData;
class QLineEdit;
class QSpinBox;

// Settings of the page being edited: its name and its height on the current
// screen. Edits nothing until accepted; then writes the name into the page
// and the height into the given record of the current screen. The records
// are not owned and must outlive the dialog.
class SettingsPageDialog : public Dialog
{
    Q_OBJECT
public:
    SettingsPageDialog(QWidget *parent, PagePropertiesDatas &properties, PageResponsiveData &screenRecord,
                       PageData &page);

    void accept() override;

private:
    PageResponsiveData &mScreenRecord;
    PageData &mPage;
    QLineEdit *mName;
    QSpinBox *mHeight;
};
