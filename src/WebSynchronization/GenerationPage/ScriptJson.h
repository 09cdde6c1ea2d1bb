#pragma once

#include <QString>

class QJsonDocument;

// The document as indented JSON that a page can carry inside a <script>
// element: "<", ">" and "&" are written as \u003c, \u003e and \u0026, so
// that no text of the data can close the element or start markup.
QString jsonForScript(const QJsonDocument &document);
