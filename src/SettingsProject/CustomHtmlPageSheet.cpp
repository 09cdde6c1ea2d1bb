/*
 * Stacks three code boxes, each given the address of one code in the page's record, and reports
 * whether the record holds code. The boxes' edits and the notice share that record, so it must
 * outlive the sheet. A change in one of the boxes is passed on through the inherited
 * settingsChanged signal.
 */
#include "CustomHtmlPageSheet.h"

#include "ComponentItems/HtmlCode/HtmlCodeBox.h"
#include "DatasMultiPart/BasePagePropertiesDatas.h"
#include "Project/Languages/LanguageManager.h"
#include "SettingsProject/HtmlCodeBoxColumn.h"
#include "SettingsSheetCheckInfos.h"

#include <QVBoxLayout>

CustomHtmlPageSheet::CustomHtmlPageSheet(const QString &title, BasePagePropertiesDatas *codes,
                                         QWidget *parent)
    : BaseSettingsSheet(title, parent), mCodes(codes)
{
    setObjectName(QStringLiteral("CustomHtmlPageSheet"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    mHead = addHtmlCodeBox(layout, HtmlCodeWidget::CodeKind::PageHead, &codes->htmlHead());
    mHead->setObjectName(QStringLiteral("widget_head_html"));
    mBodyEnd = addHtmlCodeBox(layout, HtmlCodeWidget::CodeKind::PageBodyEnd, &codes->htmlBodyEnd());
    mBodyEnd->setObjectName(QStringLiteral("widget_meta_html"));
    mPhpBeginning =
        addHtmlCodeBox(layout, HtmlCodeWidget::CodeKind::PagePhpBeginning, &codes->phpPageBeginning());
    mPhpBeginning->setObjectName(QStringLiteral("widget_page_beginning_php"));
    layout->addStretch();
    // The boxes have to exist before this loop, since it connects the pointers themselves.
    for (HtmlCodeBox *box : {mHead, mBodyEnd, mPhpBeginning})
        connect(box, &HtmlCodeBox::modified, this, &BaseSettingsSheet::settingsChanged);
}

bool CustomHtmlPageSheet::checkInformationSettings(SettingsSheetCheckInfos *infos)
{
    // Only the current language counts: with code stored for French alone, the notice is absent
    // while English is current. One code out of the three is enough to raise it.
    const QString lang = LanguageManager::instance()->currentLang();
    if (!mCodes->htmlBodyEnd().hasCode(lang) && !mCodes->htmlHead().hasCode(lang) &&
        !mCodes->phpPageBeginning().hasCode(lang))
        return false;
    infos->setText(tr("Presence of custom code"));
    infos->setCustomColorSubtitle(2);
    return true;
}
