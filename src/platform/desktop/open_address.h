// Hands a web or mail address to the desktop's browser or mail program.
#pragma once

#include <string>

namespace zubbly {

class Console;

// The address is one argument of xdg-open; no shell reads it.
void openInDesktop(Console& console, const std::string& address);

}  // namespace zubbly
