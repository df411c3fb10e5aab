// Reading the journal in a test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace zubbly {

// The names of the entries of one kind. The journal forgets the others too.
inline std::vector<std::string> takeNames(Journal& journal, std::string_view kind) {
  std::vector<std::string> names;
  for (Journal::Entry& entry : journal.take()) {
    if (entry.kind == kind) names.push_back(std::move(entry.name));
  }
  return names;
}

}  // namespace zubbly
