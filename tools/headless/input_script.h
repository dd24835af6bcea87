// Scripted input for the headless runner: one line per change, "FRAME BUTTONS".
//
//   # comment
//   0   -            nothing pressed
//   30  a            attack from frame 30
//   45  right+b      right and jump from frame 45
//   90  esc          Escape from frame 90
//   120 f5           the reload key pressed once, at frame 120 (heeded with --dev)
//
// The mask of a line holds from its frame until the next line.
#pragma once

#include <string>
#include <vector>

struct ScriptedFrameInput {
    int frame = 0;
    int mask = 0;
    bool escape = false;
    bool reload = false;  // pressed once, at the line's frame
};

struct InputScript {
    std::vector<ScriptedFrameInput> changes;  // sorted by frame
};

// Parses script text. False with `error` naming the line on a bad line.
bool ParseInputScript(const std::string& text, InputScript& script, std::string& error);

// Walks a script frame by frame; frames must be asked for in increasing order.
struct InputCursor {
    size_t next = 0;
    ScriptedFrameInput current;
};

// The input in force at `frame`.
ScriptedFrameInput InputAtFrame(const InputScript& script, InputCursor& cursor, int frame);
