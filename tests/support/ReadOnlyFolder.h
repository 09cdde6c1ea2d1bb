#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// A folder the user may read but not write, while this lives: no file can be
// made, replaced or removed in it. Its permissions say so; for the
// super-user, whom permissions do not bind, the calling thread also sets
// aside the capability that overrides them (CAP_DAC_OVERRIDE), and takes it
// back at the end. So the writes of the thread that made it are refused, as
// those of a user without rights on the folder.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path) : mPath(path), mFormerPermissions(QFile::permissions(path))
    {
        mCapabilitiesRead = ::syscall(SYS_capget, &mHeader, mFormerCapabilities) == 0;
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (!mCapabilitiesRead || !QFile::setPermissions(path, readOnly))
            return;
        __user_cap_data_struct without[2] = {mFormerCapabilities[0], mFormerCapabilities[1]};
        without[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        __user_cap_header_struct header = mHeader;
        ::syscall(SYS_capset, &header, without);
    }
    ~ReadOnlyFolder()
    {
        if (mCapabilitiesRead) {
            __user_cap_header_struct header = mHeader;
            ::syscall(SYS_capset, &header, mFormerCapabilities);
        }
        QFile::setPermissions(mPath, mFormerPermissions);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // The folder was renamed: its permissions are given back at its new path.
    void moved(const QString &newPath) { mPath = newPath; }

    // Whether the folder refuses a new file now.
    bool isActive() const
    {
        QFile probe(mPath + QStringLiteral("/.write-probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    QString mPath;
    QFileDevice::Permissions mFormerPermissions;
    // The calling thread's (pid 0).
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct mFormerCapabilities[2] = {};
    bool mCapabilitiesRead = false;
};
