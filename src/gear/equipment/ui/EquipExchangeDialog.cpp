/*
 * Ranks the pieces a hero could wear in one slot and shows them under the piece worn now. Assign
 * stores the hero and type and calls Show, which rebuilds the candidates, then the top panel, then
 * the list. The row renderer reads the results, and OnUpdate runs Show again whenever the
 * equipment data is dirty.
 */
#include "gear/equipment/ui/EquipExchangeDialog.h"

#include <algorithm>

#include "core/GameAgent.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/messages/equip.pb.h"

namespace gear {

void EquipExchangeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("backBtn", backBtn, "GButton");
  f.Control("title", title, "GTextField");
  f.Control("list", list, "GList");
  f.Control("camp", camp, "UnitEquipCamp");
  UIDialog::DescribeFields(f);
}

void EquipExchangeDialog::InitComponent() {
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (list) list->SetItemRenderer([this](int index, platform::GObject* obj) { RenderEquipItem(index, obj); });
}

void EquipExchangeDialog::Assign(const std::string& uid, std::int32_t type) {
  heroUid = uid;
  equipType = type;
  Show();
}

void EquipExchangeDialog::Show() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Set before any force is computed: both the ranking and the worn piece's force depend on the
  // race.
  heroRace = hero::HomeHeroHelper::GetHeroRace(*agent, heroUid);
  equipInfos.clear();
  struct Ranked {
    std::int64_t force;
    const pbproto::EquipInfo* info;
  };
  std::vector<Ranked> ranked;
  for (const pbproto::EquipInfo* info : EquipHelper::GetEquipByType(*agent, equipType, heroUid)) {
    if (!info) continue;
    ranked.push_back({EquipHelper::GetForce(info->EquipID, EquipHelper::GetWordList(info), heroRace), info});
  }
  // Higher force comes first and Exp breaks ties; pieces equal in both keep the order the helper
  // returned.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.force != b.force) return a.force > b.force;
    return a.info->Exp > b.info->Exp;
  });
  equipInfos.reserve(ranked.size());
  for (const Ranked& r : ranked) equipInfos.push_back(*r.info);
  // ShowCamp sets force, which the rows compare against, so it has to run before ShowList.
  ShowCamp();
  ShowList();
}

void EquipExchangeDialog::ShowCamp() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::EquipInfo* piece = agent ? EquipHelper::GetOwned(*agent, heroUid, equipType) : nullptr;
  // Computed before the null check on camp, so the rows get a correct value even without the top
  // panel. An empty slot counts as 0.
  force = piece ? EquipHelper::GetForce(piece->EquipID, EquipHelper::GetWordList(piece), heroRace) : 0;
  if (!camp) return;
  camp->Assign(heroUid, piece, 0);
  camp->SetSlot(equipType);
  camp->SetEquipState(piece != nullptr);
  camp->SetIsSelf(true, false);
}

void EquipExchangeDialog::ShowList() {
  if (!list) return;
  list->SetNumItems(static_cast<int>(equipInfos.size()));
  list->RefreshVirtualList();
}

void EquipExchangeDialog::RenderEquipItem(int index, platform::GObject* obj) {
  auto* row = dynamic_cast<UnitEquipCamp*>(obj);
  if (!row || index < 0 || static_cast<std::size_t>(index) >= equipInfos.size()) return;
  core::GameAgent* agent = core::GameAgent::Default();
  const bool wears = agent && EquipHelper::GetOwned(*agent, heroUid, equipType) != nullptr;
  // The address points into equipInfos and holds only until Show refills that vector; ShowList
  // then renders the rows anew.
  row->Assign(heroUid, &equipInfos[static_cast<std::size_t>(index)], force);
  row->SetEquipState(true);
  row->SetIsSelf(false, wears);
}

void EquipExchangeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<EquipData>().IsDirty()) Show();
}

}  // namespace gear
