// The animation steps of a replayed fight's action (CombatAction rows by ID; registered as
// Tables::CombatAction): each text "name#param#..." parsed once into a CombatActionData.
//
//   for (const auto& step : row->GetActionList(true)) play(step.Name, step.Loop, step.Duration);
//   // "attack#loop" -> {attack, true, 0};  "skill1#time:1.5" -> {skill1, true, 1.5}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/gen/CombatActionGen.h"

namespace config {

class CombatAction : public CombatActionGen {
 public:
  struct CombatActionData {
    std::string Name;
    bool Loop = false;
    float Duration = 0.0f;
  };
  using DataList = std::vector<CombatActionData>;

  // The parsed ActionTop when `top` is set and ActionTop has entries, else the parsed Action.
  const DataList& GetActionList(bool top) const;

  static std::shared_ptr<const DataList> ParseActionList(const std::vector<std::string>& rawList);
  // "loop" sets Loop; "time:<seconds above 0>" sets Loop and Duration; anything else is ignored.
  static void ParseParams(std::string_view param, CombatActionData& data);

 private:
  mutable std::shared_ptr<const DataList> action_;
  mutable std::shared_ptr<const DataList> actionTop_;
};

}  // namespace config
