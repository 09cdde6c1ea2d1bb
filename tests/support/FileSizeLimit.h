#pragma once

#include <QtGlobal>

#include <cerrno>

#include <signal.h>
#include <sys/resource.h>

// A full disk, without a disk to fill nor the rights to make one: while it
// lives, no file of the process can grow past the limit (RLIMIT_FSIZE); a
// write past it fails (EFBIG) as it would on a full disk (ENOSPC) instead of
// killing the process (SIGXFSZ ignored). The limit is the process's own:
// while it lives, every write of the process, on any thread and to any
// file (a whole publication or archive job held under it included), is
// bound by it.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        mFormerHandler = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &mFormer);
        rlimit limit = mFormer;
        limit.rlim_cur = bytes;
        mActive = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &mFormer);
        ::signal(SIGXFSZ, mFormerHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // Whether the limit holds.
    bool isActive() const { return mActive; }

private:
    rlimit mFormer;
    sighandler_t mFormerHandler;
    bool mActive = false;
};
