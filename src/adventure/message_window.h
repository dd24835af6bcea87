// The message window of adventure scenes: the board along the bottom of the
// screen, the blinking "go on" indicator and the speaker's face. The text
// inside it is drawn with message_layout.h.
#pragma once

struct AdventureWindowState {
    int board = -1;       // "graphic/system/AdvMessageBoad.bmp"
    int indicator = -1;   // "graphic/system/pushNext.bmp"
    int blinkMs = 0;      // indicator timer; runs on across pages and scenarios
};
extern AdventureWindowState AdventureWindow;

// Where the board and the indicator sit, and where the face goes inside it.
constexpr int AdventureBoardX = 16;
constexpr int AdventureBoardY = 350;
constexpr int AdventureFaceX = 26;
constexpr int AdventureFaceY = 360;
// Top of the first text line in the board.
constexpr int AdventureTextY = 360;
// Width the adventure and the in-stage dialogue lay their text out in.
constexpr int MessageTextWidth = 468;

// Once at start-up: loads the board and the indicator, restarts the blink
// timer and sends the adventure scene to the stage select.
void LoadMessageWindowGraphics();

// Each frame a page is shown, after the background and the stands: the board,
// the indicator (hidden for one second, shown for the next), and `face`
// (-1 draws none).
void DrawAdventureWindow(int face);
