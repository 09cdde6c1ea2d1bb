/*
 * Fills a popup with a summary of the open scene and a row of check boxes for the editor's display
 * filters. The filter state lives in the ManagerFilterVisibility singleton and not here: the boxes
 * are set from it when the content is built, and each later toggle goes through its slot to
 * setOption, which writes the changed bits back at once. There is nothing to confirm or cancel, so
 * the Close button merely closes the popup.
 */
#include "PopupFilteringComponentDisplay.h"

#include "DrawUtils.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "Label.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QVBoxLayout>

namespace {

// The two hidden counts are independent of each other: with three components, one of them hidden
// in both ways, the result is 3, 1 and 1. They must not be added up or subtracted from the total
// to get the visible ones.
struct PageCounts
{
    qint32 components = 0;
    qint32 hiddenInLanguage = 0;
    qint32 hiddenOnScreen = 0;
};

PageCounts countPageItems()
{
    PageCounts counts;
    const Scene *scene = GuiObjectHandler::instance()->editorScene();
    // Without an open scene the counts stay zero, and the popup still opens and shows them.
    if (!scene)
        return counts;
    for (const PageItem *item : scene->pageItems()) {
        ++counts.components;
        if (!item->isVisibleInLanguage())
            ++counts.hiddenInLanguage;
        if (!item->isVisibleOnScreen())
            ++counts.hiddenOnScreen;
    }
    return counts;
}

Label *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new Label(text, parent);
    DrawUtils::setWidgetTextBold(label);
    return label;
}

QFrame *sunkenLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

PopupFilteringComponentDisplay::PopupFilteringComponentDisplay(QWidget *parent) : PopupMenu(parent, true) {}

// Builds the widgets from top to bottom in the order they are shown. Labels, lines and boxes have
// the popup as their parent, so they are deleted with it.
void PopupFilteringComponentDisplay::initializeContent()
{
    auto *layout = new QVBoxLayout;
    layout->setSpacing(12);
    layout->setContentsMargins(15, 15, 15, 15);
    mainLayout()->addLayout(layout);
    // The fixed width gives the word-wrapped counts label a definite width to break its lines at.
    setFixedWidth(400);

    const PageCounts counts = countPageItems();
    layout->addWidget(boldLabel(tr("Information about current page"), this));
    layout->addWidget(sunkenLine(this));
    mCountsLabel = new Label(this);
    mCountsLabel->setWordWrap(true);
    // Passing the count to tr() fills in %n and lets a translation choose the plural form for that
    // number. The blank line between the parts comes from the join.
    mCountsLabel->setText(QStringList{tr("%n components on page", nullptr, counts.components),
                                      tr("%n components have mask screen", nullptr, counts.hiddenOnScreen),
                                      tr("%n components have mask lang", nullptr, counts.hiddenInLanguage)}
                              .join(QStringLiteral("\n\n")));
    layout->addWidget(mCountsLabel);
    layout->addSpacing(20);
    layout->addWidget(boldLabel(tr("Filtering options"), this));
    layout->addWidget(sunkenLine(this));

    using Slot = void (PopupFilteringComponentDisplay::*)(bool);
    // Ties a box's text to its option bit and its slot, so that the loop below can treat the boxes
    // alike. The slot takes a bool to match QCheckBox::toggled.
    struct Box
    {
        QString text;
        FilterDisplaySettings::Option option;
        Slot slot;
    };
    // The order of the entries is the order of the boxes on screen. A new filter needs an entry
    // here and a slot of its own.
    const Box boxes[] = {
        {tr("See all masqued components by screen"), FilterDisplaySettings::FilterSeeAllScreens,
         &PopupFilteringComponentDisplay::onToggleSeeAllScreens},
        {tr("See components on layers"), FilterDisplaySettings::FilterSeeLayers,
         &PopupFilteringComponentDisplay::onToggleSeeLayers},
        {tr("See all masqued components by lang"), FilterDisplaySettings::FilterSeeAllLangComponents,
         &PopupFilteringComponentDisplay::onToggleSeeAllLangComponents},
        {tr("Discativate all locked elments"), FilterDisplaySettings::FilterDisableLockedElements,
         &PopupFilteringComponentDisplay::onToggleDiscativateLockedElements},
        {tr("Desactivate all magnetic guides"), FilterDisplaySettings::FilterDisableMagneticGuides,
         &PopupFilteringComponentDisplay::onToggleDesactivateMagneticGuides},
    };
    const FilterDisplaySettings settings = ManagerFilterVisibility::instance()->settings();
    for (const Box &box : boxes) {
        auto *check = new QCheckBox(box.text, this);
        // The stored state is set before the signal is connected; the other way round, merely
        // opening the popup would run the slots and write to the filter.
        check->setChecked(settings.testOption(box.option));
        connect(check, &QCheckBox::toggled, this, box.slot);
        layout->addWidget(check);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so the button box reports it through rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &PopupFilteringComponentDisplay::close);
    mainLayout()->addWidget(buttons);
}

// The toggled signal carries only the new state and not the option it belongs to, which is why
// every box has its own slot to add the bit.
void PopupFilteringComponentDisplay::onToggleSeeAllScreens(bool on)
{
    setOption(FilterDisplaySettings::FilterSeeAllScreens, on);
}

void PopupFilteringComponentDisplay::onToggleSeeAllLangComponents(bool on)
{
    setOption(FilterDisplaySettings::FilterSeeAllLangComponents, on);
}

void PopupFilteringComponentDisplay::onToggleSeeLayers(bool on)
{
    setOption(FilterDisplaySettings::FilterSeeLayers, on);
}

// For the two disabling filters a checked box also sets the bit: on means that the elements or
// guides are switched off.
void PopupFilteringComponentDisplay::onToggleDiscativateLockedElements(bool on)
{
    setOption(FilterDisplaySettings::FilterDisableLockedElements, on);
}

void PopupFilteringComponentDisplay::onToggleDesactivateMagneticGuides(bool on)
{
    setOption(FilterDisplaySettings::FilterDisableMagneticGuides, on);
}

// Reads the current options anew on each call and changes one bit, so filters changed elsewhere
// while the popup is open are kept. The option has to be a bit mask: with options 5, switching 2
// on gives 7, and switching 4 off gives 1.
void PopupFilteringComponentDisplay::setOption(int option, bool on)
{
    ManagerFilterVisibility *filter = ManagerFilterVisibility::instance();
    int options = filter->settings().options();
    if (on)
        options |= option;
    else
        options &= ~option;
    filter->setOptions(options);
}
