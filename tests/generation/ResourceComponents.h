#pragma once

#include "ComponentItems/Image/WebImageSource.h"
#include "DatasMultiPart/BasePageData.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "TestComponent.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

// A component showing one project picture at a size, as the picture
// components do: before its page is written it sets its usage from the
// picture it shows, when that picture is in the project.
class PictureComponent : public InterfaceImageContenair, public TestComponent
{
    S_OBJECT(PictureComponent)
public:
    WebImageSource picture;
    WebImageUsage usage;
    int usageType = 0;
    QSize shownSize;
    bool doubleDensity = false;
    int quality = -1;

    void updateImageUsages(SExplorerImagePage *explorer) override
    {
        usage.clear();
        auto *project = qobject_cast<Project *>(explorer->project());
        if (!project || picture.isUuidResEmpty() || !project->resourcesHandler()->findFile(picture.uuidRes()))
            return;
        usage.setSrc(picture.uuidRes());
        usage.setType(usageType);
        usage.setSize(shownSize);
        usage.setDoubleDensity(doubleDensity);
        usage.setJpegQuality(quality);
    }
    void collectResources(ResourceUsageCollector *collector) override { collector->visitResource(&picture); }
    void sync() override
    {
        TestComponent::sync();
        SContext &c = context();
        c.sync(QStringLiteral("picture"), picture);
        c.sync(QStringLiteral("usage"), usage);
    }
};

// A component offering one project file, as a download link does.
class FileComponent : public TestComponent
{
    S_OBJECT(FileComponent)
public:
    WebFileSource file;

    void collectResources(ResourceUsageCollector *collector) override { collector->visitResource(&file); }
    void sync() override
    {
        TestComponent::sync();
        context().sync(QStringLiteral("file"), file);
    }
};

// A new component of the page offering the file.
inline FileComponent *offerFile(const QString &uid, BasePage *page)
{
    auto *component = new FileComponent;
    component->file.setUuidRes(uid);
    page->pageData()->items().append(component);
    return component;
}

inline void registerResourceComponents()
{
    registerTestComponents();
    Serializable::initClassIdOf<PictureComponent>(QStringLiteral("PictureComponent"));
    Serializable::initClassIdOf<FileComponent>(QStringLiteral("FileComponent"));
}
