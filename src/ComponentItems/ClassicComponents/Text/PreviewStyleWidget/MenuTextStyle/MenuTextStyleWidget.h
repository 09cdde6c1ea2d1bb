#pragma once

#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/FormatBlocStyle.h"
#include "PopupMenu.h"
#include "StateFormatProperties.h"

#include <QList>

class MenuTextStyleWidgetItem;
class QVBoxLayout;

// The pop-up list of the project's text styles under the style preview: a
// row per style (choose, edit, remove) and a header button that adds a style
// by duplicating the one under the cursor. Adding and removing save the
// project at once and are not undo steps. Deletes itself when closed.
class MenuTextStyleWidget : public PopupMenu
{
    Q_OBJECT
public:
    // The state is the selection's format when the menu opens.
    MenuTextStyleWidget(QWidget *parent, const StateFormatProperties &state);

    const QList<MenuTextStyleWidgetItem *> &rows() const { return mRows; }

signals:
    void requestEditNameStyle(QString style_class);

public slots:
    void refresh();
    void fixHeightTool();
    void onStyleSelected(FormatBlocStyle style);
    void onDuplicateStyle();
    void onRemoveStyle(QString style_class);

protected:
    void initializeContent() override;

private:
    // Saves the project after a change of its styles; every view reloads them.
    void afterStylesChange();

    StateFormatProperties mState;
    QVBoxLayout *mListLayout = nullptr;
    QList<MenuTextStyleWidgetItem *> mRows;
    QString mLastCreatedClass;
};
