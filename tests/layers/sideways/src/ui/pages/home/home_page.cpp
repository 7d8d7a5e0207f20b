#include "ui/pages/keymap/layer_tab.h"
#include "model/behavior.h"
