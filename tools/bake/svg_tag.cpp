/*
 * Holds an element's name and attributes as text that can be changed and written out while the
 * parsed document stays as it is. Values are kept unescaped and are escaped once, in opening;
 * doing it earlier would escape them twice.
 */
#include "bake/svg_tag.h"

#include <cstdlib>

#include "bake/pose.h"

namespace zubbly::bake {

SvgTag SvgTag::of(pugi::xml_node node) {
  SvgTag tag{node.name()};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    std::string_view name = attribute.name();
    // Renamed before the test for a colon, which would drop it as foreign. If both spellings
    // occur, the first one stays.
    if (name == "xlink:href") name = "href";
    const bool foreign = name.find(':') != name.npos && name != "xml:space";
    if (foreign || name == "id" || name == "class" || name == "xmlns") continue;
    if (!name.starts_with("data-")) tag.attributes.emplace(name, attribute.value());
  }
  return tag;
}

void SvgTag::override(const std::string& attribute, const std::string& value) {
  attributes[attribute] = value;
  const auto style = attributes.find("style");
  // A style declaration beats an attribute, so it needs overriding too. The last declaration wins:
  // fill:red becomes fill:red;fill:blue.
  if (style != attributes.end() && style->second.find(attribute + ":") != std::string::npos) {
    style->second += ";" + attribute + ":" + value;
  }
}

std::string SvgTag::take(const std::string& attribute, const std::string& fallback) {
  const auto entry = attributes.extract(attribute);
  return entry ? entry.mapped() : fallback;
}

std::string SvgTag::opening() const {
  std::string text = "<" + name;
  for (const auto& [attribute, value] : attributes) {
    text.append(" ").append(attribute).append("=\"").append(escapeXml(value)).append("\"");
  }
  // Not self-closing even for an empty element, so the caller has to write the end tag.
  return text + ">";
}

std::string escapeXml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char letter : text) {
    switch (letter) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += letter;
    }
  }
  return escaped;
}

std::vector<double> numbersOf(pugi::xml_attribute attribute) {
  std::vector<double> numbers;
  for (const std::string& word : splitWords(attribute.value())) {
    // A word without a leading number gives 0 and 40px gives 40, so there are as many numbers as
    // words.
    numbers.push_back(std::strtod(word.c_str(), nullptr));
  }
  return numbers;
}

}  // namespace zubbly::bake
