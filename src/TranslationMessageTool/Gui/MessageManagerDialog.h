#pragma once

#include "Dialog.h"
#include "TranslationMessageTool/TranslationMessageToolContext.h"

class PanelConfigTranslationMessage;
class PanelResultsTranslationMessage;
class Project;

// The site-texts translation tool: the project's multilingual texts shown two
// languages at a time, found by search words, pages or pending translation,
// and edited in working copies that reach the project only when the dialog
// is accepted.
class MessageManagerDialog : public Dialog
{
    Q_OBJECT

public:
    MessageManagerDialog(Project *project, QWidget *parent = nullptr);

    // Brings the project's site-search words up to date behind a modal
    // progress dialog, then runs the tool modally over the open project.
    static void showDialog(QWidget *parent);

    const TranslationMessageToolContext &context() const { return mContext; }
    PanelConfigTranslationMessage *configPanel() const { return mConfig; }
    PanelResultsTranslationMessage *resultsPanel() const { return mResults; }

    void accept() override;
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Writes every working copy into its project text, marks the languages
    // shown as changed for the site search, saves the pages.
    void writeEditedTexts();

    TranslationMessageToolContext mContext;
    PanelConfigTranslationMessage *mConfig;
    PanelResultsTranslationMessage *mResults;
};
