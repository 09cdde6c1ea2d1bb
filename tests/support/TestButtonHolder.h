/*
 * Wraps a button core in a test component, so that the core's saving, HTML, picture usage and
 * style exchange run through a component's own entry points. The component supplies the per-screen
 * records and sizes, the core the content. Both are written by the same sync(), which is why a
 * copy made through the serialized form can carry a new style without this holder changing.
 */
#pragma once

#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "ComponentItems/Button/ButtonStyleExchange.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "Project/Project.h"
#include "TestComponent.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <memory>

// A component holding a button core the way the button components hold
// theirs: the core under "button_core", its HTML inside the component's
// element, its CSS from the component's per-screen records, its picture
// usage from the work screens, and the core's style exchanged.
class TestButtonHolder : public InterfaceImageContenair, public TestComponent
{
    S_OBJECT(TestButtonHolder)
public:
    ButtonCoreDatas &core() { return mCore; }

    // A holder of the default core with the label in the language.
    static TestButtonHolder *withDefaultCore(const QString &lang, const QString &label)
    {
        auto *holder = new TestButtonHolder;
        // The label is set after the default content is read, so it lands on top of it. The caller
        // owns the holder.
        holder->mCore.fromString(QString::fromUtf8(ButtonCoreDatas::defaultDatas()));
        holder->mCore.texts().label().setPlainText(lang, label);
        return holder;
    }

    void sync() override
    {
        TestComponent::sync();
        context().sync(QStringLiteral("button_core"), mCore);
    }

    void generateHtml(ItemGenerationContext *context) override
    {
        ButtonCoreRenderContext render = ButtonCoreRenderContext::ofComponent(context, this, &mCore.respValues());
        QString inner;
        mCore.generateHtml(&inner, &render);
        DataItemBase::generateHtml(context);
        const QString html =
            QStringLiteral("<div %1 class='%2'>%3</div>").arg(wrapperAttributes(context), cssClasses(context), inner);
        context->html() = wrapHtmlWithScreenVisibility(context, html);
    }

    void updateImageUsages(SExplorerImagePage *explorer) override
    {
        // Without an explorer, or when its project is not a Project, the core is still called,
        // with a null project.
        auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
        mCore.updateImageUsages(project, ButtonCoreSizeEntry::ofComponent(project, this));
    }

    void exchangeStyle(StyleExchangeRequest &request) override
    {
        request.label = QStringLiteral("Button");
        // Modes other than Apply are left to the core, which works on the request itself.
        if (request.mode != StyleExchangeMode::Apply) {
            mCore.exchangeStyle(request);
            return;
        }
        ButtonStyleExchange style;
        style.fromString(QString::fromUtf8(request.container.xmlDatas()));
        // Apply puts the received style into the core of a copy and returns the whole copy as XML
        // in resultXml; this holder keeps its style. The cast relies on the copy being of this
        // same class.
        std::unique_ptr<Serializable> copy(slowClone());
        static_cast<TestButtonHolder *>(copy.get())->mCore.fromString(style.toString());
        request.resultXml = copy->toString().toUtf8();
    }

    QMap<ScreenResponsive, QSize> defaultSizes() const override
    {
        // Only screen 960 has a default size, 165 by 28.
        return {{ScreenResponsive(QStringLiteral("960")), QSize(165, 28)}};
    }

private:
    ButtonCoreDatas mCore;
};

inline void registerTestButtonHolder()
{
    Serializable::initClassIdOf<TestButtonHolder>(QStringLiteral("TestButtonHolder"));
}
