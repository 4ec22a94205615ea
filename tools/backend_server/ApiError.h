/*
 * Gives operations one exception type to fail with and the functions that render an outcome as
 * JSON. An operation picks a constant from Errors and throws an ApiError with a message and
 * optional details; ErrorBody renders that error, while SuccessBody wraps an ordinary result. The
 * HTTP status is kept apart from the kind, so it can differ without changing the error's name or
 * number.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace BackendServer {

// One of the backend's error kinds: its name, number and HTTP status.
struct ErrorKind {
  // Not owned: copies of a kind share the pointer, so it must point to text that outlives them,
  // such as a string literal.
  const char* name;
  // Sent as errorCode. It tells apart errors that share an HTTP status, such as 1000 and 1001,
  // both 400.
  int code;
  // Only the starting value; ApiError keeps its own status, which may differ.
  int httpStatus;
};

namespace Errors {
// Being inline, each constant is one object for the whole program, however many sources include
// this header.
inline constexpr ErrorKind InvalidParams{"InvalidParams", 1000, 400};
inline constexpr ErrorKind AccountNotFound{"AccountNotFound", 1001, 400};
inline constexpr ErrorKind InvalidTitleId{"InvalidTitleId", 1004, 400};
inline constexpr ErrorKind EmailAddressNotAvailable{"EmailAddressNotAvailable", 1006, 400};
inline constexpr ErrorKind InvalidUsername{"InvalidUsername", 1007, 400};
inline constexpr ErrorKind UsernameNotAvailable{"UsernameNotAvailable", 1009, 400};
inline constexpr ErrorKind AccountAlreadyLinked{"AccountAlreadyLinked", 1011, 400};
inline constexpr ErrorKind LinkedAccountAlreadyClaimed{"LinkedAccountAlreadyClaimed", 1012, 400};
inline constexpr ErrorKind FileNotFound{"FileNotFound", 1045, 400};
inline constexpr ErrorKind BodyTooLarge{"BodyTooLarge", 1068, 413};
inline constexpr ErrorKind InvalidRequest{"InvalidRequest", 1071, 400};
inline constexpr ErrorKind NotAuthenticated{"NotAuthenticated", 1074, 401};
inline constexpr ErrorKind NotAuthorized{"NotAuthorized", 1089, 403};
inline constexpr ErrorKind InvalidSessionTicket{"InvalidSessionTicket", 1100, 401};
inline constexpr ErrorKind InternalServerError{"InternalServerError", 1110, 500};
inline constexpr ErrorKind LinkedDeviceAlreadyClaimed{"LinkedDeviceAlreadyClaimed", 1118, 400};
inline constexpr ErrorKind ServiceUnavailable{"ServiceUnavailable", 1123, 503};
inline constexpr ErrorKind InvalidAPIEndpoint{"InvalidAPIEndpoint", 1131, 404};
inline constexpr ErrorKind CloudScriptNotFound{"CloudScriptNotFound", 1136, 400};
inline constexpr ErrorKind InvalidEmailOrPassword{"InvalidEmailOrPassword", 1142, 400};
inline constexpr ErrorKind InvalidContentType{"InvalidContentType", 1144, 400};
inline constexpr ErrorKind KeyLengthExceeded{"KeyLengthExceeded", 1145, 400};
inline constexpr ErrorKind DataLengthExceeded{"DataLengthExceeded", 1146, 400};
inline constexpr ErrorKind TradeAcceptingUserNotAllowed{"TradeAcceptingUserNotAllowed", 1156, 400};
inline constexpr ErrorKind TradeStatusNotValidForCancelling{"TradeStatusNotValidForCancelling",
                                                            1159, 400};
inline constexpr ErrorKind TradeStatusNotValidForAccepting{"TradeStatusNotValidForAccepting", 1160,
                                                           400};
inline constexpr ErrorKind TradeDoesNotExist{"TradeDoesNotExist", 1161, 400};
inline constexpr ErrorKind DeleteKeyConflict{"DeleteKeyConflict", 1187, 400};
inline constexpr ErrorKind APIClientRequestRateLimitExceeded{"APIClientRequestRateLimitExceeded",
                                                             1199, 429};
inline constexpr ErrorKind InvalidJSONContent{"InvalidJSONContent", 1200, 400};
// The three EntityToken kinds share status 401, so only name and number tell a missing token from
// an invalid or expired one.
inline constexpr ErrorKind EntityTokenMissing{"EntityTokenMissing", 1334, 401};
inline constexpr ErrorKind EntityTokenInvalid{"EntityTokenInvalid", 1335, 401};
inline constexpr ErrorKind EntityTokenExpired{"EntityTokenExpired", 1336, 401};
inline constexpr ErrorKind EntityFileOperationPending{"EntityFileOperationPending", 1350, 400};
inline constexpr ErrorKind NoEntityFileOperationPending{"NoEntityFileOperationPending", 1351, 400};
}  // namespace Errors

// An error answer: thrown by an operation, turned into the backend's error body.
class ApiError : public std::runtime_error {
 public:
  // Details, if given, should be an object keyed by field name; ErrorBody leaves out anything that
  // is not an object.
  ApiError(const ErrorKind& kind, std::string message, nlohmann::json details = nlohmann::json());

  const ErrorKind& Kind() const { return kind_; }
  // The status to answer with; Kind().httpStatus ignores an override.
  int HttpStatus() const { return httpStatus_; }
  const nlohmann::json& Details() const { return details_; }
  // An answer with another HTTP status than the kind's own (fault injection).
  ApiError WithHttpStatus(int status) const;

 private:
  // Held by value, so the error does not depend on the lifetime of the kind it was built from.
  ErrorKind kind_;
  int httpStatus_;
  nlohmann::json details_;
};

// An InvalidParams error whose errorDetails names the field.
ApiError InvalidField(const std::string& field, const std::string& message);

// The reason phrase the backend puts in "status" ("BadRequest", "Unauthorized", ...).
std::string HttpStatusName(int status);
// {"code","status","error","errorCode","errorMessage"[,"errorDetails"]}.
nlohmann::json ErrorBody(const ApiError& error);
// {"code":200,"status":"OK","data":data}.
nlohmann::json SuccessBody(nlohmann::json data);

}  // namespace BackendServer
