#pragma once

#include "Controls/Link/LinkWidget/BaseLinkWidget.h"

class LightBoxSettingsWidget;

// The editor of a link that opens the component's own picture in the
// site's lightbox: only the lightbox settings.
class LightboxWidget : public BaseLinkWidget
{
    Q_OBJECT
public:
    explicit LightboxWidget(QWidget *parent = nullptr);

    void focusEditor() override;
    void loadLink(EntityLink *link) override;
    void saveLink(EntityLink *link) override;
    void reset() override;

    LightBoxSettingsWidget *settingsWidget() const { return mSettings; }

private:
    LightBoxSettingsWidget *mSettings;
};
