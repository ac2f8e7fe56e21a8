// The common ground of the native SDK modules: the two entry calls into the Java
// bridge, the registration of a module's wrapper version, and the reading of the
// replies that come back as messages.
//
//   nlohmann::ordered_json args;                 // keys are written in the order set
//   args["gameVersion"] = "1.2.0";
//   platform::PlatformUtil::CallFunc_Init("QZCombine", "doInit", args);
//   std::string channel = platform::PlatformUtil::CallFunc("QZCombine", "getChannelId").value_or("");
//
//   std::optional<platform::NativeReply> reply = platform::NativeReply::Parse("QZCombine QZCombineLoginCallback", json);
//   if (reply && reply->Status() == "0") Use(reply->Data("open_id"));
//
// An argument object is written as compact JSON text with its keys in the order they
// were set; a call without one (or with a null value) sends the empty text, not "{}".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// The argument object of one native call.
using NativeArgs = nlohmann::ordered_json;

// The reply record of every handler that carries nothing but the status and message.
struct CommonInfo {
  std::string status;
  std::string message;
};

class PlatformUtil {
 public:
  // QZSDKBridgeCallFunc(sdkName, funcName, json); its text is the result (nullopt for null).
  static std::optional<std::string> CallFunc(std::string_view sdkName, std::string_view funcName);
  static std::optional<std::string> CallFunc(std::string_view sdkName, std::string_view funcName, const NativeArgs& info);
  // QZSDKBridgeDoInit(sdkName, json): `funcName` stays on this side.
  static void CallFunc_Init(std::string_view sdkName, std::string_view funcName);
  static void CallFunc_Init(std::string_view sdkName, std::string_view funcName, const NativeArgs& info);

  // Tells the native side which wrapper version talks to it: reads the built-in text
  // asset `versionPath` ({"module", "version", "language"}) and calls `registFunc` with
  // those three keys, each falling back when absent or empty (the default module id,
  // "Version Error", WrapperLanguage). A missing asset or one that is not a JSON object
  // is logged as a warning and nothing is registered.
  static void RegistModule(std::string_view versionPath, std::string_view sdkName, std::string_view registFunc,
                           std::string_view defaultModuleName);

  // The JSON text of an argument object: empty for null, compact otherwise. Text that
  // is not valid UTF-8 is written with replacement characters instead of failing.
  static std::string ToJsonText(const NativeArgs& info);

  // The language registered when a version asset names none: the engine and the
  // wrapper's programming language.
  static constexpr const char* WrapperLanguage = "QebHeadlessEngine-C++";
};

// One reply of the native side: a JSON object with "status", "message" and "data".
// Every value is read as text: a string as it is, a number as its decimal text, true
// and false as "true" and "false", null as the empty text, an object or array as its
// JSON text. An absent key, inside "data" too and when "data" itself is absent or not
// an object, reads as the empty text.
class NativeReply {
 public:
  // Reads one reply. Text that is not a JSON object is logged as an error naming
  // `where` (its content is not logged: replies may carry tokens) and gives nullopt.
  static std::optional<NativeReply> Parse(std::string_view where, std::string_view json);

  const std::string& Status() const { return status_; }
  const std::string& Message() const { return message_; }
  bool HasStatus() const { return hasStatus_; }
  // A key of the "data" object.
  std::string Data(std::string_view key) const;
  CommonInfo Common() const { return {status_, message_}; }

 private:
  NativeReply() = default;

  std::string status_;
  std::string message_;
  bool hasStatus_ = false;
  std::map<std::string, std::string, std::less<>> data_;
};

}  // namespace platform
