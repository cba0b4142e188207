#pragma once
// One run through the whole program as a user makes it: title, menu, three
// wrong keys, the dialogue with 20 words of which 10 are kept, the viewer
// over those 10, quit. After each step the screen has settled (the program
// waits for a key) and the step is handed to `settled` with its label.

#include <functional>
#include <string>

#include "harness.h"

namespace trombal::bench {

using SettledStep = std::function<void(const std::string& label)>;

// False (with the reason on stderr) when the program did not behave as the
// script expects.
bool run_script(e2e::Session& session, const SettledStep& settled);

}  // namespace trombal::bench
