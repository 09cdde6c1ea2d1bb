#include "ActiveSiteWindow.h"
#include "Button.h"
#include "ComponentItems/Button/SheetButtonMainWidget.h"
#include "ComponentItems/ClassicComponents/Text/SheetSmartTextMainWidget.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Forms/Classic/SheetFormListBoxMainWidget.h"
#include "ComponentItems/Menu/Sheets/SheetMenuMainWidget.h"
#include "Controls/FourValues/FourValuePopup.h"
#include "Controls/FourValues/LineEditCorner.h"
#include "Controls/NumberLineEdit.h"
#include "Controls/NumberLineEditInternal.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/MainWindow.h"
#include "Inspector/Effects/CornerWidget.h"
#include "Inspector/Geometry/SheetGeometryWidget.h"
#include "Inspector/InspectorEditor.h"
#include "MainToolBarAndMenu/MenuFile.h"
#include "MainToolBarAndMenu/QuorMainMenuBar.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "PaletteAddition.h"
#include "PlainTextEdit.h"
#include "Project/BasePage.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ScriptedMessageBoxes.h"
#include "SmartTextEditToolBox.h"
#include "SpinBox.h"
#include "WebSynchronization/ProjectPublicationSettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTextEdit>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

Scene *scene()
{
    return GuiObjectHandler::instance()->editorScene();
}

InspectorEditor *inspector()
{
    return GuiObjectHandler::instance()->inspector();
}

// The inspector's tab of the class for the selection, shown by a click on
// its button; null when the selection has none.
template<class Sheet> Sheet *showTab()
{
    const QList<SheetWidget *> sheets = inspector()->sheets();
    for (int index = 0; index < sheets.size(); ++index) {
        if (auto *sheet = qobject_cast<Sheet *>(sheets.at(index))) {
            QTest::mouseClick(inspector()->tabButtons().at(index), Qt::LeftButton);
            return sheet;
        }
    }
    return nullptr;
}

// A field the user types into: the widget that takes the keys once the
// user clicked into it (or opened it), and the text it shows.
struct TypedField
{
    QWidget *keys = nullptr;
    std::function<QString()> shown;
};

// The plain size combo of a font control, clicked into.
TypedField fontSize(TextFontPropertyWidget *font)
{
    if (!font)
        return {};
    QComboBox *combo = font->fontSizeCombo();
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    return {combo, [combo] {
                return combo->currentText().trimmed();
            }};
}

// The first field of the popup of the button's corner editor, opened by a
// click on the editor's button: the popup gives the field the keys.
TypedField cornerPopupField(SheetButtonMainWidget *sheet)
{
    LineEditCorner *corner = sheet ? sheet->cornerWidget()->editor() : nullptr;
    if (!corner)
        return {};
    QTest::mouseClick(corner->settingsButton(), Qt::LeftButton);
    FourValuePopup *popup = corner->popup();
    if (!popup || !QTest::qWaitForWindowExposed(popup, TEST_WAIT_MS))
        return {};
    QLineEdit *edit = popup->field(0)->lineEdit();
    return {edit, [edit] {
                return edit->text();
            }};
}

// The first block of the smart text's text editing tool window, opened by
// the tab's Edit text button: the window gives the block the keys.
TypedField toolWindowBlock(SheetSmartTextMainWidget *sheet)
{
    if (!sheet)
        return {};
    QTest::mouseClick(sheet->editButton(), Qt::LeftButton);
    SmartTextEditToolBox *toolbox = sheet->toolbox();
    if (!toolbox || !QTest::qWaitForWindowExposed(toolbox, TEST_WAIT_MS))
        return {};
    QTextEdit *block = toolbox->blockEditor(0);
    if (!QTest::qWaitFor([block] { return QApplication::focusWidget() == static_cast<QWidget *>(block); },
                         TEST_WAIT_MS))
        return {};
    return {block, [block] {
                return block->toPlainText();
            }};
}

// The field the kind names in the tab of the selected component, clicked
// into (or opened) as the user does.
TypedField openField(const QString &kind)
{
    if (kind == QLatin1String("the menu's font size")) {
        auto *sheet = showTab<SheetMenuMainWidget>();
        return fontSize(sheet ? sheet->fontWidget() : nullptr);
    }
    if (kind == QLatin1String("the button's font size")) {
        auto *sheet = showTab<SheetButtonMainWidget>();
        return fontSize(sheet ? sheet->fontWidget() : nullptr);
    }
    if (kind == QLatin1String("the classic form's font size")) {
        auto *sheet = showTab<SheetFormInputMainWidget>();
        return fontSize(sheet ? sheet->textPropertiesWidget() : nullptr);
    }
    if (kind == QLatin1String("a spin box")) {
        auto *sheet = showTab<SheetGeometryWidget>();
        auto *spin = sheet ? sheet->findChild<SpinBox *>(QStringLiteral("edit_rotation")) : nullptr;
        if (!spin)
            return {};
        QTest::mouseClick(spin->findChild<QLineEdit *>(), Qt::LeftButton);
        return {spin, [spin] {
                    return spin->text();
                }};
    }
    if (kind == QLatin1String("a line edit")) {
        auto *sheet = showTab<SheetButtonMainWidget>();
        if (!sheet)
            return {};
        QLineEdit *edit = sheet->cornerWidget()->editor()->lineEdit()->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        return {edit, [edit] {
                    return edit->text();
                }};
    }
    if (kind == QLatin1String("a four-value popup"))
        return cornerPopupField(showTab<SheetButtonMainWidget>());
    if (kind == QLatin1String("the text editing tool window"))
        return toolWindowBlock(showTab<SheetSmartTextMainWidget>());
    if (kind == QLatin1String("the inspector's plain text")) {
        auto *sheet = showTab<SheetFormListBoxMainWidget>();
        if (!sheet)
            return {};
        PlainTextEdit *edit = sheet->elementsEdit();
        QTest::mouseClick(edit->viewport(), Qt::LeftButton);
        return {edit, [edit] {
                    return edit->toPlainText();
                }};
    }
    return {};
}

// What a new start of the program reads of the component in the page file;
// the reason it could not, after "no value: ".
QString storedValue(const QString &pageFile, const QString &uid, const QString &value, const QString &screen,
                    const QString &language)
{
    QProcess reader;
    reader.start(QStringLiteral(STORED_PAGE_VALUE), {pageFile, uid, value, screen, language});
    if (!reader.waitForFinished(TEST_WAIT_MS) || reader.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("no value: the reader did not end");
    if (reader.exitCode() != 0)
        return QStringLiteral("no value: ") + QString::fromUtf8(reader.readAllStandardError());
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

// Whatever kind of field the user types into without ending the edit, every
// save and every close of the main window takes what is typed, as the end
// of the edit would: the page file that a new start of the program reads
// holds it, as one undo step, and the title no longer marks the page
// modified. A text the field refuses stays refused and stores nothing. The
// main window over the fixture site, driven as the user drives it.
class TestEditUnderWay : public QObject
{
    Q_OBJECT

    std::unique_ptr<ActiveSiteWindow> mSite;
    std::unique_ptr<QTemporaryDir> mPublished;
    MainWindow *mWindow = nullptr;

    MenuFile *menuFile() const { return qobject_cast<QuorMainMenuBar *>(mWindow->menuBar())->menuFile(); }
    QuorMainToolbar *toolbar() const { return mWindow->findChild<QuorMainToolbar *>(); }
    // Chooses the File menu's entry with the mouse: a click on the menu's
    // title, then on the entry once the menu is shown.
    void chooseFileEntry(const QString &text) const
    {
        QMenuBar *bar = mWindow->menuBar();
        MenuFile *menu = menuFile();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(menu->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(menu, TEST_WAIT_MS));
        const QList<QAction *> entries = menu->actions();
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&text](const QAction *action) { return action->text() == text; });
        QVERIFY2(entry != entries.end(), qPrintable(text));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(*entry).center());
    }
    // Saves or closes the way names, as the user does. While a popup is
    // open, the user's first click outside it only closes it.
    void saveOrClose(const QString &way)
    {
        if (way == QLatin1String("Ctrl+S")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            return;
        }
        if (way == QLatin1String("the window closed")) {
            // The close the window system asks for.
            QCloseEvent close;
            QApplication::sendEvent(mWindow->windowHandle(), &close);
            return;
        }
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
            QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), TEST_WAIT_MS);
        }
        if (way == QLatin1String("File > Save chosen with the mouse"))
            chooseFileEntry(menuFile()->saveAction()->text());
        else if (way == QLatin1String("File > Quit chosen with the mouse"))
            chooseFileEntry(QStringLiteral("Quit"));
        else if (way == QLatin1String("the tool bar's publication"))
            QTest::mouseClick(toolbar()->publishButton(), Qt::LeftButton);
        else
            QTest::mouseClick(toolbar()->logoButton(), Qt::LeftButton);
    }

private slots:
    void init();
    void cleanup();
    void anEditUnderWayIsTakenByEverySaveAndClose_data();
    void anEditUnderWayIsTakenByEverySaveAndClose();
};

void TestEditUnderWay::init()
{
    mSite = std::make_unique<ActiveSiteWindow>();
    mWindow = mSite->window();
    QString error;
    QVERIFY2(mSite->open(QFINDTESTDATA("../data/projects/e2e_site"), &error), qPrintable(error));
    // The site publishes into a folder of the test.
    mPublished = std::make_unique<QTemporaryDir>();
    ProjectPublicationSettings &publication =
        ProjectProxyGlobal::currentProject()->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(mPublished->path());
}

void TestEditUnderWay::cleanup()
{
    mSite.reset();
    mPublished.reset();
}

void TestEditUnderWay::anEditUnderWayIsTakenByEverySaveAndClose_data()
{
    QTest::addColumn<QString>("kind");
    // The class of the component whose tab holds the field, and the value
    // of it that the field edits (stored_page_value's name for it).
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("typed");
    // What the page holds then; empty: what it held before the typing.
    QTest::addColumn<QString>("stored");
    // What the field shows once saved.
    QTest::addColumn<QString>("shown");
    // Tab leaves the field (a text editor takes it as text).
    QTest::addColumn<bool>("tabLeaves");
    QTest::addColumn<QString>("way");
    struct Typing
    {
        const char *kind;
        const char *component;
        const char *value;
        const char *typed;
        const char *stored;
        const char *shown;
        bool tabLeaves;
    };
    const Typing typings[] = {
        {"the menu's font size", "DataItemMenu", "menu font size", "17", "17", "17px", true},
        {"the button's font size", "DataItemButton", "button font size", "17", "17", "17px", true},
        {"the classic form's font size", "DataItemFormCheckbox", "input font size", "17", "17", "17px", true},
        {"a spin box", "DataItemText", "rotation", "44", "44", "44", true},
        {"a line edit", "DataItemButton", "corner", "9", "9", "9", true},
        {"a four-value popup", "DataItemButton", "corner", "7", "7,5,5,5", "7", true},
        {"the text editing tool window", "DataItemSmartText", "smart text", "Bonjour", "Bonjour", "Bonjour",
         false},
        {"the inspector's plain text", "DataItemFormListBox", "elements", "Alpha", "Alpha", "Alpha", false},
        // Refused: beyond the range of the field.
        {"the menu's font size", "DataItemMenu", "menu font size", "500", "", "12px", true},
        {"a spin box", "DataItemText", "rotation", "9999", "", "0", true},
        {"a four-value popup", "DataItemButton", "corner", "9999", "", "5", true},
    };
    const char *ways[] = {"Ctrl+S",
                          "File > Save chosen with the mouse",
                          "the tool bar's publication",
                          "the tool bar's project manager button",
                          "the window closed",
                          "File > Quit chosen with the mouse"};
    for (const Typing &typing : typings) {
        for (const char *way : ways) {
            QTest::addRow("%s, \"%s\" typed, %s", typing.kind, typing.typed, way)
                << typing.kind << typing.component << typing.value << typing.typed << typing.stored
                << typing.shown << typing.tabLeaves << way;
        }
    }
}

void TestEditUnderWay::anEditUnderWayIsTakenByEverySaveAndClose()
{
    QFETCH(QString, kind);
    QFETCH(QString, component);
    QFETCH(QString, value);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(bool, tabLeaves);
    QFETCH(QString, way);
    PageItem *item = addThroughPalette(component);
    QVERIFY(item);
    const QString uid = item->uid();
    // The page saved as it is, the component new in it.
    menuFile()->saveAction()->trigger();
    QVERIFY(!mWindow->isWindowModified());
    const QString page = ManagerCurrentPage::instance()->currentPage()->pageData()->getFilepath();
    const QString screen = ScreenRespManager::instance()->current().key();
    const QString language = LanguageManager::instance()->currentLang();
    const QString before = storedValue(page, uid, value, screen, language);
    QVERIFY2(!before.startsWith(QLatin1String("no value")), qPrintable(before));
    if (stored.isEmpty())
        stored = before;
    else
        QVERIFY(before != stored);

    const TypedField field = openField(kind);
    QVERIFY2(field.keys, qPrintable(kind));
    QTRY_VERIFY_WITH_TIMEOUT(field.keys->hasFocus(), TEST_WAIT_MS);
    const int steps = scene()->undoStack()->count();
    QTest::keyClick(field.keys, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field.keys, typed);

    ScriptedMessageBoxes boxes;
    saveOrClose(way);
    if (way == QLatin1String("the window closed") || way.contains(QLatin1String("Quit"))) {
        QTRY_VERIFY_WITH_TIMEOUT(!ProjectProxyGlobal::currentProject(), TEST_WAIT_MS);
        QVERIFY(!mWindow->isVisible());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!mWindow->isWindowModified(), TEST_WAIT_MS);
        QCOMPARE(field.shown(), shown);
        // The edit is one undo step, a refused text none.
        const int stepsSaved = steps + (stored == before ? 0 : 1);
        QCOMPARE(scene()->undoStack()->count(), stepsSaved);
        if (tabLeaves && QApplication::focusWidget()) {
            // Leaving the field afterwards takes nothing a second time.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(!mWindow->isWindowModified());
            QCOMPARE(scene()->undoStack()->count(), stepsSaved);
        }
    }
    for (const MessageBoxKalve::Request &box : boxes.requests)
        QVERIFY2(box.kind != MessageBoxKalve::Warning, qPrintable(box.text));
    QCOMPARE(storedValue(page, uid, value, screen, language), stored);
}

EDITOR_TEST_MAIN(TestEditUnderWay)
#include "tst_editunderway.moc"
