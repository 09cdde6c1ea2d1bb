/*
 * Fills a popup with draggable component buttons, arranged by category in a grid. Class names
 * become buttons first, and those that cannot be created or shown are dropped, so a category may
 * end up smaller or absent. A row and column cursor, shared by the category, title and button
 * methods, decides where the next widget goes; categories must therefore be added in display
 * order. Once all are placed, the buttons get a common size and their signals are connected: a
 * click adds the component and closes the popup, a finished drag just closes it.
 */
#include "PopupPanelExtComponents.h"

#include "ApplicationUtils.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/DataMagneticGuide.h"
#include "EditorPixel/DraggableButtonMagneticGuide.h"
#include "MainToolBarAndMenu/DraggableButtonComponent.h"
#include "MainToolBarAndMenu/DraggableButtonWebAnchor.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "MainToolBarAndMenu/WrapWidgetExtButton.h"
#include "Project/ProjectPageLayoutMode.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

const int PALETTE_BUTTON_KIND = 3;

} // namespace

PopupPanelExtComponents::PopupPanelExtComponents(QWidget *parent) : PopupMenu(parent, true) {}

void PopupPanelExtComponents::addNewComponentThroughClick(QByteArray xml)
{
    QuorMainToolbar::addNewComponentThroughClick(xml);
}

// Keeps the order of the names; the result can be shorter than the list, or empty. The web anchor
// has a branch of its own because its button class sets a position before serializing.
QList<DraggableButton *> PopupPanelExtComponents::componentButtons(const QStringList &classNames)
{
    QList<DraggableButton *> buttons;
    for (const QString &className : classNames) {
        if (className == DataWebAnchor::staticClassName()) {
            std::unique_ptr<Serializable> object(Serializable::newInstance(className));
            auto *anchor = dynamic_cast<DataWebAnchor *>(object.get());
            if (anchor && DraggableButton::isShownOnPages(anchor)) {
                // The button's constructor takes the anchor. When the test fails, the unique_ptr
                // deletes the object instead.
                object.release();
                buttons << new DraggableButtonWebAnchor(this, anchor, PALETTE_BUTTON_KIND);
            }
        } else if (DraggableButton *button =
                       DraggableButtonComponent::forClass(this, className, PALETTE_BUTTON_KIND)) {
            buttons << button;
        }
    }
    return buttons;
}

void PopupPanelExtComponents::initializeContent()
{
    setFixedWidth(500);
    mGrid = new QGridLayout();
    mGrid->setContentsMargins(12, 12, 12, 12);
    mGrid->setVerticalSpacing(6);
    for (int column = 0; column < COLUMN_COUNT; ++column)
        mGrid->setColumnMinimumWidth(column, 158);
    mainLayout()->addLayout(mGrid);

    addCategory(tr("Web elements"), componentButtons({"DataItemSmartText", "DataItemImage", "DataItemColor",
                                                      "DataItemParallax", "DataItemHtml", "DataItemIconFa"}));
    addCategory(tr("Navigation"), componentButtons({"DataItemMenu", "DataWebAnchor", "DataItemButtonV2"}));
    if (isProjectClassicOrPixelMode()) {
        QList<DraggableButton *> guides;
        // Each orientation needs a new guide object, because each button takes the one it is
        // given.
        for (int orientation : {DataMagneticGuide::VERTICAL, DataMagneticGuide::HORIZONTAL}) {
            std::unique_ptr<Serializable> object(
                Serializable::newInstance(DataMagneticGuide::staticClassName()));
            auto *guide = dynamic_cast<DataMagneticGuide *>(object.get());
            if (guide && DraggableButton::isShownOnPages(guide)) {
                object.release();
                guides << new DraggableButtonMagneticGuide(this, orientation, guide, PALETTE_BUTTON_KIND);
            }
        }
        addCategory(tr("Layout elements"), guides);
    }
    addCategory(tr("Formulaire elements") + QStringLiteral(" (v2)"),
                componentButtons({"DataItemForm", "DataItemFormV2_LineEdit", "DataItemFormV2_InputRadio",
                                  "DataItemFormV2_InputCheckBox", "DataItemFormV2_InputSwitch",
                                  "DataItemFormV2_InputSelect", "DataItemFormV2_InputLargeText",
                                  "DataItemFormV2_InputUpload"}));
    addCategory(tr("Multimedia"),
                componentButtons({"DataItemSlideShow", "DataItemGallery", "DataItemAudio", "DataItemVideo"}),
                1);
    addCategory(tr("Search engine"), componentButtons({"DataItemSearchEdit", "DataItemSearchButton"}), 1);
    addCategory(tr("E-commerce"), componentButtons({"DataItemEcwid"}), 1);
    if (isProjectClassicMode()) {
        addCategory(tr("Deprecated elements"), componentButtons({"DataItemText"}), 2);
        if (ApplicationUtils::detectIsTamlo())
            addCategoryTitle(QStringLiteral("Developper Tamlo elements"));
    }

    // The search is recursive and so finds buttons nested in wrapper widgets too. It must follow
    // the last addCategory call: a button created later would have neither the size nor the
    // connections.
    for (DraggableButton *button : findChildren<DraggableButton *>()) {
        button->setFixedHeight(35);
        button->setIconSize(QSize(22, 22));
        connect(button, &DraggableButton::dataClicked, this,
                &PopupPanelExtComponents::addNewComponentThroughClick);
        // Connected after the slot that adds the component, and Qt calls slots in connection
        // order, so the popup hides once the component has been handed over.
        connect(button, &DraggableButton::dataClicked, this, &PopupPanelExtComponents::hide);
        connect(button, &DraggableButton::dragFinished, this, &PopupPanelExtComponents::hide);
    }
}

// An empty list leaves the cursor where it was, with no title and no gap. Otherwise extraRows
// skips rows before the title: from row 10 with 1 extra, the title is on row 12, the line on 13
// and the first buttons on 14.
void PopupPanelExtComponents::addCategory(const QString &title, const QList<DraggableButton *> &buttons,
                                          int extraRows)
{
    if (buttons.isEmpty())
        return;
    mRow += extraRows;
    addCategoryTitle(title);
    for (DraggableButton *button : buttons)
        addButton(button);
}

void PopupPanelExtComponents::addCategoryTitle(const QString &title)
{
    // Steps off the current row, which may be partly filled with the previous category's buttons,
    // so that the title does not share it.
    mRow += 1;
    mColumn = 0;
    auto *label = new QLabel(title, this);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    mGrid->addWidget(label, mRow, 0, 1, COLUMN_COUNT);
    mRow += 1;
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    mGrid->addWidget(line, mRow, 0, 1, COLUMN_COUNT);
    mRow += 1;
    mColumn = 0;
}

void PopupPanelExtComponents::addButton(DraggableButton *button)
{
    mGrid->addWidget(new WrapWidgetExtButton(this, button), mRow, mColumn);
    mColumn += 1;
    // A full row moves the cursor on at once, so the next button starts at column 0. After an
    // exactly full last row, the next title's own step leaves one grid row unused.
    if (mColumn == COLUMN_COUNT) {
        mRow += 1;
        mColumn = 0;
    }
}
