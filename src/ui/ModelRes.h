// A parsed model resource string (what a display object or skeleton is made
// from) and the parser that the display-object layer installs at start-up
// (it sits above the dialog framework).
//
//   ui::ModelResSource::SetParser([](std::string_view raw, int skin) { return view::ModelResHelper::ParseRes(raw, skin); });
//   std::optional<ui::ModelRes> res = ui::ModelResSource::ParseRes("spine|Heroes/hero01|1.2", 0);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"

namespace ui {

struct ModelRes {
  // The two skeleton providers' names.
  static constexpr const char* SpineSpriteObjectProvider = "SpineSpriteObjectProvider";
  static constexpr const char* ModelSpineOnUIProvider = "ModelSpineOnUIProvider";

  std::string rawRes;
  std::string provider;
  std::string res;  // the asset path
  float scale = 1;
  std::optional<platform::Vector3> pivot;
  std::optional<platform::Vector3> position;
  std::optional<std::vector<std::string>> action;
  bool flipX = false;
  bool uicloneMat = false;

  bool IsSkeleton() const { return provider == SpineSpriteObjectProvider || provider == ModelSpineOnUIProvider; }
  ModelRes Clone() const { return *this; }
};

class ModelResSource {
 public:
  using Parser = std::function<std::optional<ModelRes>(std::string_view rawRes, int skinChanel)>;
  static void SetParser(Parser parser);
  // Nothing without a parser or for a string it refuses.
  static std::optional<ModelRes> ParseRes(std::string_view rawRes, int skinChanel = 0);
};

}  // namespace ui
