#pragma once

#include <QString>

class DataItemBase;

// The element id of a form input's button, which its label names:
// "form_input" followed by the component's CSS id.
QString formInputId(const DataItemBase &item);
