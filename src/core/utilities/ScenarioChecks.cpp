/*
 * Checks a measured value against the text a scenario expects and reports the outcome as text,
 * empty for success. Malformed expectations get a message naming the command, real mismatches one
 * naming the field.
 */
#include "core/utilities/ScenarioChecks.h"

#include <charconv>
#include <cmath>

bool ScenarioChecks::ParseNumber(std::string_view text, double& value) {
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12x" fails although 12 was already written to value;
  // isfinite refuses "inf" and "nan", which from_chars accepts.
  return read.ec == std::errc() && read.ptr == text.data() + text.size() && std::isfinite(value);
}

std::string ScenarioChecks::CheckNumber(std::string_view command, std::string_view field,
                                        double actual, std::string_view wanted) {
  std::string_view op = "==";
  // The two-character operators come first: otherwise ">=5" would match ">" and leave "=5", which
  // is no number.
  for (std::string_view prefix : {">=", "<=", ">", "<"}) {
    if (wanted.starts_with(prefix)) {
      op = prefix;
      wanted.remove_prefix(prefix.size());
      break;
    }
  }
  double value = 0;
  if (!ParseNumber(wanted, value)) {
    return std::string(command) + " " + std::string(field) +
           " needs a number (optionally after >=, <=, >, <)";
  }
  const bool holds = op == ">="   ? actual >= value
                     : op == "<=" ? actual <= value
                     : op == ">"  ? actual > value
                     : op == "<"  ? actual < value
                                  : actual == value;
  if (holds) return {};
  return std::string(field) + " is " + std::to_string(actual) + ", expected " + std::string(op) +
         " " + std::string(wanted);
}

std::string ScenarioChecks::CheckBool(std::string_view command, std::string_view field, bool actual,
                                      std::string_view wanted) {
  if (wanted != "true" && wanted != "false") {
    return std::string(command) + " " + std::string(field) + " needs true or false";
  }
  if (actual == (wanted == "true")) return {};
  return std::string(field) + " is " + (actual ? "true" : "false") + ", expected " +
         std::string(wanted);
}
