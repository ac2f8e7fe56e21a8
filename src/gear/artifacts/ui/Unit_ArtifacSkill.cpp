/*
 * Fills and drives the dialog in which a skill is picked for one artifact slot. InitComponent
 * gives both lists the same renderer; Assign then stores hero, slot, offered ids and chosen skill,
 * picks the page and sizes one list. Render reads that stored state for its entries, and a tap
 * passes the entry's id to Choose, which either sends it and closes or shows a tip and stays open.
 */
#include "gear/artifacts/ui/Unit_ArtifacSkill.h"

#include <algorithm>

#include "core/GameAgent.h"
#include "data/params/GearArtifacts.h"
#include "gear/artifacts/ArtifactHelper.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace gear {

void Unit_ArtifacSkill::DescribeFields(ui::BindFieldList& f) {
  f.Control("list1", list1, "GList");
  f.Control("list2", list2, "GList");
  f.Controller("page", page);
  UIDialog::DescribeFields(f);
}

void Unit_ArtifacSkill::InitComponent() {
  for (platform::GList* list : {list1, list2}) {
    if (list) list->SetItemRenderer([this](int i, platform::GObject* obj) { Render(i, obj); });
  }
}

void Unit_ArtifacSkill::Assign(const std::string& HeroUId, std::int32_t Index, const std::vector<std::int32_t>& skillIDList) {
  _heroUId = HeroUId;
  _index = Index;
  _chooseSkillId = 0;
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    if (pbproto::ArtifactInfo* info = agent->Get<ArtifactData>().GetMutable(HeroUId)) {
      std::stable_sort(info->Skills.begin(), info->Skills.end(), [](const auto& a, const auto& b) { return a.Index < b.Index; });
      // The skill already chosen for this slot is the one whose Index is the slot: with an
      // earlier slot empty, the list position would name the next slot's skill.
      for (const auto& skill : info->Skills) {
        // With no record or no matching Index, _chooseSkillId stays 0 from the reset above, so an
        // earlier assignment's mark cannot carry over.
        if (skill.Index == Index) _chooseSkillId = skill.SkillID;
      }
    }
  }
  // Stored before SetNumItems below, because Render looks up its ids here by position.
  _skillIds = skillIDList;
  const auto& change = config::ClientParameterTable::HeroArtifactStarChange;
  // Integer division: a first value of 35 gives 3, so Index 2 (2 + 1 > 3 fails) takes page 0 and
  // Index 3 takes page 1. An empty table keeps page 0.
  const std::int32_t advancedFrom = change.empty() ? 0 : change[0] / 10;
  if (page) {
    const int want = Index + 1 > advancedFrom && !change.empty() ? 1 : 0;
    // A page the controller lacks is not selected; the branch below goes by the page really shown,
    // not by want.
    if (want < page->PageCount()) page->SetSelectedIndex(want);
  }
  const int count = static_cast<int>(_skillIds.size());
  if (page && page->SelectedIndex() != 0) {
    player::UserLocalStorageHelper::SetInt("HeroArtifactStar" + HeroUId, Index, core::DataValidityType::Permanent);
    if (list2) list2->SetNumItems(count);
    if (auto rise =
            std::dynamic_pointer_cast<IArtifactRiseStage>(ui::UIDialogManager::Instance().GetDialog("HeroArtifactRiseDialog"))) {
      rise->ShowStarUp();
    }
  } else if (list1) {
    list1->SetNumItems(count);
  }
}

void Unit_ArtifacSkill::Render(int i, platform::GObject* obj) {
  auto* entry = dynamic_cast<ArtifactSkill*>(obj);
  if (!entry || i < 0 || static_cast<std::size_t>(i) >= _skillIds.size()) return;
  const std::int32_t id = _skillIds[static_cast<std::size_t>(i)];
  entry->Show(id, id == _chooseSkillId);
  // Clearing first leaves one handler on an entry that is rendered again, so a tap chooses only
  // its current id.
  entry->OnClick().Clear();
  entry->OnClick().Add([this, id](platform::EventContext&) { Choose(id); });
}

void Unit_ArtifacSkill::Choose(std::int32_t skillId) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && ArtifactHelper::IsUnlock(*agent, _heroUId, _index)) {
    ArtifactHelper::CallChooseSkillSer(*agent, _heroUId, _index, skillId);
    Close();
    return;
  }
  ui::UIHelper::ShowTip(player::UITextHelper::GetStr("GodSkillSelectTip")).Forget();
}

}  // namespace gear
