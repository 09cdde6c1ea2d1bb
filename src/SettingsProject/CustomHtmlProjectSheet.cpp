/*
 * Builds a column of three code boxes over the project-wide codes of the working copy. Each box
 * receives the address of the record's own code, not a copy, so the working copy must live at
 * least as long as the sheet.
 */
#include "CustomHtmlProjectSheet.h"

#include "ComponentItems/HtmlCode/HtmlCodeBox.h"
#include "Project/ProjectData.h"
#include "SettingsProject/HtmlCodeBoxColumn.h"

#include <QVBoxLayout>

CustomHtmlProjectSheet::CustomHtmlProjectSheet(const QString &title, ProjectData *workingCopy,
                                               QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    mHead = addHtmlCodeBox(layout, HtmlCodeWidget::CodeKind::ProjectHead, &workingCopy->htmlHead());
    mBodyEnd = addHtmlCodeBox(layout, HtmlCodeWidget::CodeKind::ProjectBodyEnd, &workingCopy->htmlBodyEnd());
    mPhpBeginning = addHtmlCodeBox(layout, HtmlCodeWidget::CodeKind::ProjectPhpBeginning,
                                   &workingCopy->phpPageBeginning());
    // The stretch takes the spare height below the last box.
    layout->addStretch();
}
