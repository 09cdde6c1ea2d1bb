/*
 * Builds a settings page that edits two records of the working copy while the user clicks: the
 * sitemap switch and the .htaccess record. The checkbox handlers write straight to the working
 * copy, and those of the .htaccess then go through updateControls(), which sets the state of the
 * dependent widgets. A copy of the .htaccess record taken at construction is what validAndSave()
 * compares with to decide whether the file needs a new update uid.
 */
#include "HtaccessProjectSheet.h"

#include "ColorUtils.h"
#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "ComponentItems/HtmlCode/HtmlCodeWidget.h"
#include "Project/ProjectData.h"
#include "SettingsSheetCheckInfos.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

// mFormerHtaccess has to be a value copy taken before the widgets are connected. The handlers
// change the working copy's own record, so a reference to it would compare equal on OK and no
// change would be noticed.
HtaccessProjectSheet::HtaccessProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent), mFormerHtaccess(workingCopy->htaccess())
{
    auto *layout = new QVBoxLayout(this);
    auto *sitemapTitle = new QLabel(tr("Sitemap file"), this);
    sitemapTitle->setObjectName(QStringLiteral("label_title_sitemap"));
    layout->addWidget(sitemapTitle);
    auto *sitemapDescription = new QLabel(tr("Sitemap description"), this);
    sitemapDescription->setObjectName(QStringLiteral("label_description_sitemap"));
    sitemapDescription->setWordWrap(true);
    layout->addWidget(sitemapDescription);
    mSitemap = new QCheckBox(tr("Enable sitemap"), this);
    // The state is set before the signal is connected, so showing the stored value does not write
    // it back. The two other checkboxes keep the same order.
    mSitemap->setChecked(workingCopy->sitemapProperties().isEnabled());
    connect(mSitemap, &QCheckBox::toggled, this,
            [workingCopy](bool on) { workingCopy->sitemapProperties().setEnabled(on); });
    layout->addWidget(mSitemap);
    layout->addSpacing(20);

    HtaccessProjectProperty &htaccess = workingCopy->htaccess();
    mHtaccess = new QCheckBox(tr("Htaccess file"), this);
    mHtaccess->setObjectName(QStringLiteral("label_title_htaccess"));
    mHtaccess->setChecked(htaccess.content().isEnabled());
    connect(mHtaccess, &QCheckBox::toggled, this, [this, workingCopy](bool on) {
        workingCopy->htaccess().content().setEnabled(on);
        onChangeEnableHtAccess();
        emit settingsChanged();
    });
    layout->addWidget(mHtaccess);
    mBlockExplanation = new QLabel(tr("The code below will be automatically generated in htaccess"), this);
    mBlockExplanation->setWordWrap(true);
    layout->addWidget(mBlockExplanation);
    mBlockPreview = new QLabel(this);
    mBlockPreview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mBlockPreview->setMargin(5);
    mBlockPreview->setWordWrap(true);
    mBlockPreview->setAutoFillBackground(true);
    QPalette palette = mBlockPreview->palette();
    palette.setColor(QPalette::WindowText, ColorUtils::bootstrapColorText(0));
    palette.setColor(QPalette::Window, ColorUtils::bootstrapColorBackground(0));
    mBlockPreview->setPalette(palette);
    layout->addWidget(mBlockPreview);

    mCode = new HtmlCodeWidget(this);
    mCode->setLangDependantVisible(false);
    mCode->setSyntaxSelectorVisible(false);
    mCode->setHighlighterKind(HtmlCodeWidget::Highlighting::Htaccess);
    mCode->showDescription(HtmlCodeWidget::descriptionText(HtmlCodeWidget::CodeKind::Htaccess));
    mCode->setEditButtonText(HtmlCodeWidget::CodeKind::Htaccess);
    // The editor gets a pointer to the content inside the working copy, not a copy of it: the same
    // record whose enabled flag the checkbox above switches.
    mCode->setHtmlCode(&htaccess.content());
    connect(mCode, &HtmlCodeWidget::modified, this, &BaseSettingsSheet::settingsChanged);
    layout->addWidget(mCode, 1);

    mCleanUrls = new QCheckBox(tr("Activate clean Url for ECWID"), this);
    mCleanUrls->setChecked(htaccess.isEcwidCleanUrlActivated());
    connect(mCleanUrls, &QCheckBox::toggled, this, [this, workingCopy](bool on) {
        workingCopy->htaccess().setEcwidCleanUrlActivated(on);
        onChangeEcwidHtaccess();
    });
    layout->addWidget(mCleanUrls);
    layout->addStretch();
    updateControls();
}

void HtaccessProjectSheet::onChangeEnableHtAccess()
{
    updateControls();
}

void HtaccessProjectSheet::onChangeEcwidHtaccess()
{
    updateControls();
}

// Takes the file switch from its checkbox but clean Urls from the record, so a handler must store
// its value before calling this. Switching the file off greys the clean Urls box without clearing
// its stored value, which shows again when the file is switched back on.
void HtaccessProjectSheet::updateControls()
{
    const bool enabled = mHtaccess->isChecked();
    const bool cleanUrls = workingCopy()->htaccess().isEcwidCleanUrlActivated();
    mCode->setEnabled(enabled);
    mCleanUrls->setEnabled(enabled);
    mBlockExplanation->setVisible(enabled && cleanUrls);
    mBlockPreview->setVisible(enabled && cleanUrls);
    // The text depends on clean Urls alone: with the file off and clean Urls on, the label holds
    // the block but stays hidden.
    mBlockPreview->setText(cleanUrls ? DataItemEcwid::htaccessRewriteBlock() : QString());
}

bool HtaccessProjectSheet::validAndSave(SettingsSheetValidationStatus *)
{
    // Any change, switching the file off included: the next publication
    // writes the file again or removes it.
    if (!workingCopy()->htaccess().equals(mFormerHtaccess))
        setNewUpdateUuid(&workingCopy()->htaccessSyncInstance());
    return true;
}

// infos is filled on the true path only; on false it is left as it came.
bool HtaccessProjectSheet::checkInformationSettings(SettingsSheetCheckInfos *infos)
{
    if (!workingCopy()->htaccess().content().hasCode(QString()))
        return false;
    infos->setText(tr("HTaccess enabled !"));
    infos->setCustomColorSubtitle(2);
    return true;
}
