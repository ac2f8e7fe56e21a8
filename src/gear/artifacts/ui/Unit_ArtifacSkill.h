// The skill choice of one artifact skill slot, opened by the artifact node when the server
// offers skills for the slot: the offered skills in the normal list (list1) or, for slots of
// the advanced stage, the advanced list (list2), the skill already chosen for the slot marked.
// A tap on a skill sends the choice and closes, unless the hero's star has not opened the slot
// yet ("GodSkillSelectTip", nothing sent).
//
//   hero::OpenDialogAs<gear::IArtifactSkillDialog>("Unit_ArtifacSkill", [&](auto& d) { d.Assign(uid, 1, ids); });
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gear/artifacts/ArtifactData.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace gear {

// The stage page of the artifact rise screen, redrawn when an advanced choice is offered.
class IArtifactRiseStage {
 public:
  virtual ~IArtifactRiseStage() = default;
  virtual void ShowStarUp() = 0;
};

class Unit_ArtifacSkill : public ui::UIDialog, public IArtifactSkillDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Unit_ArtifacSkill"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& HeroUId, std::int32_t Index, const std::vector<std::int32_t>& skillIDList) override;
  // The entry of skill `skillId` was tapped.
  void Choose(std::int32_t skillId);

  platform::GList* list1 = nullptr;
  platform::GList* list2 = nullptr;
  platform::Controller* page = nullptr;

  std::string _heroUId;
  std::int32_t _chooseSkillId = 0;
  std::int32_t _index = 0;
  std::vector<std::int32_t> _skillIds;

 private:
  void Render(int i, platform::GObject* obj);
};

}  // namespace gear
