// The connection puzzle's fixed settings: line colours and widths, snapping and detection radii,
// flow speed and timing, the crossing switches and tolerances, and the drawing area. Made once,
// on the first read of Instance, and never changed.
//
//   const auto& config = minigame::MiniGame67Config::Instance();
//   if (distance <= config.magneticSnapRadius) { ... }
#pragma once

#include "platform/engine/Color.h"

namespace minigame {

struct MiniGame67Config {
  platform::Color validLineColor{0.0f, 0.0f, 1.0f, 1.0f};
  platform::Color invalidLineColor{1.0f, 0.0f, 0.0f, 1.0f};
  platform::Color previewLineColor{0.5f, 0.5f, 0.5f, 1.0f};
  float lineWidth = 30.0f;
  float invalidLineFadeTime = 0.5f;
  float magneticSnapRadius = 30.0f;
  float connectionDetectionRadius = 30.0f;
  float minPathPointDistance = 5.0f;
  float flowSpeed = 400.0f;
  float flowLineWidth = 25.0f;
  platform::Color flowColor{0.0f, 1.0f, 1.0f, 1.0f};
  float animationStartDelay = 0.1f;
  float defaultAnimationDuration = 1.0f;
  float pathMatchTolerance = 50.0f;
  bool allowSelfIntersection = true;
  bool allowLineIntersection = true;
  float curveSegmentDensity = 10.0f;
  float intersectionTolerance = 0.001f;
  float epsilon = 0.001f;
  bool enableDrawingAreaRestriction = true;
  float drawingAreaLeft = 0.0f;
  float drawingAreaRight = 886.0f;
  // y grows downwards: the top edge is the smaller value.
  float drawingAreaTop = 900.0f;
  float drawingAreaBottom = 1920.0f;
  float coordinateValidationTolerance = 0.1f;

  static const MiniGame67Config& Instance();
};

}  // namespace minigame
