#pragma once

#include "DatasMultiPart/ComponentDescriptor.h"
#include "Inspector/SheetWidget.h"
#include "SContext.h"
#include "TestComponent.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QGridLayout>

// A component whose tabs are given by the test. It writes its two texts
// ("text" and "q") inside its element, as the site shows them.
class InspectedComponent : public TestComponent
{
    S_OBJECT(InspectedComponent)
public:
    ComponentDescriptor descriptor() const override
    {
        ComponentDescriptor descriptor;
        descriptor.name = QStringLiteral("Inspected");
        descriptor.sheets = mTabs;
        return descriptor;
    }
    void generateHtml(ItemGenerationContext *context) override
    {
        DataItemBase::generateHtml(context);
        const QString element =
            QStringLiteral("<div class=\"%1\">%2|%3</div>").arg(cssClasses(context), mText, mQ);
        context->html() += wrapHtmlWithScreenVisibility(context, element);
    }
    void sync() override
    {
        TestComponent::sync();
        context().sync(QStringLiteral("q"), mQ);
    }

    QString mQ;
    QVector<SheetDescriptor> mTabs;
};

// A tab bound to the component's two texts. It counts its loads; its edits
// write the bound value and announce it, as a control does.
class TestSheet : public SheetWidget
{
    Q_OBJECT
public:
    static SheetWidget *make() { return new TestSheet; }

    void loadFromSelection(const SelectionChangeObject &) override
    {
        ++loads;
        onLoadMultilingualDatas();
        onLoadResponsiveDatas();
    }
    void onLoadMultilingualDatas() override { ++langLoads; }
    void onLoadResponsiveDatas() override { ++screenLoads; }
    void onSheetShown() override { ++shown; }

    InspectedComponent *component() const { return dynamic_cast<InspectedComponent *>(editedData()); }
    void editP(const QString &text)
    {
        component()->mText = text;
        emit modified();
    }
    void editQ(const QString &text)
    {
        component()->mQ = text;
        emit modified();
    }
    void editPWithHtml(const QString &text)
    {
        component()->mText = text;
        onModifyElementWithHTML();
    }

    int loads = 0;
    int langLoads = 0;
    int screenLoads = 0;
    int shown = 0;
};

// The geometry tab of the tests, shared by several component kinds.
class GeometryTestSheet : public TestSheet
{
    Q_OBJECT
public:
    static SheetWidget *make() { return new GeometryTestSheet; }
};

// A sheet laying out two grids: the first gets rows "a", "b" and "d", the
// second row "c", in that order.
class GridTestSheet : public TestSheet
{
    Q_OBJECT
public:
    static SheetWidget *make() { return new GridTestSheet; }

    GridTestSheet()
    {
        first = addGridLayout();
        second = addGridLayout();
        rows << addGridRow(first, QStringLiteral("a"), new QWidget)
             << addGridRow(first, QStringLiteral("b"), new QWidget)
             << addGridRow(second, QStringLiteral("c"), new QWidget, 2)
             << addGridRow(first, QStringLiteral("d"), new QWidget);
    }

    QGridLayout *first = nullptr;
    QGridLayout *second = nullptr;
    QList<int> rows;
};

inline SheetDescriptor testTab(const QString &label, SheetDescriptor::Factory factory = &TestSheet::make)
{
    SheetDescriptor tab;
    tab.icon = QStringLiteral(":/components/sheets/guide_rule.svg");
    tab.label = label;
    tab.factory = factory;
    return tab;
}
