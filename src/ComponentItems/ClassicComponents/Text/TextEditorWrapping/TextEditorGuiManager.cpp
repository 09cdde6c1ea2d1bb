#include "TextEditorGuiManager.h"

#include <QCoreApplication>

TextEditorGuiManager *TextEditorGuiManager::instance()
{
    static QPointer<TextEditorGuiManager> manager;
    if (!manager)
        manager = new TextEditorGuiManager(QCoreApplication::instance());
    return manager;
}

TextComponentEditor *TextEditorGuiManager::editor() const
{
    return nullptr;
}

TextEditorGuiManager::TextEditorGuiManager(QObject *parent) : QObject(parent) {}
