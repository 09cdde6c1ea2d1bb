#pragma once

#include "Inspector/SheetWidget.h"

#include <QByteArray>
#include <QList>

class DataItemForm;
class DataItemFormV2Input;
class DraggableFormV2ButtonInput;
class Label;
class SendFormV2PropsWidget;

// The main tab of a second-generation form: its name on the page, a button
// per input kind that adds an input bound to this form, and the form's send
// settings, each edit of which is one undoable change.
class SheetFormMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetFormMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    // The form's 1-based place among the forms of the current page (its
    // own, then its templates'); -1 when no form of the page has the
    // identifier or there is no current page.
    int formNumber(const QString &identifier) const;

    Label *titleLabel() const { return mTitle; }
    QList<DraggableFormV2ButtonInput *> inputButtons() const { return mButtons; }
    SendFormV2PropsWidget *sendPropsWidget() const { return mSendProps; }

public slots:
    void onButtonInputClick(const QByteArray &data);

private:
    // Gives a form that has none yet its identifier, as a save would, so
    // that the inputs added from here are bound to it at once.
    void ensureIdentifier(DataItemForm *form);
    void clearInputRows();
    // A row with the button for the prototype (taken), bound to the form.
    void addInputButton(QVBoxLayout *rows, DataItemForm *form, DataItemFormV2Input *prototype);

    Label *mTitle;
    QVBoxLayout *mRows;
    QList<DraggableFormV2ButtonInput *> mButtons;
    SendFormV2PropsWidget *mSendProps;
};
