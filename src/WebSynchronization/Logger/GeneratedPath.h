#pragma once

#include <QString>

// Paths of generated files as the generation writes, records, deletes and
// queues them: relative to the folder of the generated site, with "/".
namespace GeneratedPath {

// Whether the relative path names a file inside the folder: not empty, not
// absolute, no backslash, no control character, no ".." component, and
// inside the folder once cleaned and once the links on the way are
// followed. The reason in error otherwise. Every path the generation
// writes, deletes or queues for the server passes here first.
bool check(const QString &folder, const QString &relative, QString *error = nullptr);
// Whether the text holds a control character (line ends included).
bool hasControlCharacter(const QString &text);

} // namespace GeneratedPath
