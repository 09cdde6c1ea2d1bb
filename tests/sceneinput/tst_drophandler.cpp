/*
 * Feeds mime data to the editor scene's drop handler and checks the components that come back.
 * Files, pasted pixels, web addresses, plain text and the editor's own payload go through one
 * helper, which runs the handler and parses its bytes into a container. Imported pictures are then
 * read back from the project's resource folder by their uid. Downloads are answered by a small
 * local server that logs the requested paths, so a test can also tell what was not fetched. The
 * project and the server are shared by the tests, and the log has to be cleared before a drop
 * whose requests are compared.
 */
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "DragDropTestSupport.h"
#include "EditorPixel/DragDropEditorSceneHandler.h"
#include "EditorTestMain.h"
#include "LogCapture.h"
#include "NextModalDialog.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectProxyGlobal.h"
#include "QtCurlInitializer.h"
#include "Registry/EditorHooks.h"
#include "ThreadWorkerDialog.h"

#include <QMimeData>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace {

// An HTTP/1.0 server on 127.0.0.1 with fixed answers by path; "/silent"
// never answers, other unknown paths get 404.
class PictureServer : public QObject
{
public:
    // Answer bodies by path. A path includes its query string, since it is taken whole from the
    // request line.
    QMap<QString, QByteArray> routes;
    // The paths asked for, in order of arrival, including those that get a 404 or no answer.
    QStringList requests;

    PictureServer()
    {
        // Port 0 lets the system choose a free port, so the address is known only at run time and
        // has to be built with url().
        mServer.listen(QHostAddress::LocalHost, 0);
        connect(&mServer, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied.
            while (QTcpSocket *socket = mServer.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(mServer.serverPort()).arg(path);
    }

private:
    void onReadyRead(QTcpSocket *socket)
    {
        // A request may arrive in pieces. The bytes so far are kept as a property of the socket,
        // so that connections do not mix, and nothing is answered before the blank line that ends
        // the headers.
        const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        // The second word of the request line: "GET /pic.png HTTP/1.0" gives "/pic.png".
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        requests << path;
        // The request is logged, but the connection stays open without an answer, so the client
        // has to give up by itself.
        if (path == QLatin1String("/silent"))
            return;
        const bool known = routes.contains(path);
        const QByteArray body = known ? routes.value(path) : QByteArray("not here");
        socket->write((known ? "HTTP/1.0 200 OK\r\n" : "HTTP/1.0 404 Not Found\r\n") +
                      QByteArray("Content-Length: ") + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // Qt sends the bytes still waiting to be written before it closes the connection.
        socket->disconnectFromHost();
    }

    QTcpServer mServer;
};

} // namespace

class TestDropHandler : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the project goes before its temporary folder, and
    // this initializer goes last.
    QtCurlInitializer mCurl;
    QTemporaryDir mDir;
    std::unique_ptr<Project> mProject;
    PictureServer mServer;

    // The container the handler made of the mime data; empty when it gave nothing.
    std::unique_ptr<DragContainerObject> drop(const QMimeData &mime, DragDropEditorSceneHandler &handler)
    {
        // There are two ways to get null: the handler refuses the mime data, or its output does
        // not parse as a container.
        QByteArray out;
        if (!handler.computedropDatas(&mime, out))
            return nullptr;
        auto container = std::make_unique<DragContainerObject>();
        if (!container->fromString(QString::fromUtf8(out)))
            return nullptr;
        return container;
    }

    QString resourceUidOf(DragContainerObject &container, int index)
    {
        // The index must be in range, so callers compare the count first. Another kind of
        // component gives a readable marker, which makes a failed comparison explain itself.
        auto *image = dynamic_cast<DataItemImage *>(container.objects().at(index));
        return image ? image->image().uuidRes() : QStringLiteral("not an image");
    }

    QString textOf(DragContainerObject &container)
    {
        // Reads the first component only, and its single block in the current language.
        auto *text = dynamic_cast<DataItemSmartText *>(container.first());
        if (!text || text->textContainer().blockCount() != 1)
            return QStringLiteral("not a one-block text");
        return text->textContainer().block(0).datas().toPlainText(LanguageManager::instance()->currentLang());
    }

    QString localPicture(const QString &name, const QByteArray &bytes)
    {
        // The file lies beside the project folder and not in it, so a stored resource can only
        // come from the import.
        const QString path = mDir.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    QByteArray storedResource(const QString &uid)
    {
        // A resource file is named by its bare uid, with no extension.
        return fileContent(mProject->subFolderPath(Project::FOLDER_RESOURCES) + uid);
    }

private slots:
    void initTestCase()
    {
        registerDragDropTestComponents();
        QDir().mkpath(mDir.filePath(QStringLiteral("project")));
        mProject = loadProject(mDir.filePath(QStringLiteral("project/")));
        QVERIFY(mProject);
        QDir().mkpath(mProject->subFolderPath(Project::FOLDER_RESOURCES));
        // The global gets a plain pointer while this class keeps ownership, which is why
        // cleanupTestCase() clears it before the project is destroyed.
        ProjectProxyGlobal::instance()->setCurrentProject(mProject.get());
        mServer.routes.insert(QStringLiteral("/pic.png"), pngBytes(16));
        mServer.routes.insert(QStringLiteral("/page.html"), "<html><body>no picture</body></html>");
        // A complete PNG followed by as many zero bytes as the limit allows, so the body is over
        // the limit by exactly the size of the PNG. It starts like a good picture, which leaves
        // the size as the reason to refuse it.
        QByteArray big = pngBytes(16);
        big.append(QByteArray(int(DragDropEditorSceneHandler::DOWNLOAD_LIMIT), '\0'));
        mServer.routes.insert(QStringLiteral("/big.png"), big);
    }

    void cleanupTestCase() { ProjectProxyGlobal::instance()->setCurrentProject(nullptr); }

    void localFilesAreImportedAsImages()
    {
        DragDropEditorSceneHandler handler;
        QMimeData mime;
        // The web address stands between the two files, so the second image must come from the
        // third entry.
        mime.setUrls({QUrl::fromLocalFile(localPicture(QStringLiteral("one.png"), pngBytes(5))),
                      QUrl(mServer.url(QStringLiteral("/pic.png"))),
                      QUrl::fromLocalFile(localPicture(QStringLiteral("two.png"), pngBytes(6)))});
        mServer.requests.clear();
        auto container = drop(mime, handler);
        QVERIFY(container);
        QCOMPARE(container->count(), 2);
        // The stored bytes equal the source file's, so the import keeps the file as it is and does
        // not encode it again.
        QCOMPARE(storedResource(resourceUidOf(*container, 0)), pngBytes(5));
        QCOMPARE(storedResource(resourceUidOf(*container, 1)), pngBytes(6));
        QVERIFY2(mServer.requests.isEmpty(), "the web address beside local files is not fetched");
    }

    // The pictures of a drop are decoded once: a damaged one is left out
    // and named to the user, the others become images.
    void aDamagedPictureIsLeftOutAndNamed()
    {
        QStringList warnings;
        // The hook is global and captures a local list by reference.
        EditorHooks::setWarnHook([&warnings](QWidget *, const QString &text) { warnings << text; });
        DragDropEditorSceneHandler handler;
        QMimeData mime;
        const QString damaged = localPicture(QStringLiteral("damaged.jpg"),
                                             fileContent(QFINDTESTDATA("../data/pictures/damaged-body.jpg")));
        const QString good = localPicture(QStringLiteral("good.png"), pngBytes(7));
        mime.setUrls({QUrl::fromLocalFile(damaged), QUrl::fromLocalFile(good)});
        auto container = drop(mime, handler);
        // Removed before the first check, because a failing check returns from the function and
        // would leave the hook pointing at a dead list.
        EditorHooks::setWarnHook({});
        QVERIFY(container);
        QCOMPARE(container->count(), 1);
        QCOMPARE(storedResource(resourceUidOf(*container, 0)), pngBytes(7));
        // The whole text is compared, so the good file must not be named in it, and one drop gives
        // one warning.
        QCOMPARE(warnings, QStringList{QStringLiteral("These files could not be read as pictures and were "
                                                      "left out:\n") +
                                       QDir::toNativeSeparators(damaged)});
    }

    void pastedImageIsImported()
    {
        DragDropEditorSceneHandler handler;
        QMimeData mime;
        QImage screenshot(40, 30, QImage::Format_RGB32);
        screenshot.fill(Qt::blue);
        mime.setImageData(screenshot);
        QStringList files;
        // Pasted pixels have no file of their own; the handler writes them to one and returns its
        // path.
        QVERIFY(handler.computeLocalUrls(&mime, files));
        QCOMPARE(files.size(), 1);
        QCOMPARE(QImage(files.first()).size(), screenshot.size());
        auto container = drop(mime, handler);
        QVERIFY(container);
        QCOMPARE(container->count(), 1);
        // Only the size is compared, since the picture may be stored as PNG or as JPEG.
        QCOMPARE(QImage::fromData(storedResource(resourceUidOf(*container, 0))).size(), screenshot.size());
    }

    void encodingChoice_data()
    {
        QTest::addColumn<int>("pngSize");
        QTest::addColumn<int>("jpegSize");
        QTest::addColumn<bool>("png");
        // The PNG is kept at 15000 bytes although the JPEG is smaller, but not at 25000 in the
        // next row, so the preference size lies between the two.
        QTest::newRow("small PNG beside a larger JPEG is kept") << 15000 << 12000 << true;
        QTest::newRow("PNG over the preference size loses to a smaller JPEG") << 25000 << 12000 << false;
        QTest::newRow("both small: the smaller wins") << 8000 << 9000 << true;
        // Above the preference size the PNG must be strictly smaller to win.
        QTest::newRow("equal sizes take the JPEG") << 30000 << 30000 << false;
    }

    void encodingChoice()
    {
        QFETCH(int, pngSize);
        QFETCH(int, jpegSize);
        QFETCH(bool, png);
        // Different fill bytes keep the two apart even in the row where both are 30000 bytes long.
        const QByteArray pngData(pngSize, 'p');
        const QByteArray jpegData(jpegSize, 'j');
        // The JPEG comes first. Both parameters are byte arrays, so swapping them would still
        // compile.
        QCOMPARE(DragDropEditorSceneHandler::chooseImageEncoding(jpegData, pngData),
                 png ? pngData : jpegData);
    }

    void webAddresses_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("text");
        // The exact list of paths the server must see; an extra request fails the row just as a
        // missing one does.
        QTest::addColumn<QStringList>("requested");
        QTest::addColumn<QString>("result");

        const QString picture = mServer.url(QStringLiteral("/pic.png"));
        // The local address carries the marker of an image search in its path. The picture's
        // address is percent-encoded inside it and ends at "&h=10". If it were not unwrapped, the
        // log would show this long path and not "/pic.png".
        const QString search = mServer.url(QStringLiteral("/google.com/imgres?imgurl=")) +
                               QString::fromLatin1(QUrl::toPercentEncoding(picture)) +
                               QStringLiteral("&h=10");
        QTest::newRow("a picture becomes an image")
            << QStringList{picture} << QString() << QStringList{"/pic.png"} << "image";
        QTest::newRow("two addresses: the first only")
            << QStringList{picture, mServer.url(QStringLiteral("/page.html"))} << QString()
            << QStringList{"/pic.png"} << "image";
        QTest::newRow("an image-search address is unwrapped")
            << QStringList{search} << QString() << QStringList{"/pic.png"} << "image";
        QTest::newRow("over the size limit gives no component")
            << QStringList{mServer.url(QStringLiteral("/big.png"))} << QString() << QStringList{"/big.png"}
            << "no image";
        // This address is answered with 200 and HTML, the next one with 404; both must end in the
        // dropped text.
        QTest::newRow("a page is no picture: its text is kept")
            << QStringList{mServer.url(QStringLiteral("/page.html"))} << "look at this"
            << QStringList{"/page.html"} << "text";
        QTest::newRow("a missing picture falls back to text")
            << QStringList{mServer.url(QStringLiteral("/gone.png"))} << "look at this"
            << QStringList{"/gone.png"} << "text";
    }

    void webAddresses()
    {
        QFETCH(QStringList, urls);
        QFETCH(QString, text);
        QFETCH(QStringList, requested);
        QFETCH(QString, result);

        DragDropEditorSceneHandler handler;
        QMimeData mime;
        QList<QUrl> list;
        for (const QString &url : urls)
            list << QUrl(url);
        mime.setUrls(list);
        // Without a text of its own, the mime data offers only the addresses.
        if (!text.isEmpty())
            mime.setText(text);
        mServer.requests.clear();
        auto container = drop(mime, handler);
        QCOMPARE(mServer.requests, requested);
        if (result == QLatin1String("no image")) {
            // A dropped address also carries its text, which is kept.
            QVERIFY(container);
            for (Serializable *object : container->objects())
                QVERIFY(!dynamic_cast<DataItemImage *>(object));
        } else if (result == QLatin1String("text")) {
            QVERIFY(container);
            QCOMPARE(textOf(*container), text);
        } else {
            // Any other result means one image, whose stored bytes are those served for
            // "/pic.png".
            QVERIFY(container);
            QCOMPARE(container->count(), 1);
            QCOMPARE(storedResource(resourceUidOf(*container, 0)), pngBytes(16));
        }
    }

    void downloadStops_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("the user cancels") << true;
        QTest::newRow("the server never answers") << false;
    }

    void downloadStops()
    {
        QFETCH(bool, cancel);
        DragDropEditorSceneHandler handler;
        // Each row leaves one way out: with ten minutes to wait only the cancel can end the
        // download, and with 300 ms only the timeout does.
        handler.setDownloadTimeoutMs(cancel ? 600000 : 300);
        QMimeData mime;
        mime.setUrls({QUrl(mServer.url(QStringLiteral("/silent")))});
        // Has to be arranged before the call below, which does not return while its dialog is
        // open.
        if (cancel)
            onNextModalDialog<ThreadWorkerDialog>([](ThreadWorkerDialog *dialog) { dialog->reject(); });
        QStringList files;
        QVERIFY(!handler.computeLocalUrls(&mime, files));
        QVERIFY(files.isEmpty());
    }

    void unwrapSearchImageUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("picture");
        // The picture's address is decoded, so "%3A%2F%2F" becomes "://", and it is cut at the
        // next "&".
        QTest::newRow("result page") << "https://www.google.com/imgres?imgurl=https%3A%2F%2Fa.org%2Fp.jpg&h=2"
                                     << "https://a.org/p.jpg";
        // Both parts are present, but the domain comes after the marker, so this is not a search
        // address. An empty string is the answer for that, for a missing marker and for an empty
        // picture.
        QTest::newRow("marker before the domain")
            << "https://a.org/imgres?imgurl=x&go=www.google.com" << QString();
        QTest::newRow("no marker") << "https://www.google.com/search?q=cat" << QString();
        QTest::newRow("empty picture") << "https://www.google.fr/imgres?imgurl=&h=2" << QString();
    }

    void unwrapSearchImageUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, picture);
        QCOMPARE(DragDropEditorSceneHandler::unwrapSearchImageUrl(url), picture);
    }

    void plainTextBecomesEscapedSmartText()
    {
        DragDropEditorSceneHandler handler;
        QMimeData mime;
        mime.setText(QStringLiteral("a < b & c"));
        auto container = drop(mime, handler);
        QVERIFY(container);
        QCOMPARE(container->count(), 1);
        // The same block is read in two ways: as plain text it matches what was dropped, while the
        // stored HTML below has "<" and "&" escaped, so dropped text cannot turn into markup.
        QCOMPARE(textOf(*container), QStringLiteral("a < b & c"));
        auto *text = dynamic_cast<DataItemSmartText *>(container->first());
        QCOMPARE(text->textContainer().block(0).datas()[LanguageManager::instance()->currentLang()].html(),
                 QStringLiteral("a &lt; b &amp; c"));
    }

    void ownPayloadIsRehomedNotRebuilt()
    {
        DragDropEditorSceneHandler handler;
        DragContainerObject payload;
        auto *component = new TestComponent();
        // A known group, to be compared with the group of the pasted component.
        component->setGroupUid(QStringLiteral("G"));
        payload.append(component);
        QMimeData mime;
        mime.setData(MimeTypes::items(), payload.toString(QString()).toUtf8());
        // The mime data offers both formats, and the editor's own must win over the text.
        mime.setText(QStringLiteral("ignored"));
        auto container = drop(mime, handler);
        QVERIFY(container);
        QCOMPARE(container->count(), 1);
        auto *pasted = dynamic_cast<TestComponent *>(container->first());
        QVERIFY(pasted);
        // The group is replaced by a new one and not just emptied, so a pasted group stays a group
        // without joining the one it was copied from.
        QVERIFY(pasted->groupUid() != QStringLiteral("G") && !pasted->groupUid().isEmpty());
    }

    void canAccept()
    {
        QMimeData none;
        QVERIFY(!DragDropEditorSceneHandler::canAccept(&none));
        QMimeData text;
        text.setText(QStringLiteral("x"));
        QVERIFY(DragDropEditorSceneHandler::canAccept(&text));
        QMimeData own;
        // The content is no real payload: acceptance depends on the format being present, and the
        // parsing happens at the drop.
        own.setData(MimeTypes::items(), "<x/>");
        QVERIFY(DragDropEditorSceneHandler::canAccept(&own));
        QVERIFY(!DragDropEditorSceneHandler::isWebUrl(QStringLiteral("file:///etc/passwd")));
        QVERIFY(!DragDropEditorSceneHandler::isWebUrl(QStringLiteral("ftp://127.0.0.1/a.png")));
        // The scheme is compared without regard to case; file and ftp addresses do not count as
        // web addresses.
        QVERIFY(DragDropEditorSceneHandler::isWebUrl(QStringLiteral("HTTPS://a.org/a.png")));
    }
};

EDITOR_TEST_MAIN(TestDropHandler)
#include "tst_drophandler.moc"
