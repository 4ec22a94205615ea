#pragma once

#include <string>
#include <string_view>

// Helpers of the scenario commands that check a value.
class ScenarioChecks {
 public:
  // A whole text read as a finite number.
  static bool ParseNumber(std::string_view text, double& value);
  // Compares `actual` with `wanted`: a number, optionally after >=, <=, > or <.
  // Returns an empty text when it holds, else what differs, naming `field`; a bad
  // `wanted` gives "COMMAND FIELD needs a number ...".
  static std::string CheckNumber(std::string_view command, std::string_view field, double actual,
                                 std::string_view wanted);
  // The same for "true" or "false".
  static std::string CheckBool(std::string_view command, std::string_view field, bool actual,
                               std::string_view wanted);
};
