#pragma once

#include "DatasMultiPart/PagePropertiesDatas.h"
#include "Dialog.h"

#include <QList>

class BaseSettingsSheet;
class PageData;
class PageResponsiveData;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;

// Settings of the page being edited: its name, its height on the current
// screen and the sheets of its properties (its extra search keywords). The
// sheets edit a working copy of the properties. Nothing reaches the page
// until every sheet accepted: then the copy replaces the page's properties,
// the name goes into the page and the height into the given record of the
// current screen. The records are not owned and must outlive the dialog.
class SettingsPageDialog : public Dialog
{
    Q_OBJECT
public:
    SettingsPageDialog(QWidget *parent, PagePropertiesDatas &properties, PageResponsiveData &screenRecord,
                       PageData &page);

    void accept() override;

private:
    // Shows the sheet under its title, the subtitle and the sheet's notice.
    void addSheet(QVBoxLayout *layout, BaseSettingsSheet *sheet, const QString &subtitle);

    PagePropertiesDatas mProperties;
    PagePropertiesDatas &mTarget;
    PageResponsiveData &mScreenRecord;
    PageData &mPage;
    QLineEdit *mName;
    QSpinBox *mHeight;
    QList<BaseSettingsSheet *> mSheets;
};
