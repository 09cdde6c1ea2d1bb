#include "WidgetFtpPublication.h"

#include "WebSynchronization/ProjectPublicationSettings.h"

#include <QVBoxLayout>

WidgetFtpPublication::WidgetFtpPublication(ProjectPublicationSettings *settings, QWidget *parent)
    : QWidget(parent), mSettings(settings)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addStretch();
}

bool WidgetFtpPublication::save(SettingsSheetValidationStatus *)
{
    return true;
}
