/*
 * Builds a column of tool buttons that emit requests and leaves the acting on them to its owner.
 * addButton() pairs a kind with its tooltip, picture and request signal and records the button in
 * mButtons. The state of the buttons follows the selection of the view given to
 * connectWidgetSelection(), and is recomputed whenever a button is added, the view is bound or its
 * selection changes.
 */
#include "ViewButtonBox.h"

#include "LogRecord.h"
#include "WidgetsResources.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QToolButton>
#include <QVBoxLayout>

ViewButtonBox::ViewButtonBox(QWidget *parent) : QWidget(parent), mLayout(new QVBoxLayout(this))
{
    ensureWidgetsResources();
    mLayout->setContentsMargins(0, 0, 0, 0);
    // This stretch stays last and keeps the buttons packed at the top.
    mLayout->addStretch();
}

QAbstractButton *ViewButtonBox::addButton(int standardButton)
{
    if (QAbstractButton *existing = mButtons.value(standardButton))
        return existing;
    QString toolTip;
    // Points to the signal that the click will emit directly, with no slot between.
    void (ViewButtonBox::*request)() = nullptr;
    switch (standardButton) {
    case Add:
        toolTip = QCoreApplication::translate("ViewButtonBox", "Add");
        request = &ViewButtonBox::requestAddElement;
        break;
    case Remove:
        toolTip = QCoreApplication::translate("ViewButtonBox", "Remove");
        request = &ViewButtonBox::requestRemoveSelection;
        break;
    case Edit:
        toolTip = QCoreApplication::translate("ViewButtonBox", "Edit");
        request = &ViewButtonBox::requestEditSelection;
        break;
    case Up:
        toolTip = QCoreApplication::translate("ViewButtonBox", "Move up");
        request = &ViewButtonBox::requestMoveUpSelection;
        break;
    case Down:
        toolTip = QCoreApplication::translate("ViewButtonBox", "Move down");
        request = &ViewButtonBox::requestMoveDownSelection;
        break;
    default:
        // Export ends here too: it has a picture but no request signal.
        LOG_RECORD(LogRecord::Invariant) << "ViewButtonBox has no standard button " << standardButton;
        return nullptr;
    }
    auto *button = new QToolButton(this);
    button->setIcon(QIcon(imageSource(standardButton)));
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    button->setFixedSize(28, 28);
    connect(button, &QToolButton::clicked, this, request);
    // Before the stretch that closes the column.
    mLayout->insertWidget(mLayout->count() - 1, button);
    mButtons.insert(standardButton, button);
    // A button added after the view was bound needs its state at once, not at the next selection
    // change.
    updateButtonsState();
    return button;
}

void ViewButtonBox::removeButton(int standardButton)
{
    // Deleting the button also takes it out of the layout; for a kind not present, take() gives
    // null and nothing happens.
    delete mButtons.take(standardButton);
}

void ViewButtonBox::connectWidgetSelection(QAbstractItemView *view)
{
    // Drops the previous view first, so that its selection no longer drives the buttons. Null just
    // unbinds and disables them.
    disconnect(mSelectionConnection);
    mView = view;
    // The connection is to the current selection model: setting another model on the view replaces
    // it, and the view must then be bound again.
    if (view && view->selectionModel())
        mSelectionConnection = connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                                       &ViewButtonBox::updateButtonsState);
    updateButtonsState();
}

void ViewButtonBox::connectDoubleClicForEdition(QAbstractItemView *view)
{
    // Each call adds a connection, so call it once per view.
    if (view)
        connect(view, &QAbstractItemView::doubleClicked, this, &ViewButtonBox::requestEditSelection);
}

QString ViewButtonBox::imageSource(int standardButton)
{
    switch (standardButton) {
    case Add:
        return QStringLiteral(":/platform_widgets/icons/add.svg");
    case Remove:
        return QStringLiteral(":/platform_widgets/icons/remove.svg");
    case Edit:
        return QStringLiteral(":/platform_widgets/icons/edit.svg");
    case Export:
        return QStringLiteral(":/platform_widgets/icons/export.svg");
    case Up:
        return QStringLiteral(":/platform_widgets/icons/up.svg");
    case Down:
        return QStringLiteral(":/platform_widgets/icons/down.svg");
    default:
        return QString();
    }
}

void ViewButtonBox::updateButtonsState()
{
    // mView turns null by itself when the view is destroyed, which counts as no selection.
    const bool hasSelection = mView && mView->selectionModel() && mView->selectionModel()->hasSelection();
    for (int kind : {int(Remove), int(Edit), int(Up), int(Down)})
        if (QAbstractButton *b = mButtons.value(kind))
            b->setEnabled(hasSelection);
}
