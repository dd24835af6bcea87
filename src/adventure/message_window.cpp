#include "adventure/message_window.h"

void LoadMessageWindowGraphics() {}
