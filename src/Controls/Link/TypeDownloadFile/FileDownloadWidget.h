#pragma once

#include "Controls/Link/LinkWidget/BaseLinkWidget.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"

class CheckBox;
class FileSelectorWidget;

// The editor of a file-download link: the project file and whether the
// browser is asked to download it rather than open it. Edits a file
// reference of its own, copied from the link loaded.
class FileDownloadWidget : public BaseLinkWidget
{
    Q_OBJECT
public:
    explicit FileDownloadWidget(QWidget *parent = nullptr);

    void focusEditor() override;
    void loadLink(EntityLink *link) override;
    void saveLink(EntityLink *link) override;

    FileSelectorWidget *fileSelector() const { return mSelector; }
    CheckBox *forceDownloadBox() const { return mForceDownload; }

private:
    WebFileSource mFile;
    FileSelectorWidget *mSelector;
    CheckBox *mForceDownload;
};
