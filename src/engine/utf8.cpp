#include "engine/utf8.h"

#include <bit>

namespace zubbly {

char32_t takeCharacter(std::string_view& text) {
  constexpr char32_t replacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::string firstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  while (count-- > 0 && !rest.empty()) takeCharacter(rest);
  return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace zubbly
