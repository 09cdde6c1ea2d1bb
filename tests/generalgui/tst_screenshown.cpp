#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "GeneralGui/MainWindow.h"
#include "GeneralGui/WidthPageIndicatorWidget.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "NextModalDialog.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ProjectGui/Screens/ScreenRespButton.h"
#include "ProjectGui/Screens/ScreenRespWidget.h"
#include "SettingsProject/ScreenSelectorForSocialWidget.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SettingsProject/SocialTools2ProjectSheet.h"
#include "SiteWindow.h"

#include <QScreen>

namespace {

// The e2e site's work screens, widest first.
const QString WIDE = QStringLiteral("960");
const QString NARROW = QStringLiteral("320");

ScreenResponsive current()
{
    return ScreenRespManager::instance()->current();
}

// The screen of the row's checked button; empty when none is checked.
QString checkedScreen(const QWidget *row)
{
    for (const ScreenRespButton *button : row->findChildren<ScreenRespButton *>()) {
        if (button->isChecked())
            return button->screen().key();
    }
    return QString();
}

void clickScreen(const QWidget *row, const QString &key)
{
    for (ScreenRespButton *button : row->findChildren<ScreenRespButton *>()) {
        if (button->screen().key() == key) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button of the screen %1").arg(key)));
}

// What the window shows of the widget: the part of the window's last
// painting that the widget covers.
QImage shown(QWidget *widget)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What the widget paints now.
QImage painted(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// One current screen in the main window over the e2e site (work screens 960
// and 320): the tool bar's screen row, the width label above the page and
// the page itself show the screen being edited, whether it was chosen in the
// tool bar, in a settings sheet or by the load of a project.
class TestScreenShown : public QObject
{
    Q_OBJECT

    std::unique_ptr<SiteWindow> mSite;
    QuorMainToolbar *mToolbar = nullptr;
    WidthPageIndicatorWidget *mLabel = nullptr;

    // Every part of the window shows the screen.
    void verifyShown(const QString &key)
    {
        QCOMPARE(current().key(), key);
        QCOMPARE(checkedScreen(mToolbar->screenSelector()), key);
        QCOMPARE(GuiObjectHandler::instance()->editorScene()->pageSize().width(),
                 ScreenResponsive(key).width());
        QTRY_COMPARE_WITH_TIMEOUT(shown(mLabel), painted(mLabel), TEST_WAIT_MS);
    }

private slots:
    void init();
    void cleanup() { mSite.reset(); }
    void theSocialSheetsScreenRowMovesTheWholeEditor_data();
    void theSocialSheetsScreenRowMovesTheWholeEditor();
    void anotherProjectShowsItsOwnScreenAboveThePage();
};

void TestScreenShown::init()
{
    mSite = std::make_unique<SiteWindow>();
    MainWindow *window = mSite->window();
    mToolbar = window->findChild<QuorMainToolbar *>();
    mLabel = window->findChild<WidthPageIndicatorWidget *>();
    QVERIFY(mToolbar && mLabel);
    QString error;
    QVERIFY2(mSite->open(QFINDTESTDATA("../data/projects/e2e_site"), &error), qPrintable(error));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, TEST_WAIT_MS));
    verifyShown(WIDE);
}

void TestScreenShown::theSocialSheetsScreenRowMovesTheWholeEditor_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("after");
    QTest::newRow("OK keeps the screen chosen") << true << NARROW;
    QTest::newRow("Cancel goes back to the screen the user was on") << false << WIDE;
}

// The social bar's sheet, opened from the tool bar, shows its values for
// the screen chosen in its own screen row: that screen is the one the whole
// editor shows while the dialog is open.
void TestScreenShown::theSocialSheetsScreenRowMovesTheWholeEditor()
{
    QFETCH(bool, ok);
    QFETCH(QString, after);
    bool acted = false;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        auto *sheet = dialog->findChild<SocialTools2ProjectSheet *>();
        QVERIFY(sheet);
        dialog->setCurrentSheet(sheet);
        auto *row = sheet->findChild<ScreenSelectorForSocialWidget *>();
        QCOMPARE(checkedScreen(row), WIDE);
        clickScreen(row, NARROW);
        QCOMPARE(checkedScreen(row), NARROW);
        verifyShown(NARROW);
        acted = true;
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
    mToolbar->settingsButton()->click();
    QVERIFY(acted);
    verifyShown(after);
}

// The label above the page names the screen of the project just opened,
// not the one the former project was shown on.
void TestScreenShown::anotherProjectShowsItsOwnScreenAboveThePage()
{
    clickScreen(mToolbar->screenSelector(), NARROW);
    verifyShown(NARROW);
    QTemporaryDir otherDir;
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), otherDir.path()));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(otherDir), &error),
             qPrintable(error));
    verifyShown(WIDE);
    QVERIFY(ProjectProxyGlobal::instance()->closeProject());
}

EDITOR_TEST_MAIN(TestScreenShown)
#include "tst_screenshown.moc"
