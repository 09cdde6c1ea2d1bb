#pragma once

#include "Controls/Link/LinkWidget/BaseLinkWidget.h"

class QComboBox;

// The editor of a change-language link: the site language the link leads
// to. On a site that is not multilingual the list is empty.
class SwitchLangWidget : public BaseLinkWidget
{
    Q_OBJECT
public:
    explicit SwitchLangWidget(QWidget *parent = nullptr);

    void focusEditor() override;
    void loadLink(EntityLink *link) override;
    void saveLink(EntityLink *link) override;

    QComboBox *languageCombo() const { return mLanguages; }

private:
    // The open project's languages, after a first empty choice.
    void fillLanguages();

    QComboBox *mLanguages;
};
