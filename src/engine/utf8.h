// Reading UTF-8 text by characters rather than bytes.
#pragma once

#include <string>
#include <string_view>

namespace zubbly {

// Takes one character off the front of a text that is not empty. A stray byte gives U+FFFD.
char32_t takeCharacter(std::string_view& text);

// At most `count` bytes of the text, never cut inside a character.
std::string firstBytes(std::string_view text, std::size_t count);

}  // namespace zubbly
