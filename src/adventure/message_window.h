// The message window of adventure scenes and in-stage dialogue.
#pragma once

void LoadMessageWindowGraphics();
