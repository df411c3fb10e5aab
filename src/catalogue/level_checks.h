// The rules that every level keeps, so that the board never has to doubt its record.
#pragma once

#include <stdexcept>

#include "catalogue/level_record.h"

namespace zubbly {

// A level that is missing, malformed or breaks a rule.
class LevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws a LevelError that states the first broken rule. Takes the record as it is stored, before
// it has been placed on a screen.
void checkLevelRecord(const LevelRecord& record);

}  // namespace zubbly
