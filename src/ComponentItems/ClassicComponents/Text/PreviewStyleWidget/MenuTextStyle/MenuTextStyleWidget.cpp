/*
 * Fills the style menu from the open project and carries out what its rows ask for. The header is
 * built once, while the rows are thrown away and rebuilt at each refresh. Adding and removing a
 * style both end in afterStylesChange, which saves, rebuilds the rows and asks for the styles to
 * be reloaded; choosing one hands its class to the in-place editor, and an edit request is only
 * passed on as a signal. The format state given at construction decides which rows are marked and
 * which style is duplicated.
 */
#include "MenuTextStyleWidget.h"

#include "Button.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentEditor.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "LogRecord.h"
#include "MenuTextStyleWidgetItem.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

MenuTextStyleWidget::MenuTextStyleWidget(QWidget *parent, const StateFormatProperties &state)
    : PopupMenu(parent, true), mState(state)
{
    setMouseTracking(true);
}

void MenuTextStyleWidget::initializeContent()
{
    setFixedWidth(300);
    auto *header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);
    header->addStretch();
    header->addWidget(new QLabel(tr("Add new style"), this));
    header->addSpacing(10);
    auto *addButton = new Button(this);
    addButton->applyStyle(MenuTextStyleWidgetItem::menuButtonStyle(
        QStringLiteral(":/text_editor_toolbar/menu_styles/add_style.png")));
    addButton->setFixedSize(25, 25);
    addButton->setIconSize(QSize(20, 20));
    connect(addButton, &QPushButton::clicked, this, &MenuTextStyleWidget::onDuplicateStyle);
    header->addWidget(addButton);
    mainLayout()->addLayout(header);
    mainLayout()->addSpacing(15);
    // Comes last because refresh appends the list to the main layout, which places it below the
    // header.
    refresh();
}

void MenuTextStyleWidget::refresh()
{
    if (mListLayout) {
        // A row may be the sender of the signal that brought us here: it goes
        // once its event is over.
        for (MenuTextStyleWidgetItem *row : qAsConst(mRows)) {
            // The row remains a child of the menu until its deferred deletion, so it must be
            // hidden now or it would stay visible among the new rows.
            row->hide();
            row->deleteLater();
        }
        // Deleting a layout detaches it from the main layout but leaves its widgets alive; the
        // rows go through deleteLater alone.
        delete mListLayout;
        mRows.clear();
    }
    // Created before the project is looked up, so that the early return still leaves a valid,
    // empty list for the next refresh.
    mListLayout = new QVBoxLayout();
    mListLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout()->addLayout(mListLayout);
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project) {
        LOG_RECORD(LogRecord::Invariant) << "Text style menu without an open project";
        return;
    }
    const ProjectTextStyles &styles = project->textStyles();
    const QStringList classes = styles.styleClassesOf(mState);
    for (const FormatBlocStyle &style : styles.styles()) {
        auto *row = new MenuTextStyleWidgetItem(style, this);
        row->setSelected(classes.contains(style.cssClassName()));
        connect(row, &MenuTextStyleWidgetItem::styleSelected, this, &MenuTextStyleWidget::onStyleSelected);
        connect(row, &MenuTextStyleWidgetItem::requestRemoveStyle, this, &MenuTextStyleWidget::onRemoveStyle);
        connect(row, &MenuTextStyleWidgetItem::requestEditNameStyle, this,
                &MenuTextStyleWidget::requestEditNameStyle);
        // The name is cleared on the first match, so a new style flashes once and not again at
        // later refreshes.
        if (!mLastCreatedClass.isEmpty() && style.cssClassName() == mLastCreatedClass) {
            mLastCreatedClass.clear();
            row->flash();
        }
        mRows.append(row);
        mListLayout->addWidget(row);
    }
    // Lets pending events, such as the layout requests of the new rows, run before the height is
    // measured. Other slots may run inside this call, so code that uses the styles or the rows
    // belongs above it.
    QCoreApplication::processEvents();
    // A fixed height does not follow the content, so it is set again whenever the number of rows
    // may have changed.
    setFixedHeight(minimumSizeHint().height());
    LOG_RECORD(LogRecord::Trace) << "fixHeightTool #0";
}

void MenuTextStyleWidget::fixHeightTool() {}

void MenuTextStyleWidget::onStyleSelected(FormatBlocStyle style)
{
    // The in-place editor applies the style to its selection; without an
    // edition in progress there is nothing to apply it to.
    TextEditorGuiManager *manager = TextEditorGuiManager::instance();
    if (manager->editor() && manager->isEditing())
        manager->editor()->applyStyleClass(style.cssClassName());
    else
        LOG_RECORD(LogRecord::Trace) << "No classic text is being edited: the style " << style.cssClassName()
                                     << " is not applied";
    // The menu closes whether or not the style could be applied.
    hide();
}

void MenuTextStyleWidget::onDuplicateStyle()
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    ProjectTextStyles &styles = project->textStyles();
    const QStringList classes = styles.styleClassesOf(mState);
    // The default style is the fallback. The search runs from the end, so the last matching style
    // in project order wins: with classes of B and C in a list A, B, C, it is C that is
    // duplicated.
    FormatBlocStyle source = styles.defaultStyle();
    const QList<FormatBlocStyle> all = styles.styles();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (classes.contains(it->cssClassName())) {
            source = *it;
            break;
        }
    }
    const FormatBlocStyle created = styles.duplicateStyle(source.cssClassName());
    // Must be set before afterStylesChange, whose refresh looks for this class to flash its row.
    mLastCreatedClass = created.cssClassName();
    afterStylesChange();
}

void MenuTextStyleWidget::onRemoveStyle(QString style_class)
{
    Project *project = ProjectProxyGlobal::currentProject();
    // When removeStyle reports false, nothing is saved or rebuilt.
    if (!project || !project->textStyles().removeStyle(style_class))
        return;
    afterStylesChange();
}

void MenuTextStyleWidget::afterStylesChange()
{
    // Not tested for null here: callers must have found an open project first.
    Project *project = ProjectProxyGlobal::currentProject();
    QString error;
    // A failed save is only logged; the change stays in memory and the menu still shows it.
    if (!project->save(&error))
        LOG_RECORD(LogRecord::Failure) << "Project not saved after a change of its text styles: " << error;
    refresh();
    emit GuiEditorSignalConnector::instance()->requestReloadCssStyles();
}
