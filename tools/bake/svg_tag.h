// An SVG element's name and attributes, open to change before they are written out.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace zubbly::bake {

struct SvgTag {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;

  // Leaves out what means nothing to the renderer: names, our own data and editors' notes.
  static SvgTag of(pugi::xml_node node);

  // Sets an attribute so that it also wins over the element's `style`.
  void override(const std::string& attribute, const std::string& value);
  // Removes an attribute and gives its value.
  std::string take(const std::string& attribute, const std::string& fallback = "");

  std::string opening() const;
  std::string closing() const { return "</" + name + ">"; }
};

std::string escapeXml(std::string_view text);

// The numbers of an attribute such as `viewBox`; none if it is absent.
std::vector<double> numbersOf(pugi::xml_attribute attribute);

}  // namespace zubbly::bake
