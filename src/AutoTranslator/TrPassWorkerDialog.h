#pragma once

#include "ThreadWorkerDialog.h"

#include <QCoreApplication>
#include <QVariant>

#include <functional>

// The modal progress dialog of one translation pass: runs the pass on a
// worker thread over an info record that travels by value, under "infos",
// in the job map, and reads the record back when the pass has run.
//
//   CheckTrWorkerDialog job(parent);
//   job.setInfos(record);
//   if (job.exec()) record = job.infos();
template<class Info> class TrPassWorkerDialog : public ThreadWorkerDialog
{
public:
    using Pass = std::function<void(Info &)>;

    TrPassWorkerDialog(QWidget *parent, const Pass &pass)
        : ThreadWorkerDialog(parent, QCoreApplication::translate("TrPassWorkerDialog", "custom processing"),
                             ThreadWorkerDialog::ProgressBar)
        , mPass(pass)
    {}

    void setInfos(const Info &infos) { mInfos = infos; }
    const Info &infos() const { return mInfos; }

    // Non-zero when the pass ran to its end.
    int exec() override
    {
        QVariantMap map;
        map.insert(QStringLiteral("infos"), QVariant::fromValue(mInfos));
        const Pass pass = mPass;
        const SimpleJob job = [pass](QVariantMap &jobMap) {
            Info infos = jobMap.value(QStringLiteral("infos")).template value<Info>();
            pass(infos);
            jobMap.insert(QStringLiteral("infos"), QVariant::fromValue(infos));
        };
        const int result = ThreadWorkerDialog::exec(map, job);
        mInfos = map.value(QStringLiteral("infos")).template value<Info>();
        return result;
    }

private:
    Pass mPass;
    Info mInfos;
};
