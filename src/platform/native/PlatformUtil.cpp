#include "platform/native/PlatformUtil.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/native/BuiltinTextAssets.h"
#include "platform/native/QZSDKBridge.h"

namespace platform {

namespace detail_PlatformUtil {

// The text form of one JSON value in a reply.
std::string ValueText(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::string:
      return v.get_ref<const std::string&>();
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      return {};
    case nlohmann::json::value_t::boolean:
      return v.get<bool>() ? "true" : "false";
    default:
      return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

std::string TextOf(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? std::string() : ValueText(*it);
}

// Replies are read into a tree and their values written back as text, both by
// recursion; a reply nested deeper than any real one is refused before either.
constexpr int kMaxReplyDepth = 64;

bool NestedTooDeep(std::string_view json) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxReplyDepth) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

}  // namespace detail_PlatformUtil

std::string PlatformUtil::ToJsonText(const NativeArgs& info) {
  if (info.is_null()) return {};
  return info.dump(-1, ' ', false, NativeArgs::error_handler_t::replace);
}

std::optional<std::string> PlatformUtil::CallFunc(std::string_view sdkName, std::string_view funcName) {
  return QZSDKBridge::Current()->QZSDKBridgeCallFunc(sdkName, funcName, "");
}

std::optional<std::string> PlatformUtil::CallFunc(std::string_view sdkName, std::string_view funcName, const NativeArgs& info) {
  const std::string json = ToJsonText(info);
  return QZSDKBridge::Current()->QZSDKBridgeCallFunc(sdkName, funcName, json);
}

void PlatformUtil::CallFunc_Init(std::string_view sdkName, std::string_view funcName) {
  QZSDKBridge::Current()->QZSDKBridgeDoInit(sdkName, "");
}

void PlatformUtil::CallFunc_Init(std::string_view sdkName, std::string_view funcName, const NativeArgs& info) {
  const std::string json = ToJsonText(info);
  QZSDKBridge::Current()->QZSDKBridgeDoInit(sdkName, json);
}

void PlatformUtil::RegistModule(std::string_view versionPath, std::string_view sdkName, std::string_view registFunc,
                                std::string_view defaultModuleName) {
  std::optional<std::string> text = BuiltinTextAssets::Load(versionPath);
  if (!text) {
    Debug::LogWarning("[SDK] " + std::string(sdkName) + " version asset " + std::string(versionPath) +
                      " is missing: the wrapper version is not registered");
    return;
  }
  nlohmann::json asset = nlohmann::json::parse(*text, nullptr, false);
  if (!asset.is_object()) {
    Debug::LogWarning("[SDK] " + std::string(sdkName) + " version asset " + std::string(versionPath) +
                      " is not a JSON object: the wrapper version is not registered");
    return;
  }
  auto orDefault = [](std::string value, std::string_view fallback) { return value.empty() ? std::string(fallback) : value; };
  NativeArgs args = NativeArgs::object();
  args["module"] = orDefault(detail_PlatformUtil::TextOf(asset, "module"), defaultModuleName);
  args["version"] = orDefault(detail_PlatformUtil::TextOf(asset, "version"), "Version Error");
  args["language"] = orDefault(detail_PlatformUtil::TextOf(asset, "language"), WrapperLanguage);
  CallFunc(sdkName, registFunc, args);
}

std::optional<NativeReply> NativeReply::Parse(std::string_view where, std::string_view json) {
  nlohmann::json doc;
  if (!detail_PlatformUtil::NestedTooDeep(json)) doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (!doc.is_object()) {
    Debug::LogError("[SDK] " + std::string(where) + ": the reply is not a JSON object (" + std::to_string(json.size()) +
                    " bytes); ignored");
    return std::nullopt;
  }
  NativeReply reply;
  auto status = doc.find("status");
  reply.hasStatus_ = status != doc.end() && !status->is_null();
  reply.status_ = detail_PlatformUtil::TextOf(doc, "status");
  reply.message_ = detail_PlatformUtil::TextOf(doc, "message");
  auto data = doc.find("data");
  if (data != doc.end() && data->is_object()) {
    for (auto it = data->begin(); it != data->end(); ++it) {
      reply.data_.emplace(it.key(), detail_PlatformUtil::ValueText(it.value()));
    }
  }
  return reply;
}

std::string NativeReply::Data(std::string_view key) const {
  auto it = data_.find(key);
  return it == data_.end() ? std::string() : it->second;
}

}  // namespace platform
