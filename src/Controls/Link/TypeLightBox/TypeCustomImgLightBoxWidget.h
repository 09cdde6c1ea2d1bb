#pragma once

#include "Controls/Link/LinkWidget/BaseLinkWidget.h"
#include "ComponentItems/Image/WebImageSource.h"

class ImagePicker;
class LightBoxSettingsWidget;

// The editor of a link that opens another project picture in the site's
// lightbox: the picture and the lightbox settings. Edits a picture
// reference of its own, copied from the link loaded.
class TypeCustomImgLightBoxWidget : public BaseLinkWidget
{
    Q_OBJECT
public:
    explicit TypeCustomImgLightBoxWidget(QWidget *parent = nullptr);

    void focusEditor() override;
    void loadLink(EntityLink *link) override;
    void saveLink(EntityLink *link) override;
    void reset() override;

    ImagePicker *picker() const { return mPicker; }
    LightBoxSettingsWidget *settingsWidget() const { return mSettings; }

private:
    WebImageSource mImage;
    ImagePicker *mPicker;
    LightBoxSettingsWidget *mSettings;
};
