/*
 * Keeps a snapshot of one hero, slot and gem list and drives the panel from it. Assign fills the
 * fields and then refreshes the controls; the row renderer and the click handlers read those same
 * fields later, by index. A tapped row leads to one of three dialogs, while the one-key buttons
 * pair slots with gem uids and hand them over as one request. Worn gems in the four slots are
 * looked up anew whenever they are needed, but the list of unworn gems changes only in Assign.
 */
#include "gear/gems/ui/UnitGemPutOn.h"

#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/GearGems.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemBaseTipsDialog.h"
#include "gear/gems/ui/GemDialog.h"
#include "gear/gems/ui/GemTipDialogs.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/gemstone.pb.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace gear {

namespace detail_UnitGemPutOn {

// An unbound controller or a page it does not have is ignored, so the current page stays.
void Select(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}

// Empty when the gem has no stage attribute. The attribute id picks both the name and the way the
// value is written.
std::string StageAttrText(const GemWrapInfo& gem) {
  const auto attr = GemHelper::GetStagAttrDataList(gem, -1);
  if (!attr) return {};
  return player::UITextHelper::GetAttrName(attr->AdditionId, false) + "+" +
         player::UITextHelper::GetAttrValue(attr->AdditionId, core::FormatArg(static_cast<double>(attr->AddititonVlaue)));
}

// A live wrap of the node's record of the uid for a tip dialog (the dialog keeps its own copy).
GemWrapInfo Live(core::GameAgent& agent, const GemWrapInfo& gem) {
  // A uid the node no longer knows falls back to the value passed in, so the result can still be
  // the older gem.
  const pbproto::GemstoneInfo* record = GemHelper::GetInfo(agent, gem.UID());
  return record ? GemWrapInfo(record, gem.OwnerUID()) : gem;
}

}  // namespace detail_UnitGemPutOn

// ---- UnitGemListItem ----

void UnitGemListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitGemStone");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_stage", _stage, "UnitGemStoneQuality");
  f.Controller("_redDot", _redDot);
  f.Controller("_state", _state);
}

void UnitGemListItem::Assgin(const GemWrapInfo& gem) {
  if (_item) _item->SetInfo(gem, false);
  if (_name) _name->SetText(gem.Name().value_or(""));
  if (_stage) _stage->SetQualityRank(gem.Info().GradeQuality);
  if (_desc) _desc->SetText(detail_UnitGemPutOn::StageAttrText(gem));
}

void UnitGemListItem::SetSelectState(bool select) {
  isSelect = select;
  detail_UnitGemPutOn::Select(_state, select ? 1 : 0);
}

void UnitGemListItem::SetRedDot(bool show) { detail_UnitGemPutOn::Select(_redDot, show ? 1 : 0); }

// ---- UnitGemPutOn ----

void UnitGemPutOn::DescribeFields(ui::BindFieldList& f) {
  f.Control("_oneKeyPutOn", _oneKeyPutOn, "GButton");
  f.Control("_oneKeyPutOff", _oneKeyPutOff, "GButton");
  f.Control("_onExtend", _onExtend, "GButton");
  f.Control("_gemList", _gemList, "GList");
  f.Controller("_stateButton", _stateButton);
  f.Controller("_stateTips", _stateTips);
}

void UnitGemPutOn::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_oneKeyPutOn) _oneKeyPutOn->OnClick().Add([this](auto&) { OnOneKeyPutOn(); });
  if (_oneKeyPutOff) _oneKeyPutOff->OnClick().Add([this](auto&) { OnOneKeyPutOff(); });
  if (_onExtend) _onExtend->OnClick().Add([](auto&) { hero::OpenDialogByName("GemInheritDialog", {}).Forget(); });
  if (_gemList) {
    _gemList->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* cell = dynamic_cast<UnitGemListItem*>(obj);
      // The index is checked against the list again because the renderer can run at any later
      // draw, not only while Assign is on the stack.
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= gemStoneInfos.size()) return;
      const GemWrapInfo& gem = gemStoneInfos[static_cast<std::size_t>(index)];
      cell->SetCustomData(std::to_string(index));
      cell->Assgin(gem);
      core::GameAgent* agent = core::GameAgent::Default();
      // The dot needs a seated hero as well as a positive check, so the check is skipped for a
      // hero without a seat.
      cell->SetRedDot(agent && isSeat && GemHelper::CheckSingleGemRedDot(*agent, heroUID, gem.Info()));
      // A virtual list reuses its row objects. Without the clear, a reused row would also run the
      // handlers of the indexes it showed before.
      cell->OnClick().Clear();
      cell->OnClick().Add([this, index](auto&) { OnGemClicked(static_cast<std::size_t>(index)); });
    });
    if (!_gemList->IsVirtual()) _gemList->SetVirtual(100);
  }
}

// Every field must be set before the two refreshes at the end, since they read the fields and not
// the arguments.
void UnitGemPutOn::Assign(const hero::HeroWrapInfo& heroInfo, const GemWrapInfo& wearWrapInfo, std::int32_t slotIndex) {
  core::GameAgent* agent = core::GameAgent::Default();
  _heroWrapInfo = heroInfo;
  heroUID = heroInfo.UID();
  isAltar = heroInfo.HasAltar();
  isSeat = heroInfo.Seat() != 0;
  wearGemWrapInfo = wearWrapInfo;
  chooseSlotIndex = slotIndex;
  chooseGemWrapInfo = GemWrapInfo();
  gemStoneInfos.clear();
  if (agent) {
    // The order returned here is kept: one-key put-on takes gems from the front, so its choice of
    // the best ones rests on it.
    for (const pbproto::GemstoneInfo* record : GemHelper::GetAllNotWearGemInfos(*agent, true)) {
      gemStoneInfos.push_back(GemWrapInfo(record, std::nullopt));
    }
  }
  // Without an agent the season counts as 1.
  const std::int32_t season = agent ? agent->Get<player::PlayerData>().GetSeasonID() : 1;
  isMoreThanSeason2 = season >= config::ClientParameterTable::GemExtendOpenSeason;
  RefreshPanel();
  RefreshButtonState();
}

void UnitGemPutOn::RefreshPanel() {
  if (_onExtend) _onExtend->SetVisible(isMoreThanSeason2 && !isAltar);
  if (_oneKeyPutOff) _oneKeyPutOff->SetGrayed(isAltar);
  if (_gemList) _gemList->SetNumItems(static_cast<int>(gemStoneInfos.size()));
  detail_UnitGemPutOn::Select(_stateTips, gemStoneInfos.empty() ? 1 : 0);
}

// Page 0 as soon as one slot is empty, page 1 when all four are full, page 2 when they are full
// and the hero is in an altar. An altar hero with an empty slot therefore still gets page 0.
void UnitGemPutOn::RefreshButtonState() {
  core::GameAgent* agent = core::GameAgent::Default();
  for (std::int32_t slot = 1; slot <= kSlotCount; ++slot) {
    if (!agent || !GemHelper::GetWearGemBySlot(*agent, heroUID, slot)) {
      detail_UnitGemPutOn::Select(_stateButton, 0);
      return;
    }
  }
  detail_UnitGemPutOn::Select(_stateButton, isAltar ? 2 : 1);
}

// The cases are tested in order: a filled slot opens the exchange tip, then a foreign owner the
// altar tip, and what remains the put-on tip. A gem owned by another hero that is tapped over a
// filled slot thus opens the exchange tip.
void UnitGemPutOn::OnGemClicked(std::size_t index) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || index >= gemStoneInfos.size()) return;
  chooseGemWrapInfo = gemStoneInfos[index];
  if (chooseGemWrapInfo.ID() == 0) return;
  const GemWrapInfo tapped = detail_UnitGemPutOn::Live(*agent, chooseGemWrapInfo);
  const std::int32_t slot = chooseSlotIndex;
  if (wearGemWrapInfo.ID() != 0 && slot >= 1) {
    const GemWrapInfo worn = detail_UnitGemPutOn::Live(*agent, wearGemWrapInfo);
    // The callbacks take gems and slot by value, as the panel may be assigned again before the
    // dialog is ready.
    hero::OpenDialogByName("GemChangeTipsDialog", [worn, tapped, slot](ui::UIDialog& dialog) {
      if (auto* tip = dynamic_cast<GemChangeTipsDialog*>(&dialog)) tip->Assign(worn, tapped, slot);
    }).Forget();
    return;
  }
  // A worn uid gets this far only if its gem has ID 0 or the slot is below 1; no dialog opens
  // then.
  if (!wearGemWrapInfo.UID().empty()) return;
  const std::string& owner = tapped.Info().Owner;
  // An owner equal to this hero does not count as foreign and goes on to the put-on tip.
  if (!owner.empty() && owner != heroUID) {
    hero::OpenDialogByName("GemAltarDialog", [tapped](ui::UIDialog& dialog) {
      if (auto* tip = dynamic_cast<GemAltarDialog*>(&dialog)) tip->Assign(tapped, 0, true);
    }).Forget();
    return;
  }
  hero::OpenDialogByName("GemAddDialog", [tapped, slot](ui::UIDialog& dialog) {
    auto* tip = dynamic_cast<GemAddDialog*>(&dialog);
    if (!tip) return;
    tip->Assign(tapped, slot, true);
    tip->SetOnOrOff(true);
  }).Forget();
}

void UnitGemPutOn::OnOneKeyPutOn() {
  if (isAltar) {
    ui::UIHelper::ShowTipWithKey("GemAltarPuOffDesc");
    return;
  }
  if (gemStoneInfos.empty()) {
    ui::UIHelper::ShowTipWithKey("GemNoWearGems");
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  std::vector<pbproto::GemstoneActionInfo> list;
  // Moves on only when an empty slot takes a gem, so filled slots use none up. With slots 1 and 2
  // worn and gems A, B, C listed, slot 3 gets A, slot 4 gets B and C stays behind.
  std::size_t next = 0;
  for (std::int32_t slot = 1; slot <= kSlotCount; ++slot) {
    if (GemHelper::GetWearGemBySlot(*agent, heroUID, slot)) continue;
    if (next >= gemStoneInfos.size()) continue;
    pbproto::GemstoneActionInfo action;
    action.Slot = slot;
    action.GemstoneUid = gemStoneInfos[next++].UID();
    list.push_back(std::move(action));
  }
  GemHelper::RequestGemStonePutOn(*agent, heroUID, list);
}

void UnitGemPutOn::OnOneKeyPutOff() {
  if (isAltar) {
    ui::UIHelper::ShowTipWithKey("GemAltarPuOffDesc");
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (auto screen = ui::UIHelper::GetDialog<GemDialog>()) screen->ResetWearGemWrapInfo(true);
  std::vector<pbproto::GemstoneActionInfo> list;
  // Goes by what the node holds now, in rising slot order and without the empty slots, rather than
  // by the single wearGemWrapInfo.
  for (std::int32_t slot = 1; slot <= kSlotCount; ++slot) {
    if (const pbproto::GemstoneInfo* worn = GemHelper::GetWearGemBySlot(*agent, heroUID, slot)) {
      pbproto::GemstoneActionInfo action;
      action.Slot = slot;
      action.GemstoneUid = worn->StoneUid;
      list.push_back(std::move(action));
    }
  }
  GemHelper::RequestGemStoneTakeOff(*agent, heroUID, list);
}

}  // namespace gear
