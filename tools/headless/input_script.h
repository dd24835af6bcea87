// Scripted input for the headless runner: one line per change, "FRAME BUTTONS".
//
//   # comment
//   0   -            nothing pressed
//   30  a            attack from frame 30
//   45  right+b      right and jump from frame 45
//   90  esc          Escape from frame 90
//   120 pad-a+pad-up the virtual controller's bottom face button and its cross
//   120 f5           the reload key pressed once, at frame 120 (heeded with --dev)
//
// The mask of a line holds from its frame until the next line. The plain
// words are keys of the keyboard; "pad-" and a controller button's name (as
// the settings file names them: a b x y back start lb rb up down left right
// ...) are buttons of the virtual controller.
#pragma once

#include <string>
#include <vector>

struct ScriptedFrameInput {
    int frame = 0;
    int mask = 0;
    bool escape = false;
    unsigned padButtons = 0;  // bit n: the controller's button n held
    bool reload = false;  // pressed once, at the line's frame
};

struct InputScript {
    std::vector<ScriptedFrameInput> changes;  // sorted by frame
};

// Whether any line presses a button of the virtual controller.
bool UsesController(const InputScript& script);

// Parses script text. False with `error` naming the line on a bad line.
bool ParseInputScript(const std::string& text, InputScript& script, std::string& error);

// Walks a script frame by frame; frames must be asked for in increasing order.
struct InputCursor {
    size_t next = 0;
    ScriptedFrameInput current;
};

// The input in force at `frame`.
ScriptedFrameInput InputAtFrame(const InputScript& script, InputCursor& cursor, int frame);
