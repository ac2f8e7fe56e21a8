// The player's display options, stored as JSON text under "QD_SETTING" in the
// device's key-value store: quality and resolution levels, frame rate, scene
// quality and the two battle display switches. Enumerations are stored as their
// numbers; the text has the fields in declaration order, the constant first:
//
//   {"VERSION_CODE":1,"quality":3,"resolution":3,"rate":0,"ecoMode":0,"sceneQuality":3,"battleHud":true,"skillTip":true,"code":1}
//
//   core::SettingData data = core::SettingHelper::GetSavedData();
//   data.rate = core::FrameRate::High;
//   core::SettingHelper::Apply(data, true);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

enum class QualityLevel : std::int32_t { Low = 0, Normal = 1, High = 2, Super = 3, Max = 3 };
enum class Resolution : std::int32_t { Low = 0, Normal = 1, High = 2, Super = 3, Max = 3 };
enum class FrameRate : std::int32_t { SD = 0, High = 1 };
enum class EcoMode : std::int32_t { None = 0, Low = 1, Normal = 2, High = 3 };
enum class SceneQuality : std::int32_t { Low = 0, Normal = 1, High = 2, Super = 3 };

// "Low", "Normal", "High", "Super" (values outside print as numbers); "SD", "High".
std::string QualityLevelName(QualityLevel level);
std::string ResolutionName(Resolution level);
std::string FrameRateName(FrameRate rate);

struct SettingData {
  static constexpr std::int32_t VERSION_CODE = 1;

  QualityLevel quality = QualityLevel::Super;
  Resolution resolution = Resolution::Super;
  FrameRate rate = FrameRate::SD;
  EcoMode ecoMode = EcoMode::None;  // stored and carried; nothing sets or reads it
  SceneQuality sceneQuality = SceneQuality::Super;
  bool battleHud = true;  // battle damage numbers shown
  bool skillTip = true;   // battle skill tips shown
  std::int32_t code = 1;  // format version of the stored record

  std::string ToJson() const;
  // The fields the text names, over a new record; none for a text that is not
  // a JSON object or holds a field of the wrong kind. VERSION_CODE is not read back.
  static std::optional<SettingData> FromJson(std::string_view json);

  friend bool operator==(const SettingData&, const SettingData&) = default;
};

}  // namespace core
