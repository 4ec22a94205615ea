#pragma once

#include <string>
#include <utility>

namespace Core {

// One row of the number suffix table: the row's value and the suffix written after
// the mantissa.
struct NumberAbbrev {
  NumberAbbrev(double newNum, std::string newAbbrev)
      : number(newNum), abbrev(std::move(newAbbrev)) {}

  double number;
  std::string abbrev;
};

}  // namespace Core
