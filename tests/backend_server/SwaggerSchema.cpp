/*
 * Loads the description documents and compares JSON values with their schemas, gathering
 * mismatches as readable lines instead of stopping at the first. CheckAnswer and CheckRequest look
 * up the document that has the path, follow the post operation's reference to a named response or
 * parameter, and pass its schema to Check. Check then calls itself through references, arrays,
 * maps and members, extending the location text as it goes down. References are resolved inside
 * the document where the path was found. The documents are loaded once by the constructor and only
 * read afterwards.
 */
#include "SwaggerSchema.h"

#include <fstream>

namespace BackendTest {

using nlohmann::json;

namespace {

// Keeps what follows the last slash, so "#/definitions/Item" gives "Item". The caller must know
// which section to look in. A schema without $ref makes at() throw.
std::string RefName(const json& schema) {
  const std::string ref = schema.at("$ref").get<std::string>();
  return ref.substr(ref.rfind('/') + 1);
}

// The integer test must come before the general number test, which is true for integers too: 5
// gives "integer" and 5.0 gives "number".
std::string TypeOf(const json& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return "boolean";
  if (value.is_number_integer()) return "integer";
  if (value.is_number()) return "number";
  if (value.is_string()) return "string";
  if (value.is_array()) return "array";
  return "object";
}

}  // namespace

// A missing folder or a file that is not valid JSON throws, so a broken description fails loudly
// instead of leaving operations out.
SwaggerSchema::SwaggerSchema(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().string().ends_with(".swagger.json")) {
      std::ifstream in(entry.path());
      documents_.push_back({json::parse(in)});
    }
  }
}

// Returns the first document that has the path, or null. The pointer goes into documents_ and
// stays valid because that list does not change after construction.
const SwaggerSchema::Document* SwaggerSchema::DocumentOf(const std::string& path) const {
  for (const auto& document : documents_) {
    if (document.root.at("paths").contains(path)) return &document;
  }
  return nullptr;
}

bool SwaggerSchema::HasOperation(const std::string& path) const { return DocumentOf(path); }

std::optional<int> SwaggerSchema::ErrorNumber(const std::string& name) const {
  for (const auto& document : documents_) {
    const auto& errors = document.root.at("x-ms-docs-errors-mapping");
    // An entry without an id is passed over and the next document is tried.
    if (errors.contains(name) && errors[name].contains("id")) return errors[name]["id"].get<int>();
  }
  return std::nullopt;
}

void SwaggerSchema::Check(const Document& document, const json& schema, const json& value,
                          const std::string& where, std::vector<std::string>& problems) const {
  const json& definitions = document.root.at("definitions");
  if (schema.contains("$ref")) {
    const json& definition = definitions.at(RefName(schema));
    // The description types dictionaries (e.g. GetUserData's Data) as their value
    // record; such a member is a map from keys to that record.
    if (value.is_object() && definition.contains("properties")) {
      // For a record described with Value and Permission, {"Save": {"Value": "x"}} is a map: Save
      // is not a described member and its item is an object. {"Value": "x"} is the record itself,
      // because Value is described. One such key, or one item that is not an object, rules the map
      // out.
      bool map = true;  // an empty object is an empty map
      for (const auto& [key, item] : value.items()) {
        if (definition["properties"].contains(key) || !item.is_object()) map = false;
      }
      if (map) {
        for (const auto& [key, item] : value.items()) {
          Check(document, definition, item, where + "[" + key + "]", problems);
        }
        return;
      }
    }
    Check(document, definition, value, where, problems);
    return;
  }
  const std::string type = schema.value("type", std::string());
  const std::string found = TypeOf(value);
  // The listed values are compared whole, and this ends the check, so the schema's type is not
  // looked at for an enum.
  if (schema.contains("enum")) {
    const auto& values = schema["enum"];
    if (std::find(values.begin(), values.end(), value) == values.end()) {
      problems.push_back(where + ": " + value.dump() + " is not one of " + values.dump());
    }
    return;
  }
  if (type == "object" && !schema.contains("properties") &&
      !schema.contains("additionalProperties")) {
    return;  // free-form: a function result, custom tags, title data
  }
  // An integer is accepted where a number is described, but 5.0 is a problem where an integer is.
  // A null is a problem for any named type. A schema with no type passes here and is not looked
  // into further.
  if (type == "number" ? (found != "number" && found != "integer")
                       : (!type.empty() && found != type)) {
    problems.push_back(where + ": " + found + " where the description has " + type);
    return;
  }
  if (type == "array" && schema.contains("items")) {
    for (size_t i = 0; i < value.size(); ++i) {
      Check(document, schema["items"], value[i], where + "[" + std::to_string(i) + "]", problems);
    }
    return;
  }
  if (type != "object") return;
  if (schema.contains("additionalProperties")) {
    for (const auto& [key, item] : value.items()) {
      Check(document, schema["additionalProperties"], item, where + "[" + key + "]", problems);
    }
    return;
  }
  // The returns above guarantee that properties exists here, which matters because operator[] on a
  // const JSON object must not be given an absent key.
  const json& properties = schema["properties"];
  for (const auto& required : schema.value("required", json::array())) {
    if (!value.contains(required.get<std::string>())) {
      problems.push_back(where + ": lacks the required member " + required.get<std::string>());
    }
  }
  for (const auto& [key, item] : value.items()) {
    if (!properties.contains(key)) {
      problems.push_back(where + ": has the member " + key + ", which the description lacks");
      // There is no schema to check an unknown member against, so only its presence is reported.
      continue;
    }
    Check(document, properties[key], item, where + "." + key, problems);
  }
}

std::vector<std::string> SwaggerSchema::CheckAnswer(const std::string& path, int status,
                                                    const json& body) const {
  std::vector<std::string> problems;
  const Document* document = DocumentOf(path);
  if (!document) return {path + ": not in the description"};
  // The value() calls below throw on anything but an object, so other bodies are turned away
  // first.
  if (body.is_null() || !body.is_object()) return {path + ": the answer is not a JSON object"};
  const json& post = document->root["paths"][path]["post"];
  // The 400 response stands in for every failure, so a 401 or 403 body is checked against the same
  // error schema.
  const std::string key = status == 200 ? "200" : "400";
  const std::string response = RefName(post["responses"][key]);
  Check(*document, document->root["responses"][response]["schema"], body, "answer", problems);
  // A failed answer must also agree with the error list: its name has to be listed and errorCode
  // has to be that name's number. The defaults -1 and 0 make an absent errorCode or code show up
  // as a mismatch.
  if (status != 200) {
    const auto number = ErrorNumber(body.value("error", std::string()));
    if (!number) {
      problems.push_back("answer: the error " + body.value("error", std::string()) +
                         " is not in the description's error list");
    } else if (*number != body.value("errorCode", -1)) {
      problems.push_back("answer: errorCode " + std::to_string(body.value("errorCode", -1)) +
                         " where the description numbers " + body.value("error", std::string()) +
                         " " + std::to_string(*number));
    }
    if (body.value("code", 0) != status) problems.push_back("answer: code differs from the status");
  }
  return problems;
}

std::vector<std::string> SwaggerSchema::CheckRequest(const std::string& path,
                                                     const json& body) const {
  std::vector<std::string> problems;
  const Document* document = DocumentOf(path);
  if (!document) return {path + ": not in the description"};
  const json& post = document->root["paths"][path]["post"];
  // Only the first listed parameter is followed, and it has to be a reference.
  const std::string parameter = RefName(post["parameters"][0]);
  Check(*document, document->root["parameters"][parameter]["schema"], body, "request", problems);
  return problems;
}

}  // namespace BackendTest
