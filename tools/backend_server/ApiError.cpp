/*
 * Builds the exceptions that operations throw and renders them, or a result, as JSON bodies. An
 * ApiError starts with its kind's HTTP status; ErrorBody reads the error's own status, so "code"
 * and "status" both follow an override made by WithHttpStatus.
 */
#include "ApiError.h"

namespace BackendServer {

ApiError::ApiError(const ErrorKind& kind, std::string message, nlohmann::json details)
    : std::runtime_error(std::move(message)),
      kind_(kind),
      httpStatus_(kind.httpStatus),
      details_(std::move(details)) {}

// Works on a copy, so the original keeps its status. InvalidParams sent with 503 still reports
// errorCode 1000.
ApiError ApiError::WithHttpStatus(int status) const {
  ApiError copy = *this;
  copy.httpStatus_ = status;
  return copy;
}

ApiError InvalidField(const std::string& field, const std::string& message) {
  return ApiError(Errors::InvalidParams, "Invalid input parameters",
                  nlohmann::json{{field, nlohmann::json::array({message})}});
}

std::string HttpStatusName(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "BadRequest";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "NotFound";
    case 405:
      return "MethodNotAllowed";
    case 408:
      return "RequestTimeout";
    case 409:
      return "Conflict";
    case 413:
      return "RequestEntityTooLarge";
    case 429:
      return "TooManyRequests";
    case 500:
      return "InternalServerError";
    case 502:
      return "BadGateway";
    case 503:
      return "ServiceUnavailable";
    case 504:
      return "GatewayTimeout";
    default:
      // Unlisted statuses fall back by class: 501 gives "InternalServerError", 418 gives
      // "BadRequest".
      return status >= 500 ? "InternalServerError" : "BadRequest";
  }
}

nlohmann::json ErrorBody(const ApiError& error) {
  nlohmann::json body{{"code", error.HttpStatus()},
                      {"status", HttpStatusName(error.HttpStatus())},
                      {"error", error.Kind().name},
                      {"errorCode", error.Kind().code},
                      {"errorMessage", error.what()}};
  // Details default to a null value, which is left out instead of being sent as null.
  if (error.Details().is_object()) body["errorDetails"] = error.Details();
  return body;
}

nlohmann::json SuccessBody(nlohmann::json data) {
  return nlohmann::json{{"code", 200}, {"status", "OK"}, {"data", std::move(data)}};
}

}  // namespace BackendServer
