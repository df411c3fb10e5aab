/*
 * Decodes UTF-8 one character at a time and shortens text without splitting a character, both by
 * recognising continuation bytes.
 */
#include "engine/utf8.h"

#include <bit>

namespace zubbly {
namespace {

bool continuesCharacter(char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
  constexpr char32_t replacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement;

  // For a lead byte of 0xE2 the length is 3 and the mask 0x0F, which leaves 2 as the top bits.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text, so the next call starts with it.
    if (text.empty() || !continuesCharacter(text.front())) return replacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::string firstBytes(std::string_view text, std::size_t count) {
  if (text.size() <= count) return std::string(text);
  while (count > 0 && continuesCharacter(text[count])) --count;
  return std::string(text.substr(0, count));
}

}  // namespace zubbly
