#pragma once

#include "CheckBox.h"
#include "Controls/Link/LinkWidget/BaseLinkWidget.h"
#include "LineEdit.h"

#include <QLabel>
#include <QPointer>

// The editor of a URL link: the address, stored as typed, and whether it
// opens in a new window. The status label tells whether the address is one
// the site's pages may link to: a web, mail or phone address with its scheme.
class WWW_Widget : public BaseLinkWidget
{
    Q_OBJECT
public:
    explicit WWW_Widget(QWidget *parent = nullptr);

    void focusEditor() override;
    void loadLink(EntityLink *link) override;
    void saveLink(EntityLink *link) override;
    void reset() override;

    QLabel *statusLabel() const { return mStatus; }
    LineEdit *urlEdit() const { return mUrl; }
    CheckBox *newWindowBox() const { return mNewWindow; }

public slots:
    void validEntryFormat();

private:
    QPointer<QLabel> mStatus;
    QPointer<LineEdit> mUrl;
    QPointer<CheckBox> mNewWindow;
};
