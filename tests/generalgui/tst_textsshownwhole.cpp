/*
 * Checks row by row that an editor window cuts none of its texts. One main window with an open
 * project serves every test, and a form put on its page beforehand stays there throughout. A
 * component row sets locale and window size, clicks a palette entry, finds the new item by
 * comparing page ids, then walks the inspector's tabs and gathers what CutTexts reports. The
 * palette and the gallery dialog are measured the same way, after pending layouts are applied.
 * Undoing back to a remembered index after each row gives the next one the same page.
 */
#include "ComponentItems/Gallery/GalleryManagerDialog.h"
#include "ComponentItems/Gallery/SheetGalleryMainWidget.h"
#include "CutTexts.h"
#include "DragDrop/DragContainerObject.h"
#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "ImageOrganizer/View/ImageOrganizeItem.h"
#include "ImageOrganizer/View/ImageOrganizeView.h"
#include "ImageOrganizer/View/ImageOrganizeViewport.h"
#include "Inspector/InspectorEditor.h"
#include "Inspector/SheetWidget.h"
#include "MainToolBarAndMenu/DraggableButton.h"
#include "MainToolBarAndMenu/PopupPanelExtComponents.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "MainToolBarAndMenu/WrapWidgetExtButton.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "NextModalDialog.h"
#include "ScopedInterfaceCatalogue.h"
#include "SiteWindow.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {

// The sizes the main window is shown at: maximised on a 1920 x 1080
// screen, and on a 1366 x 768 one.
const QList<QSize> WINDOW_SIZES{QSize(1920, 1080), QSize(1366, 768)};
const QStringList LOCALES{QStringLiteral("fr_FR"), QStringLiteral("C")};

QString sizeName(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The class of the component a palette entry adds.
QString addedClass(const DraggableButton *button)
{
    DragContainerObject container;
    // An unreadable payload, or one that holds several items or none, gives an empty class name.
    if (!container.fromString(QString::fromUtf8(button->payload())) || container.count() != 1)
        return QString();
    return container.first()->className();
}

// A picture saved as a JPEG file in the folder; its path.
QString writeJpeg(const QString &folder, const QString &name)
{
    QImage picture(QSize(600, 400), QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = QDir(folder).filePath(name);
    picture.save(path, "JPEG", 90);
    return path;
}

} // namespace

// No text of the inspector's tabs, of the components palette or of the
// gallery's picture editor is cut, the main window shown at the sizes of
// common screens, whatever the locale: every label, button, check box,
// group title and list entry is shown whole.
class TestTextsShownWhole : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScopedInterfaceCatalogue> mCatalogue;
    // Declared after the catalogue, so it is also destroyed before it if cleanupTestCase() does
    // not run.
    std::unique_ptr<SiteWindow> mSite;
    // Found among the window's children and not owned here; it is valid only as long as mSite
    // lives.
    QuorMainToolbar *mToolbar = nullptr;
    int mUndoIndex = 0;

    Scene *scene() const { return GuiObjectHandler::instance()->editorScene(); }
    InspectorEditor *inspector() const { return GuiObjectHandler::instance()->inspector(); }

    void showWindow(const QSize &size, const QString &locale)
    {
        // A new default reaches only QLocale objects constructed from now on, so this has to come
        // before the component or dialog under test is created.
        QLocale::setDefault(QLocale(locale));
        mSite->window()->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(mSite->window()->size(), size, TEST_WAIT_MS);
    }
    PopupPanelExtComponents *openPalette()
    {
        // A hidden palette is deleted later; until then the button hides it.
        if (!QTest::qWaitFor(
                [this] { return !mToolbar->palettePopup() || mToolbar->palettePopup()->isVisible(); },
                TEST_WAIT_MS))
            return nullptr;
        // Clicked only when there is no popup, since a click while one is visible would hide it. A
        // null result means that the old popup did not go in time or that no new one is showing,
        // so callers have to check it.
        if (!mToolbar->palettePopup())
            mToolbar->paletteButton()->click();
        PopupPanelExtComponents *palette = mToolbar->palettePopup();
        return palette && palette->isVisible() ? palette : nullptr;
    }
    // Adds the component of the palette entry as a click on it does, and
    // selects it; its uid.
    QString addFromPalette(const QString &className)
    {
        PopupPanelExtComponents *palette = openPalette();
        if (!palette)
            return QString();
        const QStringList before = pageUids();
        for (WrapWidgetExtButton *entry : palette->findChildren<WrapWidgetExtButton *>()) {
            if (addedClass(entry->button()) == className) {
                // The loop ends with the first match: one component is added, and no other entry
                // is touched once the click has taken effect.
                entry->button()->click();
                break;
            }
        }
        QStringList added = pageUids();
        for (const QString &uid : before)
            added.removeOne(uid);
        // The ids left after removing the earlier ones are the new items: [a, b] before and [a, b,
        // c] after leave [c]. No new id, or more than one, counts as a failure and gives an empty
        // string.
        if (added.size() != 1)
            return QString();
        scene()->selectItemsWithIds(added, false);
        return added.first();
    }
    QStringList pageUids() const
    {
        QStringList uids;
        for (const DataSerializableItem *item :
             ManagerCurrentPage::instance()->currentPage()->pageData()->items())
            uids << item->getUID();
        return uids;
    }
    // The layouts of the shown widgets brought up to date.
    static void settleLayouts() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }
    // Each cut text on a line of its own: a failure message keeps only its start.
    static QByteArray report(const QStringList &cut)
    {
        // Three cut texts give three warnings in the log and the message "3 texts are cut".
        for (const QString &line : cut)
            qWarning("cut: %s", qUtf8Printable(line));
        return QByteArray::number(cut.size()) + " texts are cut";
    }

private slots:
    void initTestCase()
    {
        mCatalogue = std::make_unique<ScopedInterfaceCatalogue>();
        QVERIFY(mCatalogue->isLoaded());
        mSite = std::make_unique<SiteWindow>();
        mToolbar = mSite->window()->findChild<QuorMainToolbar *>();
        QVERIFY(mToolbar);
        QString error;
        QVERIFY2(mSite->open(QFINDTESTDATA("../data/projects/e2e_site"), &error), qPrintable(error));
        // pageUids() uses the current page without a null check, so its presence is established
        // here.
        QVERIFY(ManagerCurrentPage::instance()->currentPage());
        mSite->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mSite->window(), TEST_WAIT_MS));
        // The inputs of forms need a form on the page.
        QVERIFY(!addFromPalette(QStringLiteral("DataItemForm")).isEmpty());
    }
    // What a test adds to the page goes with it: a page holds one online shop.
    void init() { mUndoIndex = scene()->undoStack()->index(); }
    // The form was added before any index was recorded, so it survives: if init() saw index 1 and
    // the test raised it to 2, going back to 1 undoes only the test's own step.
    void cleanup() { scene()->undoStack()->setIndex(mUndoIndex); }
    void cleanupTestCase()
    {
        mSite.reset();
        mCatalogue.reset();
    }

    void everyTabOfEachComponentShowsItsTextsWhole_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QString>("locale");
        PopupPanelExtComponents *palette = openPalette();
        QVERIFY(palette);
        // Four rows for each entry, two sizes times two locales, with names that end like
        // "(DataItemForm), 1366x768, C".
        for (WrapWidgetExtButton *entry : palette->findChildren<WrapWidgetExtButton *>()) {
            const QString className = addedClass(entry->button());
            for (const QSize &size : WINDOW_SIZES)
                for (const QString &locale : LOCALES)
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1 (%2), %3, %4")
                            .arg(entry->button()->componentLabel(), className, sizeName(size), locale)))
                        << className << size << locale;
        }
        // Qt Test runs a data function outside init() and cleanup(), so the palette opened for
        // reading is put away here.
        palette->hide();
    }
    void everyTabOfEachComponentShowsItsTextsWhole()
    {
        QFETCH(QString, className);
        QFETCH(QSize, windowSize);
        QFETCH(QString, locale);
        showWindow(windowSize, locale);
        QVERIFY(!addFromPalette(className).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!inspector()->tabButtons().isEmpty(), TEST_WAIT_MS);
        QStringList cut;
        for (QToolButton *tab : inspector()->tabButtons()) {
            tab->click();
            SheetWidget *sheet = inspector()->currentSheet();
            QVERIFY(sheet);
            QTRY_VERIFY_WITH_TIMEOUT(sheet->isVisible(), TEST_WAIT_MS);
            // Layout requests are posted events; without sending them now, the texts could be
            // measured in the geometry from before the tab was shown.
            settleLayouts();
            // The whole inspector is measured, not just the sheet, so a text cut outside the
            // sheets is listed again under each tab's sheet class.
            for (const QString &text : CutTexts::cutTexts(inspector()))
                cut << QLatin1String(sheet->metaObject()->className()) + QStringLiteral(": ") + text;
        }
        // Checked after the loop, so one run lists the cut texts of all tabs and not only those of
        // the first bad one.
        QVERIFY2(cut.isEmpty(), report(cut).constData());
    }

    void thePaletteShowsItsTextsWhole_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QString>("locale");
        for (const QSize &size : WINDOW_SIZES)
            for (const QString &locale : LOCALES)
                QTest::newRow(qPrintable(sizeName(size) + QStringLiteral(", ") + locale)) << size << locale;
    }
    void thePaletteShowsItsTextsWhole()
    {
        QFETCH(QSize, windowSize);
        QFETCH(QString, locale);
        showWindow(windowSize, locale);
        PopupPanelExtComponents *palette = openPalette();
        QVERIFY(palette);
        settleLayouts();
        const QStringList cut = CutTexts::cutTexts(palette);
        // Hidden before the check, because a failing QVERIFY2 returns at once and would leave the
        // palette open for the next row.
        palette->hide();
        QVERIFY2(cut.isEmpty(), report(cut).constData());
    }

    void theGalleryPictureEditorShowsItsTextsWhole_data() { thePaletteShowsItsTextsWhole_data(); }
    void theGalleryPictureEditorShowsItsTextsWhole()
    {
        QFETCH(QSize, windowSize);
        QFETCH(QString, locale);
        showWindow(windowSize, locale);
        QVERIFY(!addFromPalette(QStringLiteral("DataItemGallery")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!inspector()->tabButtons().isEmpty(), TEST_WAIT_MS);
        inspector()->tabButtons().first()->click();
        auto *sheet = qobject_cast<SheetGalleryMainWidget *>(inspector()->currentSheet());
        QVERIFY(sheet);
        QPushButton *edit = nullptr;
        // The button is recognised by its visible text, so a new wording in the interface has to
        // be followed here.
        for (QPushButton *button : sheet->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("Edit photos"))
                edit = button;
        QVERIFY(edit);
        // Lives until the test returns, so the picture files exist for as long as the dialog is
        // open.
        QTemporaryDir pictures;
        const QStringList files{writeJpeg(pictures.path(), QStringLiteral("harbour.jpg")),
                                writeJpeg(pictures.path(), QStringLiteral("dunes.jpg"))};
        QStringList cut;
        bool shown = false;
        // Registered before the click that opens the dialog. The handler writes to this function's
        // locals by reference, so it has to run before the function returns.
        onNextModalDialog<GalleryManagerDialog>([&](GalleryManagerDialog *dialog) {
            shown = true;
            // The user adds two pictures and clicks the first.
            dialog->organizeView()->onNewFilesSelected(files);
            ImageOrganizeViewport *viewport = dialog->organizeView()->organizeViewport();
            if (!viewport->items().isEmpty())
                viewport->setCurrentItem(viewport->items().first());
            // Selecting a picture can change what the editor shows, so layouts are settled after
            // the selection and before measuring.
            settleLayouts();
            cut = CutTexts::cutTexts(dialog);
            dialog->reject();
        });
        edit->click();
        // Without this, a dialog that never opened would leave the list empty and the test would
        // pass.
        QVERIFY(shown);
        QVERIFY2(cut.isEmpty(), report(cut).constData());
    }
};

EDITOR_TEST_MAIN(TestTextsShownWhole)
#include "tst_textsshownwhole.moc"
