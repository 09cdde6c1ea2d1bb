#pragma once

class QKeyEvent;

// Recognition of key events.
namespace EventUtils {

// The platform's Delete key (keypad included); Shift+Delete, which cuts, is not.
bool match_KeyDelete(const QKeyEvent *event);

} // namespace EventUtils
