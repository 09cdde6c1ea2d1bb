#pragma once

// Registers what the model asks of the editor (Registry/EditorFactories,
// Registry/EditorHooks): the makers of the scene items, renderers and
// property tabs, and the editor's answers to the model's requests. Called
// once by main, after registerPersistentClasses, and by every editor test.
// Safe to call again.
void registerEditorHooks();
