#pragma once

#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "Serializable.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"

#include <QList>

// What a video component plays: the code or address of an online video, or
// a set of project video files for the browser's own player. Switching the
// kind keeps the data of the other kind.
class DataVideoProperties : public Serializable
{
    S_OBJECT(DataVideoProperties)
public:
    // The stored "type_video"; other stored values play nothing and are kept.
    enum class VideoKind { Online = 0, Files = 1 };

    int typeVideo() const { return mTypeVideo; }
    void setTypeVideo(int type) { mTypeVideo = type; }
    void setKind(VideoKind kind) { mTypeVideo = static_cast<int>(kind); }
    bool isKind(VideoKind kind) const { return mTypeVideo == static_cast<int>(kind); }
    // The files of the file kind, in source order.
    QList<WebFileSource> &files() { return mFiles; }
    const QList<WebFileSource> &files() const { return mFiles; }
    // The code of the online kind.
    HtmlCode &htmlCode() { return mHtmlCode; }
    const HtmlCode &htmlCode() const { return mHtmlCode; }

    // Nothing to play in the language.
    bool isEmpty(const QString &lang) const;

    void sync() override;

private:
    int mTypeVideo = static_cast<int>(VideoKind::Online);
    QList<WebFileSource> mFiles;
    HtmlCode mHtmlCode;
};
