#pragma once

#include <QString>

class DataItemBase;

// The element id of a form input that its label points at: "form_input"
// followed by the component's CSS id. Shared by the classic and the
// second-generation check inputs.
QString formInputId(const DataItemBase &item);
