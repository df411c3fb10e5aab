// Reading UTF-8 text by characters rather than bytes.
#pragma once

#include <string>
#include <string_view>

namespace zubbly {

// Takes one character off the front of a text that is not empty. A stray byte gives U+FFFD.
char32_t takeCharacter(std::string_view& text);

// At most `count` characters of the text, never cut inside one.
std::string firstCharacters(std::string_view text, int count);

}  // namespace zubbly
