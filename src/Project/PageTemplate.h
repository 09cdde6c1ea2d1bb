#pragma once

#include "BasePage.h"

class PageTemplateData;

// The live object of a template layer, shown above (top layer) or below
// (bottom layer) the pages that use it. Answers for its own components only.
class PageTemplate : public BasePage
{
    Q_OBJECT
public:
    using BasePage::BasePage;

    PageTemplateData *templateData() const;
    // The document's "type_page_template": 0 top, 1 bottom.
    int layerKind() const;
    bool isMaster() const;
    bool isMasterBottom() const;
    bool isMasterOrMasterBottom() const { return isMaster() || isMasterBottom(); }
    QColor editorColor() const;

    bool putInScene(PageSceneContext &context) override;

    // "[MASTER]" and "[MASTER bottom]" for the two master templates,
    // otherwise the editor label, even when empty.
    QString displayName() const override;
};
