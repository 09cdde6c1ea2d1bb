/*
 * Stores a form's send settings and works out the sender, recipients and subject to use. The
 * project's defaults are looked up at each call and not copied into the form, so a later change to
 * them reaches forms whose fields are empty.
 */
#include "SendFormV2Props.h"

#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "SContext.h"

namespace {

QString valueOrDefault(const QString &value, const QString &fallback)
{
    // Emptiness alone selects the fallback: a field holding just spaces counts as filled in.
    return value.isEmpty() ? fallback : value;
}

} // namespace

QString SendFormV2Props::mailFrom(const Project &project) const
{
    return valueOrDefault(mFieldFrom, project.projectData().mailSettings().defaultFrom());
}

QString SendFormV2Props::mailTo(const Project &project) const
{
    return valueOrDefault(mFieldTo, project.projectData().mailSettings().defaultTo());
}

QString SendFormV2Props::mailObject(const Project &project) const
{
    return valueOrDefault(mFieldMailObject, project.projectData().mailSettings().defaultSubject());
}

void SendFormV2Props::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("field_from"), mFieldFrom);
    c.sync(QStringLiteral("field_to"), mFieldTo);
    c.sync(QStringLiteral("field_mail_object"), mFieldMailObject);
    // Stored as a plain integer, so the numbers of SendType must keep their meaning.
    c.sync(QStringLiteral("type_send"), mTypeSend);
    c.sync(QStringLiteral("custom_php"), mCustomPhp);
    c.sync(QStringLiteral("sync_instance"), mSyncInstance);
}
