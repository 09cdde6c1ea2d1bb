#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class InfoProcessingCheckTr;
class Project;
class SmtTextTranslatableItem;
class TrApiProcessorContext;

// The passes of automatic translation over the project's multilingual
// texts. Each runs on a worker thread while the GUI thread waits in a modal
// progress dialog, so the project is not locked.
class AutoTranslatorProjectProcessor
{
public:
    // Fills the record (emptied first) with the translations that are out
    // of date: their source changed since they were made, or were never made;
    // apart, those that would replace a text written by hand.
    static void checkTranslations(Project *project, InfoProcessingCheckTr *record);
    // Writes the translations of the processed jobs into their texts, with
    // the source they were made from, and marks what changed; a failed job
    // is logged and its text kept, so that the next check offers it again.
    // Saves the changed pages.
    static void applyTranslations(Project *project, const QList<TrApiProcessorContext> &contexts);
    // Forgets, for the languages given by code, the source each translation
    // was made from, so that the next check offers them again; then saves
    // the project.
    static bool resetTranslations(Project *project, const QStringList &langCodes, QString *error = nullptr);
    // The MD5 of the text's content (UTF-8), in hexadecimal.
    static QString sourceMd5(const SmtTextTranslatableItem &text);
};
