/*
 * Lets the user pick a publication type and shows the page of settings that goes with it. The
 * constructor builds the three pages on the working copy's publication settings, selects the
 * stored type and then shows its page. A choice in the combo box switches the page without storing
 * the type. On OK the type is written, and the FTP page saves its options if FTP is chosen.
 */
#include "PublicationSettingsProjectSheet.h"

#include "Controls/StackedWidget/StackedWidget.h"
#include "CoreAppUrlUtils.h"
#include "Project/ProjectData.h"
#include "SettingsProject/WidgetFtpPublication.h"
#include "SettingsProject/WidgetLocalPublication.h"
#include "SettingsProject/WidgetUndefinedPublication.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PublicationSettingsProjectSheet::PublicationSettingsProjectSheet(const QString &title,
                                                                 ProjectData *workingCopy, QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent)
{
    setObjectName(QStringLiteral("PublicationSettingsProjectSheet"));
    ProjectPublicationSettings &settings = workingCopy->publicationSettings();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(new QLabel(tr("Publication Type"), this));
    auto *description = new QLabel(tr("Publication description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    // The two-argument arg() fills both places in one pass, so a percent sign followed by a digit
    // in the translated text or in the URL is not taken for a place marker.
    auto *advice = new QLabel(
        QStringLiteral("<a href='%2'>%1</a>")
            .arg(tr("Link advice about hosting").toHtmlEscaped(),
                 CoreAppUrlUtils::urlDocumentation(QStringLiteral("doc_rst/host_advice/")).toHtmlEscaped()),
        this);
    advice->setObjectName(QStringLiteral("label_hosting_advice"));
    advice->setTextFormat(Qt::RichText);
    advice->setOpenExternalLinks(true);
    advice->setTextInteractionFlags(Qt::TextBrowserInteraction);
    advice->setMargin(description->margin() + 5);
    // Without a documentation site the advice leads nowhere.
    advice->setVisible(!CoreAppUrlUtils::urlDocumentation().isEmpty());
    layout->addWidget(advice);

    auto *row = new QHBoxLayout();
    mType = new QComboBox(this);
    mType->setObjectName(QStringLiteral("combo_type_publication"));
    mType->setPalette(QApplication::palette());
    // Each item carries its type number, which differs from its index: local is type 2 at index 1,
    // FTP is type 1 at index 2. Code that needs the type must read the item's data.
    mType->addItem(tr("How do you want publish your website"), 0);
    mType->addItem(tr("Local publication"), 2);
    mType->addItem(tr("FTP publication"), 1);
    row->addWidget(mType);
    row->addStretch();
    layout->addLayout(row);

    auto *area = new QWidget(this);
    area->setMinimumHeight(100);
    auto *areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    mPages = new StackedWidget(area);
    areaLayout->addWidget(mPages);
    layout->addWidget(area);
    layout->addStretch();

    mUndefinedPage = new WidgetUndefinedPublication(mPages);
    mPages->addWidget(mUndefinedPage);
    mLocalPage = new WidgetLocalPublication(&settings.localSettings(), mPages);
    mPages->addWidget(mLocalPage);
    mFtpPage = new WidgetFtpPublication(&settings, mPages);
    mPages->addWidget(mFtpPage);

    // Looks the stored type up by data, so type 1 gives index 2. An unknown type gives -1 and
    // falls back to the first item, whose type 0 is then what OK stores.
    const int current = mType->findData(settings.typePublication());
    mType->setCurrentIndex(current < 0 ? 0 : current);
    // Called directly because activated() is emitted for a user's choice, not for
    // setCurrentIndex(); without it the stored type's page would not be shown.
    onChangeTypePublication();
    connect(mType, QOverload<int>::of(&QComboBox::activated), this,
            &PublicationSettingsProjectSheet::onChangeTypePublication);
}

void PublicationSettingsProjectSheet::onChangeTypePublication()
{
    switch (mType->currentData().toInt()) {
    case 0:
        mPages->setCurrentWidget(mUndefinedPage);
        break;
    case 1:
        mPages->setCurrentWidget(mFtpPage);
        break;
    case 2:
        mPages->setCurrentWidget(mLocalPage);
        break;
    default:
        break;
    }
}

bool PublicationSettingsProjectSheet::validAndSave(SettingsSheetValidationStatus *)
{
    const int type = mType->currentData().toInt();
    workingCopy()->publicationSettings().setTypePublication(type);
    // With another type chosen, the options held back by the FTP page are not written.
    if (type == 1)
        mFtpPage->save();
    return true;
}
