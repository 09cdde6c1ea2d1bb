#pragma once

#include "FontAwesome/Search/FontAwesomeThreadResultItem.h"
#include "FontAwesome/Search/GenericAutoSuggestBridge.h"
#include "FontAwesome/Search/NamedItemList.h"

#include <QList>
#include <QPointer>

class FontAwesomePanelResultWidget;

// The icon search of the icon selection dialog: searches its items as the
// user types and lists the icons found in the result list, which it clears
// at each search's start and keeps from repainting until the search ends.
// The result list is not owned.
class FontAwesomeResultBrige : public GenericAutoSuggestBridge
{
    Q_OBJECT
public:
    FontAwesomeResultBrige(QLineEdit *lineEdit, FontAwesomePanelResultWidget *results);

    // The items the following searches look through.
    void setItems(const QList<NamedItemList> &items) { mItems = items; }
    QList<NamedItemList> items() const { return mItems; }

signals:
    // After each search that ran to its end.
    void searchFinished();

public:
    using GenericAutoSuggestBridge::onSuggestionFound;

public slots:
    void onSearchStarted() override;
    void onSearchFinished() override;
    // One item at the end of the list: the name as text and under
    // FontAwesomePanelResultWidget::NameRole, the styles under StylesRole,
    // the label, name and first style as tool tip, the preview in the
    // list's text colour.
    void onSuggestionFound(const FontAwesomeThreadResultItem &item);

protected:
    void prepareThread(GenericAutoSuggestThread *thread) override;
    GenericAutoSuggestThread *createThread() override;

private:
    QPointer<FontAwesomePanelResultWidget> mResults;
    QList<NamedItemList> mItems;
};
