#pragma once

#include "Button.h"
#include "CheckBox.h"
#include "Controls/Link/LinkWidget/BaseLinkWidget.h"
#include "Controls/Link/TypePage/LabelEntityRef.h"
#include "LinkModel/EntityRefPage.h"

#include <QComboBox>
#include <QPointer>

// The editor of a page link: the page, chosen in the page tree
// (PageSelectorDialog), whether it opens in a new window, and optionally an
// anchor of that page or its top. The window and anchor controls show once
// a page is chosen; another page starts with no anchor.
class PageWidget : public BaseLinkWidget
{
    Q_OBJECT
public:
    explicit PageWidget(QWidget *parent = nullptr);

    void loadLink(EntityLink *link) override;
    void saveLink(EntityLink *link) override;
    void reset() override;

    Button *pageButton() const { return mPageButton; }
    LabelEntityRef *pageLabel() const { return mPageLabel; }
    CheckBox *newWindowBox() const { return mNewWindow; }
    QComboBox *anchorCombo() const { return mAnchors; }
    QWidget *optionsPanel() const { return mPanel; }

public slots:
    void onSelectPage();

private:
    void refresh();
    // "---", the top of the page, then the anchors of the chosen page; the
    // first entry current.
    void fillAnchors();

    // The page being chosen.
    EntityRefPage mRef;
    QPointer<LabelEntityRef> mPageLabel;
    QPointer<Button> mPageButton;
    QPointer<QWidget> mPanel;
    QPointer<CheckBox> mNewWindow;
    QPointer<QComboBox> mAnchors;
};
