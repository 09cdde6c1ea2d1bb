/*
 * These tests check the audio and video components as data and as generated HTML. The HTML tests
 * place a component in a small project, set its content, create a generation and then compare the
 * item's HTML with exact fragments, so content has to be set before generateHtml runs. The embed
 * and MIME tests call parsing functions directly, without a project. The remaining tests cover
 * content state, creation by class name, resource collection and a trip through XML and back.
 */
#include "AppTestMain.h"
#include "ComponentItems/Audio/DataItemAudio.h"
#include "ComponentItems/Video/DataItemVideo.h"
#include "ComponentItems/Video/VideoEmbedCode.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "MediaSite.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"

#include <QDomDocument>

namespace {

// A project with the single screen "960" and media files imported under
// their names (empty content: only the names matter to the writers).
struct MediaFiles
{
    // The screen name has to match the one place() puts its rectangle on.
    MediaFiles() : site({"960"}) {}
    // Writes a temporary file whose content is its own name, then imports it and returns the
    // import's result, which callers store as the file's uuid. An empty string means the file
    // could not be opened or fully written.
    QString import(const QString &name)
    {
        const QString path = mSources.filePath(name);
        QFile file(path);
        // Content of its own: the import keeps one copy of equal files.
        if (!file.open(QIODevice::WriteOnly) || file.write(name.toUtf8()) != name.toUtf8().size())
            return QString();
        // Closing flushes the buffered bytes to disk. Without it the import could read an empty
        // file, as the QFile would close only on return.
        file.close();
        return site.importResource(path, RefResourceFileEntry::TYPE_FILE);
    }
    // Puts one component of the given type on screen "960", 300 wide and 100 high. The tests use
    // the returned pointer without deleting it.
    template<class Component> Component *place()
    {
        return placeComponent<Component>(site.project.get(), {{"960", QRect(0, 0, 300, 100)}});
    }

    ImageSite site;

private:
    // The folder is deleted with the fixture, so the source files exist for as long as the test
    // that imports them.
    QTemporaryDir mSources;
};

} // namespace

// The audio and video components: their data, the published players and
// the recognition of online-video addresses.
class TestMediaComponents : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order. A slot ending in _data fills the table for the
    // slot it is named after, which then runs once per row.
    void audioWithoutFile();
    void audioWithAFileIsAlwaysTypedMp3_data();
    void audioWithAFileIsAlwaysTypedMp3();
    void audioInTheEditorIsAnEmptyBox();
    void audioData();
    void embedAddresses_data();
    void embedAddresses();
    void embedHtml();
    void mimeTypes_data();
    void mimeTypes();
    void videoFiles();
    void onlineVideo();
    void videosInTheEditorAreEmptyWrappers_data();
    void videosInTheEditorAreEmptyWrappers();
    void earlierFormatCode_data();
    void earlierFormatCode();
    void videoContentState_data();
    void videoContentState();
    void videoData();
};

// An audio without a file counts as empty, yet publishing it still writes a player, just with no
// source inside.
void TestMediaComponents::audioWithoutFile()
{
    MediaFiles f;
    auto *audio = f.place<DataItemAudio>();
    QCOMPARE(audio->contentState(LangKey()), ContentState::Empty);
    ImageSite::Generation generation(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    audio->generateHtml(&generation.item());
    // The player's id ends with the item counter, read after generateHtml so that it has the value
    // the item was written with. A counter of 1 would give "trvo-audiounid1".
    const QString id = QStringLiteral("trvo-audiounid%1").arg(generation.components().itemCounter());
    // The fragment runs from the wrapper's opening tag to its closing tag, so a source line in
    // between would fail the test. The doubled space after "<div" is part of the expected text.
    QVERIFY2(generation.item().html().contains(
                 QStringLiteral("<div  class='%1'><audio id=\"%2\" style='height:100%' controls "
                                "class=\"trvo-audio\" >\n</audio>\n</div>")
                     .arg(generation.item().compId(), id)),
             qPrintable(generation.item().html()));
    // The player's module is requested even though there is nothing to play.
    QVERIFY(generation.components().modules().plyr);
    const QString own = generation.item().globalBlocks().block(0)->declarations();
    QVERIFY2(own.contains(QLatin1String("align-items:center;")) &&
                 own.contains(QLatin1String("display:flex;")),
             qPrintable(own));
}

void TestMediaComponents::audioWithAFileIsAlwaysTypedMp3_data()
{
    // The address is relative to the generated page, which is why it climbs one folder before
    // entering trvo_res.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::newRow("a plain name") << "song.ogg"
                                  << "../trvo_res/Files/song.ogg";
    // Each space becomes %20 and the comma %2C, while the dot of the extension stays as it is.
    QTest::newRow("spaces and commas are percent-encoded") << "my song, live.ogg"
                                                           << "../trvo_res/Files/my%20song%2C%20live.ogg";
}

// Both rows use .ogg names, so the audio/mp3 type cannot come from the extension.
void TestMediaComponents::audioWithAFileIsAlwaysTypedMp3()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    MediaFiles f;
    auto *audio = f.place<DataItemAudio>();
    // One file is enough to turn the content state from Empty to Normal.
    audio->fileSource().setUuidRes(f.import(name));
    QCOMPARE(audio->contentState(LangKey()), ContentState::Normal);
    ImageSite::Generation generation(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    audio->generateHtml(&generation.item());
    QVERIFY2(generation.item().html().contains(
                 QStringLiteral("<source src=\"%1\" type=\"audio/mp3\" />").arg(address)),
             qPrintable(generation.item().html()));
}

// Passes 4 as the generation type instead of GENERATION_LOCAL. The file is set, so the empty box
// comes from the generation type and not from missing content.
void TestMediaComponents::audioInTheEditorIsAnEmptyBox()
{
    MediaFiles f;
    auto *audio = f.place<DataItemAudio>();
    audio->fileSource().setUuidRes(f.import(QStringLiteral("song.mp3")));
    ImageSite::Generation generation(f.site.project.get(), 4, QStringLiteral("fr"));
    audio->generateHtml(&generation.item());
    QVERIFY2(generation.item().html().contains(
                 QStringLiteral("<div  class='%1'></div>").arg(generation.item().compId())),
             qPrintable(generation.item().html()));
    QVERIFY(!generation.item().html().contains(QLatin1String("<audio")));
    // The module flag is raised here as well, although no audio element is written.
    QVERIFY(generation.components().modules().plyr);
}

void TestMediaComponents::audioData()
{
    // The caller owns what newInstance returns, hence the unique_ptr. The cast gives null if the
    // name creates nothing or another type, and QVERIFY then ends the test before audio is used.
    std::unique_ptr<Serializable> created(Serializable::newInstance(QStringLiteral("DataItemAudio")));
    auto *audio = dynamic_cast<DataItemAudio *>(created.get());
    QVERIFY(audio);
    // The temporary unique_ptr lives until the end of the full expression, so the cast works on a
    // live object. Only its result is tested and no pointer is kept.
    QVERIFY(dynamic_cast<DataResponsiveAudio *>(
        std::unique_ptr<Serializable>(Serializable::newInstance(QStringLiteral("DataResponsiveAudio")))
            .get()));
    QCOMPARE(audio->minimumSize(), QSizeF(250, 50));
    // This uuid belongs to no imported file. The collector and the XML only have to carry it as it
    // was set.
    audio->fileSource().setUuidRes(QStringLiteral("song"));
    ResourceUsageCollector collector(nullptr);
    audio->collectResources(&collector);
    QCOMPARE(collector.usedUuids(), QStringList{QStringLiteral("song")});
    DataItemAudio copy;
    copy.fromString(audio->toString());
    QCOMPARE(copy.fileSource().uuidRes(), QStringLiteral("song"));
    const ComponentDescriptor descriptor = audio->descriptor();
    QCOMPARE(descriptor.name, QStringLiteral("Audio zone"));
    QCOMPARE(descriptor.sheets.first().icon, QStringLiteral(":/components/audio.png"));
}

void TestMediaComponents::embedAddresses_data()
{
    // The service column holds the enum's number. Code that is not recognised gives 0 and an empty
    // address.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("service");
    QTest::addColumn<QString>("address");
    // The "&t=3" after the id is dropped here, whereas the short link in the next row keeps its
    // "?t=5".
    QTest::newRow("watch address keeps only the video id")
        << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=3" << 1 << "//www.youtube.com/embed/dQw4w9WgXcQ";
    QTest::newRow("short link keeps its query")
        << "https://youtu.be/dQw4w9WgXcQ?t=5" << 1 << "//www.youtube.com/embed/dQw4w9WgXcQ?t=5";
    // Case is ignored for the scheme and the service name but kept in the id, so "abc_DEF-12"
    // comes out unchanged.
    QTest::newRow("scheme in capitals and service name in mixed case")
        << "HTTPS://www.YouTube.com/watch?v=abc_DEF-12" << 1 << "//www.youtube.com/embed/abc_DEF-12";
    QTest::newRow("vimeo address") << "https://vimeo.com/123" << 2 << "//player.vimeo.com/video/123";
    // The id ends at the underscore: "x7abc_some-title" becomes "x7abc".
    QTest::newRow("dailymotion id cut before its title")
        << "https://www.dailymotion.com/video/x7abc_some-title" << 3
        << "//www.dailymotion.com/embed/video/x7abc";
    // The address has to stop at the quote that closes src, otherwise the title and the later
    // attributes would end up in it.
    QTest::newRow("iframe with more quoted attributes after src")
        << "<iframe width=\"560\" src=\"https://www.youtube.com/embed/dQw4w9WgXcQ\" title=\"Player\" "
           "frameborder=\"0\" allowfullscreen></iframe>"
        << 1 << "//www.youtube.com/embed/dQw4w9WgXcQ";
    // The address is later placed inside a quoted src attribute, which a raw quote would end. Each
    // quote becomes %22 while the equals signs stay.
    QTest::newRow("quotes in the riding query are percent-encoded")
        << "https://youtu.be/dQw4w9WgXcQ?t=5\"onload=\"x" << 1
        << "//www.youtube.com/embed/dQw4w9WgXcQ?t=5%22onload=%22x";
    QTest::newRow("markup in the riding query is percent-encoded")
        << "https://youtu.be/dQw4w9WgXcQ?a=<b>" << 1 << "//www.youtube.com/embed/dQw4w9WgXcQ?a=%3Cb%3E";
    // The id is refused as a whole and not cut down to "12".
    QTest::newRow("an id with markup is not recognised") << "https://vimeo.com/12<script>" << 0 << "";
    QTest::newRow("other embed code")
        << "<iframe src=\"https://maps.example.org/embed?pb=1\"></iframe>" << 0 << "";
    QTest::newRow("address without scheme") << "www.youtube.com/watch?v=dQw4w9WgXcQ" << 0 << "";
}

void TestMediaComponents::embedAddresses()
{
    QFETCH(QString, code);
    QFETCH(int, service);
    QFETCH(QString, address);
    const VideoEmbedCode embed = parseVideoEmbedCode(code);
    QCOMPARE(int(embed.service), service);
    QCOMPARE(embed.address, address);
}

// A recognised address is trimmed and wrapped in a new iframe. Other code comes back unchanged,
// including its leading space and final newline.
void TestMediaComponents::embedHtml()
{
    QCOMPARE(videoEmbedHtml(QStringLiteral(" https://vimeo.com/123 ")),
             QStringLiteral("<iframe style=\"width:100%;height:100%;border:0px;\"  "
                            "src=\"//player.vimeo.com/video/123\"  allowfullscreen></iframe>\n"));
    const QString own = QStringLiteral(" <iframe src=\"https://maps.example.org/embed?pb=1\"></iframe>\n");
    QCOMPARE(videoEmbedHtml(own), own);
}

void TestMediaComponents::mimeTypes_data()
{
    // The type follows the extension, whatever its case and whatever folder precedes it. An empty
    // type marks a file that cannot be offered to the player, which videoFiles relies on for its
    // .mov file.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mime");
    QTest::newRow("mp4 in capitals") << "movie.MP4"
                                     << "video/mp4";
    QTest::newRow("ogv") << "a/clip.ogv"
                         << "video/ogg";
    QTest::newRow("ogg") << "clip.ogg"
                         << "video/ogg";
    QTest::newRow("webm") << "clip.webm"
                          << "video/webm";
    QTest::newRow("3gp") << "clip.3gp"
                         << "video/3gpp";
    QTest::newRow("mov is not played") << "movie.mov"
                                       << "";
    QTest::newRow("no address") << ""
                                << "";
}

void TestMediaComponents::mimeTypes()
{
    QFETCH(QString, address);
    QFETCH(QString, mime);
    QCOMPARE(videoMimeType(address), mime);
}

// Four files go in and two sources come out: the .mov has no playable type and the third uuid was
// never imported. Both are left out without disturbing the others.
void TestMediaComponents::videoFiles()
{
    MediaFiles f;
    auto *video = f.place<DataItemVideo>();
    // The kind has to be set here. A new video is treated as online, as onlineVideo shows by not
    // setting it.
    video->videoProperties().setKind(DataVideoProperties::VideoKind::Files);
    for (const QString &uid :
         {f.import(QStringLiteral("movie.MP4")), f.import(QStringLiteral("movie.mov")),
          QStringLiteral("0123456789abcdef0123456789abcdef"), f.import(QStringLiteral("my clip.webm"))}) {
        WebFileSource file;
        file.setUuidRes(uid);
        video->videoProperties().files().append(file);
    }
    ImageSite::Generation generation(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    video->generateHtml(&generation.item());
    // One string spans the whole element, so it checks the order of the sources and the absence of
    // the skipped files together. The type values are expected without quotes.
    QVERIFY2(generation.item().html().contains(QLatin1String(
                 "<video style=\"width:100%;height:100%\" controls=\"controls\">\n"
                 "<source src=\"../trvo_res/Files/movie.MP4\" type=video/mp4>\n"
                 "<source src=\"../trvo_res/Files/my%20clip.webm\" type=video/webm>\n</video>\n</div>")),
             qPrintable(generation.item().html()));
}

void TestMediaComponents::onlineVideo()
{
    MediaFiles f;
    auto *video = f.place<DataItemVideo>();
    video->videoProperties().htmlCode().setCode(QString(),
                                                QStringLiteral("https://youtu.be/dQw4w9WgXcQ?t=5"));
    ImageSite::Generation generation(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    video->generateHtml(&generation.item());
    // The leading "'>" is the end of the wrapper's opening tag, so the iframe has to be the first
    // thing inside the wrapper.
    QVERIFY2(generation.item().html().contains(QLatin1String(
                 "'><iframe style=\"width:100%;height:100%;border:0px;\"  "
                 "src=\"//www.youtube.com/embed/dQw4w9WgXcQ?t=5\"  allowfullscreen></iframe>\n</div>")),
             qPrintable(generation.item().html()));
}

void TestMediaComponents::videosInTheEditorAreEmptyWrappers_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("online video") << int(DataVideoProperties::VideoKind::Online);
    QTest::newRow("video files") << int(DataVideoProperties::VideoKind::Files);
}

// Each row fills in both an online address and a file. Whichever kind is active therefore has
// something to show, and an empty wrapper proves that the generation type suppressed it.
void TestMediaComponents::videosInTheEditorAreEmptyWrappers()
{
    QFETCH(int, kind);
    MediaFiles f;
    auto *video = f.place<DataItemVideo>();
    video->videoProperties().setTypeVideo(kind);
    video->videoProperties().htmlCode().setCode(QString(), QStringLiteral("https://vimeo.com/123"));
    WebFileSource file;
    file.setUuidRes(f.import(QStringLiteral("movie.mp4")));
    video->videoProperties().files().append(file);
    ImageSite::Generation generation(f.site.project.get(), 4, QStringLiteral("fr"));
    video->generateHtml(&generation.item());
    QVERIFY2(generation.item().html().contains(QLatin1String("'></div>")),
             qPrintable(generation.item().html()));
    QVERIFY(!generation.item().html().contains(QLatin1String("<iframe")));
    QVERIFY(!generation.item().html().contains(QLatin1String("<video")));
}

void TestMediaComponents::earlierFormatCode_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    // The older form has a code element directly under the component. The current one nests it in
    // data_video, next to the kind.
    const QString legacy = QStringLiteral("<code><code_html>https://vimeo.com/1</code_html></code>");
    const QString current =
        QStringLiteral("<data_video><type_video>1</type_video><html_code>"
                       "<code_html>https://vimeo.com/2</code_html></html_code></data_video>");
    QTest::newRow("an old code key reads as an online video") << legacy << 0 << "https://vimeo.com/1";
    // With both present, the kind has to be 1 and the address the one ending in /2, so the old
    // element must not overwrite the newer data.
    QTest::newRow("the video data wins over the old code") << legacy + current << 1 << "https://vimeo.com/2";
}

void TestMediaComponents::earlierFormatCode()
{
    QFETCH(QString, members);
    QFETCH(int, kind);
    QFETCH(QString, code);
    // A video as written, its own "data_video" replaced by the members.
    QDomDocument document;
    // Starting from the XML of a default video keeps everything except data_video exactly as the
    // component writes it.
    QVERIFY(document.setContent(DataItemVideo().toString()));
    QDomElement root = document.documentElement();
    root.removeChild(root.firstChildElement(QStringLiteral("data_video")));
    QDomDocument extra;
    // An XML document allows a single root, and members may hold two elements, so they are parsed
    // inside a temporary one.
    QVERIFY(extra.setContent(QStringLiteral("<m>") + members + QStringLiteral("</m>")));
    // importNode makes a deep copy that belongs to the target document. The original stays in
    // place, so nextSiblingElement can go on from it.
    for (QDomElement e = extra.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        root.appendChild(document.importNode(e, true));
    const QString xml = document.toString();
    DataItemVideo video;
    // Presetting 1 makes the first row meaningful: its expected 0 has to come from reading the old
    // code, not from a value left alone.
    video.videoProperties().setTypeVideo(1);
    QVERIFY(video.fromString(xml));
    QCOMPARE(video.videoProperties().typeVideo(), kind);
    QCOMPARE(video.videoProperties().htmlCode().code(QString()), code);
    // Saving again drops the old element. The search text ends in ">", so it does not match
    // code_html.
    QVERIFY(!video.toString().contains(QLatin1String("<code>")));
}

void TestMediaComponents::videoContentState_data()
{
    // Only the active kind's content counts. The first row has a file but no online code, and
    // "files without file" has code but no file; both are empty.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("state");
    QTest::newRow("online without code is empty") << 0 << true << "" << 1 << int(ContentState::Empty);
    QTest::newRow("online with disabled code is empty") << 0 << false << "x" << 0 << int(ContentState::Empty);
    QTest::newRow("online with code") << 0 << true << "x" << 0 << int(ContentState::Normal);
    QTest::newRow("files without file is empty") << 1 << true << "x" << 0 << int(ContentState::Empty);
    QTest::newRow("files with a file") << 1 << true << "" << 1 << int(ContentState::Normal);
    // A kind that is neither 0 nor 1 is empty even with both code and a file present.
    QTest::newRow("unknown kind is empty") << 5 << true << "x" << 1 << int(ContentState::Empty);
}

void TestMediaComponents::videoContentState()
{
    QFETCH(int, kind);
    QFETCH(bool, enabled);
    QFETCH(QString, code);
    QFETCH(int, files);
    QFETCH(int, state);
    DataItemVideo video;
    video.videoProperties().setTypeVideo(kind);
    video.videoProperties().htmlCode().setEnabled(enabled);
    video.videoProperties().htmlCode().setCode(QString(), code);
    // The sources appended here have no uuid set. The state depends on the list having an entry,
    // not on the file being found.
    for (int i = 0; i < files; ++i)
        video.videoProperties().files().append(WebFileSource());
    QCOMPARE(int(video.contentState(LangKey())), state);
}

void TestMediaComponents::videoData()
{
    std::unique_ptr<Serializable> created(Serializable::newInstance(QStringLiteral("DataItemVideo")));
    auto *video = dynamic_cast<DataItemVideo *>(created.get());
    QVERIFY(video);
    QVERIFY(dynamic_cast<DataResponsiveVideo *>(
        std::unique_ptr<Serializable>(Serializable::newInstance(QStringLiteral("DataResponsiveVideo")))
            .get()));
    QCOMPARE(video->minimumSize(), QSizeF(100, 100));
    // The list holds plain C strings, so each one is converted to a QString for its turn of the
    // loop.
    for (const QString uid : {"a", "b"}) {
        WebFileSource file;
        file.setUuidRes(uid);
        video->videoProperties().files().append(file);
    }
    ResourceUsageCollector collector(nullptr);
    video->collectResources(&collector);
    // The comparison includes the order, so the uuids have to come out in the order the files were
    // added.
    QCOMPARE(collector.usedUuids(), (QStringList{"a", "b"}));
    DataItemVideo copy;
    copy.fromString(video->toString());
    QCOMPARE(copy.videoProperties().files().size(), 2);
    // Checking the second entry shows that the order of the files survives the trip through XML,
    // not just their number.
    QCOMPARE(copy.videoProperties().files().at(1).uuidRes(), QStringLiteral("b"));
    const ComponentDescriptor descriptor = video->descriptor();
    QCOMPARE(descriptor.name, QStringLiteral("Video zone"));
    QCOMPARE(descriptor.sheets.first().icon, QStringLiteral(":/components/video.png"));
}

// The test class is declared in a .cpp file, so the moc output has to be included after it for its
// meta-object code to be compiled.
APP_TEST_MAIN(TestMediaComponents)
#include "tst_mediacomponents.moc"
