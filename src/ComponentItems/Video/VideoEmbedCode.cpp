/*
 * Turns what a user pasted for an online video into the HTML of a player. parseVideoEmbedCode()
 * finds the address in the text, picks the service by a word in that address, extracts the video's
 * id and rebuilds a fresh player address from the id and query. videoEmbedHtml() wraps that
 * address in an iframe, or gives the text back when the service is None. videoMimeType() stands
 * apart and serves video files.
 */
#include "VideoEmbedCode.h"

#include "HTMLUtils.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

const char *const YOUTUBE_EMBED_HOST = "www.youtube.com";
const char *const YOUTUBE_SHORT_HOST = "youtu.be";
const char *const VIMEO_PLAYER_HOST = "player.vimeo.com";
const char *const DAILYMOTION_HOST = "www.dailymotion.com";

bool isWebAddress(const QString &address)
{
    // A scheme-relative address ("//host/path") does not pass, so code that holds one is left as
    // the user wrote it.
    return address.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
}

bool isVideoId(const QString &id)
{
    // The "+" asks for at least one character, so an empty id is refused too.
    static const QRegularExpression token(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return token.match(id).hasMatch();
}

// The last path segment of the address split into its id and the query
// that follows it (fragment dropped).
void splitLastSegment(const QString &address, QString *id, QString *query)
{
    const int slash = address.lastIndexOf(QLatin1Char('/'));
    QString segment = slash < 0 ? QString() : address.mid(slash + 1);
    const int hash = segment.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        segment.truncate(hash);
    const int mark = segment.indexOf(QLatin1Char('?'));
    *id = mark < 0 ? segment : segment.left(mark);
    *query = mark < 0 ? QString() : segment.mid(mark + 1);
}

QString embedAddress(const char *host, const QString &path, const QString &query)
{
    // No scheme is set, which is why the text begins with "//" and the player loads over the
    // scheme of the page around it.
    QUrl url;
    url.setHost(QString::fromLatin1(host));
    url.setPath(path);
    if (!query.isEmpty())
        url.setQuery(query, QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

QString videoMimeType(const QString &address)
{
    static const QList<QPair<QString, QString>> types{{QStringLiteral("mp4"), QStringLiteral("video/mp4")},
                                                      {QStringLiteral("ogv"), QStringLiteral("video/ogg")},
                                                      {QStringLiteral("ogg"), QStringLiteral("video/ogg")},
                                                      {QStringLiteral("webm"), QStringLiteral("video/webm")},
                                                      {QStringLiteral("3gp"), QStringLiteral("video/3gpp")}};
    // Only the very end of the address is compared, in either case: "clip.MP4" gives "video/mp4",
    // while "clip.mp4?x=1" gives an empty string.
    for (const auto &type : types) {
        if (address.endsWith(type.first, Qt::CaseInsensitive))
            return type.second;
    }
    return QString();
}

VideoEmbedCode parseVideoEmbedCode(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Each match overwrites the address, so the last src="..." of the text wins; text without one
    // is taken as the address itself. Only double quotes are matched.
    static const QRegularExpression source(QStringLiteral("src=\"([^\"]*)\""));
    QString address = trimmed;
    QRegularExpressionMatchIterator matches = source.globalMatch(trimmed);
    while (matches.hasNext())
        address = matches.next().captured(1);

    // Every early return hands back this default: service None and an empty address.
    VideoEmbedCode result;
    if (!isWebAddress(address))
        return result;
    QString id;
    QString query;
    VideoEmbedCode::Service service = VideoEmbedCode::Service::None;
    // The service names are looked for anywhere in the address, and the first branch that matches
    // decides, YouTube before Vimeo before Dailymotion.
    if (address.contains(QLatin1String(YOUTUBE_SHORT_HOST), Qt::CaseInsensitive) ||
        address.contains(QLatin1String("youtube"), Qt::CaseInsensitive)) {
        service = VideoEmbedCode::Service::YouTube;
        id = QUrlQuery(QUrl(address, QUrl::TolerantMode))
                 .queryItemValue(QStringLiteral("v"), QUrl::PrettyDecoded);
        if (id.isEmpty())
            splitLastSegment(address, &id, &query);
    } else if (address.contains(QLatin1String("vimeo"), Qt::CaseInsensitive)) {
        service = VideoEmbedCode::Service::Vimeo;
        splitLastSegment(address, &id, &query);
    } else if (address.contains(QLatin1String("dailymotion"), Qt::CaseInsensitive)) {
        service = VideoEmbedCode::Service::Dailymotion;
        splitLastSegment(address, &id, &query);
        // A Dailymotion segment may carry a title after the id: "x7abc_my-title" is cut to
        // "x7abc", and the query goes with the title.
        const int underscore = id.indexOf(QLatin1Char('_'));
        if (underscore >= 0) {
            id.truncate(underscore);
            query.clear();
        }
    }
    // The service is stored only once the id has passed, so a known service with an unusable id
    // still counts as None.
    if (service == VideoEmbedCode::Service::None || !isVideoId(id))
        return result;
    result.service = service;
    switch (service) {
    case VideoEmbedCode::Service::YouTube:
        result.address = embedAddress(YOUTUBE_EMBED_HOST, QStringLiteral("/embed/") + id, query);
        break;
    case VideoEmbedCode::Service::Vimeo:
        result.address = embedAddress(VIMEO_PLAYER_HOST, QStringLiteral("/video/") + id, query);
        break;
    case VideoEmbedCode::Service::Dailymotion:
        result.address = embedAddress(DAILYMOTION_HOST, QStringLiteral("/embed/video/") + id, query);
        break;
    case VideoEmbedCode::Service::None:
        break;
    }
    return result;
}

QString videoEmbedHtml(const QString &code)
{
    const VideoEmbedCode embed = parseVideoEmbedCode(code);
    if (embed.service == VideoEmbedCode::Service::None)
        return code;
    // The address can hold "&" between query parameters, so it is encoded before it goes into the
    // attribute.
    return QStringLiteral("<iframe style=\"width:100%;height:100%;border:0px;\"  src=\"") +
           HTMLUtils::encodeToHtmlAttribute(embed.address) +
           QStringLiteral("\"  allowfullscreen></iframe>\n");
}
