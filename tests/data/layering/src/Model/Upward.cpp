// A model file that reaches the editor.

#include "Editor/View.h"
