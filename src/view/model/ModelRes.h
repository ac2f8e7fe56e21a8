// The parsed record of one model resource string, the text that names every
// display object: "[type:]name[*scale][#key:value;key:value...]", for example
// "M:vfx_wallbroken_01*1.79#time:0.5;offset:(0,0.09,0)". ModelResHelper parses
// each distinct string once (after its skin channel rewrote it) and shares the
// record; the record's provider makes the display object.
//
//   view::ModelResPtr res = view::ModelResHelper::ParseRes("SP:soldier0113", 0);
//   if (res->provider) obj = manager.Create(res, view::InitFlag::None);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"

namespace view {

// Which of a parent's changes an attached part follows.
enum class PartUpMask : std::int32_t { None = 0, Position = 2, Scale = 4, Rotation = 8, PosScale = 6, PosRata = 10, ALL = 14 };

class IModelObject;
class ModelObjectClassPool;

// Makes the display object of one resource type from the manager's class pool.
class IModelObjectProvider {
 public:
  virtual ~IModelObjectProvider() = default;
  virtual const std::string& ResType() const = 0;
  virtual std::shared_ptr<IModelObject> Create(ModelObjectClassPool& pool) = 0;
};

struct ModelRes {
  std::string rawRes;
  IModelObjectProvider* provider = nullptr;
  std::string res;
  float scale = 1.0f;
  std::int32_t colorIndex = -1;
  float duraTime = 0.0f;
  std::optional<platform::Vector3> offset;
  std::optional<platform::Vector3> pivot;
  std::optional<platform::Vector3> position;
  std::optional<std::vector<std::string>> action;
  bool flipX = false;
  std::int32_t partUpMask = 0;
  std::string sprite;
  std::string layer;
  std::optional<std::int32_t> layerSort;
  std::int32_t hitStyle = -1;
  bool timeStopAni = false;
  bool uicloneMat = false;
  std::int32_t hpStyle = 0;
  std::int32_t poolMaxSize = -1;
  std::string uipreset;
  std::optional<platform::Vector2> uipivot;
  float CullRadius = 4.0f;

  // The shared record with every default (no name, no provider): what a
  // missing or unusable string stands for.
  static const std::shared_ptr<const ModelRes>& Default();
  // A copy a caller may change (the shared record never changes).
  std::shared_ptr<ModelRes> Clone() const { return std::make_shared<ModelRes>(*this); }
  bool IsDefault() const { return this == Default().get(); }
};

using ModelResPtr = std::shared_ptr<const ModelRes>;

// The providers by type, filled once on first use: "" frame sprites, "m"
// template models, "ms" sprite templates, "sp" skeletons, "line" lines, "msp"
// skeletons for UI loaders.
class ModelObjectProviderFactory {
 public:
  // False, with a logged error, for a type that already has a provider.
  static bool AddProvider(std::unique_ptr<IModelObjectProvider> provider);
  // The provider of the lower-cased type, or null.
  static IModelObjectProvider* GetProvider(std::string_view type);
};

class ModelResHelper {
 public:
  // Never null: an empty or unusable string gives ModelRes::Default(). The
  // string is first rewritten by the skin channel (0: none); the result is
  // cached under the rewritten string for the whole process.
  static ModelResPtr ParseRes(std::string_view rawRes, std::uint32_t skinChanel = 0);
  // Parses one string without cache or skin channel.
  static ModelResPtr Parse(const std::string& rawRes);
  // Makes the dialog framework's model-string parser use this one.
  static void InstallUiParser();
};

}  // namespace view
