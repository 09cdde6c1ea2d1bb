#pragma once

#include <QString>

// What the video writer recognised in the code of an online video: the
// service and the address of its embedded player.
struct VideoEmbedCode
{
    enum class Service { None = 0, YouTube = 1, Vimeo = 2, Dailymotion = 3 };

    Service service = Service::None;
    // Scheme-relative ("//host/path"), percent-encoded; empty for None.
    QString address;
};

// The MIME type of a video file by the ending of its address; empty when
// the browser is not known to play it.
QString videoMimeType(const QString &address);
// Finds a YouTube, Vimeo or Dailymotion video in a pasted address or
// embed code. The video id must be a plain token (letters, digits, "_" and
// "-"), or nothing is recognised; a query after the id rides along.
VideoEmbedCode parseVideoEmbedCode(const QString &text);
// The HTML of an online video: the service's player, or the user's own
// code unchanged when no service is recognised in it.
QString videoEmbedHtml(const QString &code);
