#include "ActiveSiteWindow.h"
#include "ComponentItems/ClassicComponents/Text/SheetSmartTextMainWidget.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/PageData.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/View.h"
#include "EditorTestMain.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/MainWindow.h"
#include "Inspector/Geometry/SheetGeometryWidget.h"
#include "Inspector/InspectorEditor.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "MainToolBarAndMenu/TitleCurrentPageWidget.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "NextModalDialog.h"
#include "PaletteAddition.h"
#include "SettingsProject/PageExtensionPageSheet.h"
#include "SettingsProject/SettingsPageDialog.h"
#include "SmartTextEditToolBox.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <functional>

namespace {

Scene *scene()
{
    return GuiObjectHandler::instance()->editorScene();
}

// Turns the wheel by one notch (1 away from the user, -1 towards) over the
// middle of the widget, as the window system delivers it: to the widget
// under the pointer, as a spontaneous event the application hands on to the
// parents that do not take it.
void turnWheel(QWidget *over, int notch)
{
    QWidget *window = over->window();
    const QPoint inWindow = over->mapTo(window, over->rect().center());
    QWidget *receiver = window->childAt(inWindow);
    if (!receiver)
        receiver = window;
    const QPoint at = receiver->mapFrom(window, inWindow);
    QWheelEvent event(at, receiver->mapToGlobal(at), QPoint(), QPoint(0, 120 * notch), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(receiver, &event);
}

// What the field shows and what is stored, after one notch each way over the
// field; empty when neither changed, else what changed.
QString changedByTheWheel(QWidget *field, const std::function<QString()> &shown,
                          const std::function<QString()> &stored)
{
    if (!field || !field->isVisible() || field->hasFocus())
        return QStringLiteral("the field is not shown without the focus");
    auto *combo = qobject_cast<QComboBox *>(field);
    if (combo && combo->count() < 2)
        return QStringLiteral("the field offers one choice only");
    const QString shownBefore = shown();
    const QString storedBefore = stored();
    for (int notch : {-1, 1}) {
        turnWheel(field, notch);
        if (shown() != shownBefore)
            return QStringLiteral("shown: %1 -> %2").arg(shownBefore, shown());
        if (stored() != storedBefore)
            return QStringLiteral("stored: %1 -> %2").arg(storedBefore, stored());
    }
    return QString();
}

QString comboShown(QWidget *field)
{
    auto *combo = qobject_cast<QComboBox *>(field);
    return combo ? combo->currentText() : QString();
}

} // namespace

// The mouse wheel turned over a field that does not have the focus changes
// neither what the field shows nor what is stored, in every kind of window
// the application opens: the main window's inspector, a dialog, the text
// editing tool window. The main window over the fixture site, driven as the
// user drives it.
class TestWheelWithoutFocus : public QObject
{
    Q_OBJECT

    std::unique_ptr<ActiveSiteWindow> mSite;
    MainWindow *mWindow = nullptr;

    InspectorEditor *inspector() const { return mWindow->findChild<InspectorEditor *>(); }

    // The geometry tab's field of a new classic text, the tab shown by its
    // button and the focus on the page view.
    QString inInspector(const QString &fieldName)
    {
        PageItem *text = addThroughPalette(QStringLiteral("DataItemText"));
        if (!text)
            return QStringLiteral("no text added");
        const QList<SheetWidget *> sheets = inspector()->sheets();
        QWidget *field = nullptr;
        for (int index = 0; index < sheets.size(); ++index) {
            if (qobject_cast<SheetGeometryWidget *>(sheets.at(index))) {
                inspector()->tabButtons().at(index)->click();
                field = sheets.at(index)->findChild<QSpinBox *>(fieldName);
            }
        }
        GuiObjectHandler::instance()->view()->setFocus();
        const auto shown = [field] {
            auto *spin = qobject_cast<QSpinBox *>(field);
            return spin ? spin->text() : QString();
        };
        // The scene keeps an inspector edit as an undo step on the item.
        const auto stored = [text] {
            return QStringLiteral("%1 after %2 steps")
                .arg(text->rotation())
                .arg(scene()->undoStack()->index());
        };
        return changedByTheWheel(field, shown, stored);
    }

    // The page extension of the page settings dialog, opened by the tool
    // bar's page settings button; what is stored is read once OK is pressed.
    QString inPageSettingsDialog(const QString &fieldName)
    {
        auto *page = static_cast<PageData *>(ManagerCurrentPage::instance()->currentPage()->pageData());
        const auto stored = [page] {
            return QString::number(page->properties().pageExtension());
        };
        const QString storedBefore = stored();
        QString changed = QStringLiteral("no page settings dialog");
        onNextModalDialog<SettingsPageDialog>([&](SettingsPageDialog *dialog) {
            auto *sheet = dialog->findChild<PageExtensionPageSheet *>();
            dialog->setCurrentSheet(sheet);
            QWidget *field = sheet->findChild<QWidget *>(fieldName);
            if (QTest::qWaitForWindowExposed(dialog, TEST_WAIT_MS))
                changed = changedByTheWheel(field, std::bind(&comboShown, field), stored);
            dialog->accept();
        });
        mWindow->findChild<QuorMainToolbar *>()->titleWidget()->settingsButton()->click();
        if (changed.isEmpty() && stored() != storedBefore)
            changed = QStringLiteral("stored once the dialog was accepted");
        return changed;
    }

    // The field of the tool window in which a new smart text is edited,
    // opened by the text tab's Edit text button, the focus in the text.
    QString inTextEditingWindow(const QString &fieldName)
    {
        PageItem *text = addThroughPalette(QStringLiteral("DataItemSmartText"));
        if (!text)
            return QStringLiteral("no smart text added");
        auto *sheet = qobject_cast<SheetSmartTextMainWidget *>(inspector()->sheets().first());
        sheet->editButton()->click();
        SmartTextEditToolBox *toolbox = sheet->toolbox();
        if (!toolbox || !QTest::qWaitForWindowExposed(toolbox, TEST_WAIT_MS))
            return QStringLiteral("no text editing window");
        QTextEdit *block = toolbox->blockEditor(0);
        if (!QTest::qWaitFor([block] { return QApplication::focusWidget() == static_cast<QWidget *>(block); },
                             TEST_WAIT_MS))
            return QStringLiteral("the text does not have the focus");
        QWidget *field = toolbox->findChild<QWidget *>(fieldName);
        return changedByTheWheel(field, std::bind(&comboShown, field),
                                 [text] { return text->dataItemBase()->toString(); });
    }

private slots:
    void init();
    void cleanup();
    void theWheelOverAFieldWithoutFocusChangesNothing_data();
    void theWheelOverAFieldWithoutFocusChangesNothing();
};

void TestWheelWithoutFocus::init()
{
    mSite = std::make_unique<ActiveSiteWindow>();
    mWindow = mSite->window();
    QString error;
    QVERIFY2(mSite->open(QFINDTESTDATA("../data/projects/e2e_site"), &error), qPrintable(error));
}

void TestWheelWithoutFocus::cleanup()
{
    mSite.reset();
}

void TestWheelWithoutFocus::theWheelOverAFieldWithoutFocusChangesNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("the rotation in the main window's inspector") << "inspector"
                                                                 << "edit_rotation";
    QTest::newRow("the page extension in the page settings dialog") << "dialog"
                                                                    << "cb_extension";
    QTest::newRow("the size in the text editing tool window") << "tool window"
                                                              << "combo_font_size";
    QTest::newRow("the font in the text editing tool window") << "tool window"
                                                              << "combo_font_family";
    QTest::newRow("the alignment in the text editing tool window") << "tool window"
                                                                   << "combo_valign";
}

void TestWheelWithoutFocus::theWheelOverAFieldWithoutFocusChangesNothing()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    const QString changed = window == QLatin1String("inspector") ? inInspector(field)
                            : window == QLatin1String("dialog")  ? inPageSettingsDialog(field)
                                                                 : inTextEditingWindow(field);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

EDITOR_TEST_MAIN(TestWheelWithoutFocus)
#include "tst_wheelwithoutfocus.moc"
