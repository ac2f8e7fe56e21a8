// The game's one engine-authored settings asset: the camera-shake presets the
// battle camera starts by id, and the lucky-chest animation curves. It is
// loaded from the built-in resources by the name "ClientUnityParameter" on
// first use and held; a held asset that has been released is loaded again.
//
//   if (const auto* params = view::ClientUnityParameter::GetInstance())
//     for (const view::ShakeCell& cell : params->shakes) if (cell.id == id) camera.shake = cell;
#pragma once

#include <vector>

#include "platform/engine/Texture.h"
#include "view/model/ShakeCell.h"

namespace view {

// One key of an authored animation curve.
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

struct AnimationCurve {
  std::vector<CurveKey> keys;
};

class ClientUnityParameter : public platform::AssetObject {
 public:
  static constexpr const char* kResourceName = "ClientUnityParameter";
  ClientUnityParameter() : AssetObject(kResourceName) {}

  // The asset; null (logged) when the resources have none.
  static const ClientUnityParameter* GetInstance();
  // Lets go of the held asset; the next GetInstance loads it again.
  static void Reset();

  std::vector<AnimationCurve> luckyChests;
  std::vector<ShakeCell> shakes;
};

}  // namespace view
