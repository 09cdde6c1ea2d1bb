#pragma once

#include "BasePageData.h"
#include "TemplatePropertiesDatas.h"

class Project;

// The document of a template layer: shown above (top layer) or below
// (bottom layer) the pages that use it.
class PageTemplateData : public BasePageData
{
    S_OBJECT(PageTemplateData)
public:
    enum LayerKind { LAYER_TOP = 0, LAYER_BOTTOM = 1 };

    TemplatePropertiesDatas &properties() { return mPageProperties; }
    const TemplatePropertiesDatas &properties() const { return mPageProperties; }
    int kind() const override { return TYPE_TEMPLATE; }

    bool isMaster(const Project *project) const;
    bool isMasterBottom(const Project *project) const;
    int layerKind() const { return mTypePageTemplate; }
    void setLayerKind(int kind) { mTypePageTemplate = kind; }

    void sync() override;

private:
    TemplatePropertiesDatas mPageProperties;
    int mTypePageTemplate = LAYER_TOP;
};
