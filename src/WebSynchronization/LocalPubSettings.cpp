/*
 * Derives both paths from the stored folder at each call, so a changed folder takes effect at
 * once.
 */
#include "LocalPubSettings.h"

#include "SContext.h"

#include <QDir>

QString LocalPubSettings::folder() const
{
    // cleanPath() drops a trailing slash: "/srv/site/" and "/srv/site" both give "/srv/site/".
    const QString clean = QDir::cleanPath(mLocalFolder);
    return clean.isEmpty() ? QString() : clean + QLatin1Char('/');
}

QString LocalPubSettings::generationFolder() const
{
    const QString base = folder();
    return base.isEmpty() ? QString() : base + QStringLiteral("trvo_local/");
}

void LocalPubSettings::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("local_folder"), mLocalFolder);
}
