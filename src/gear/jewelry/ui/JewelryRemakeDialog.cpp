/*
 * Draws one jewel's skills next to the pending result of its re-roll, and sends the re-roll and
 * save requests. The jewel arrives through Assign as a copy; after that OnUpdate fetches a new
 * copy by uid whenever the jewelry data is dirty, and both end in Refresh, which redraws
 * everything from that copy. The two re-roll buttons share Reroll, which decides between sending
 * at once, sending the player to the item source and asking first. The rules tip at the end lists
 * the kinds by id and looks each one up again when its row is drawn.
 */
#include "gear/jewelry/ui/JewelryRemakeDialog.h"

#include "config/ItemTable.h"
#include "config/JewelryQualityTable.h"
#include "config/JewelrySkillProbabilityTable.h"
#include "config/JewelrySkillQualityTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearJewelry.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_JewelryRemakeDialog {

// Page 1 stands for on and page 0 for off. A controller with fewer than two pages is left alone,
// as it has no page 1 to select.
void Select(platform::Controller* c, bool on) {
  if (c && c->PageCount() > 1) c->SetSelectedIndex(on ? 1 : 0);
}

// The currencies the screen shows (built-in (2, 1), see the client parameters).
std::vector<std::int32_t> MoneyList() { return config::ClientParameterTable::DefaultJewelryMoneyList; }

// Shows one cost cell with the needed count beside the amount the player owns. Without an agent
// the owned amount is 0. It makes the cell visible itself because Refresh hides both cells first.
void ShowCost(const std::shared_ptr<widget::UnitConsumeAsset>& cell, std::int32_t id, std::int32_t count) {
  if (!cell || !cell->Content()) return;
  core::GameAgent* agent = core::GameAgent::Default();
  cell->Content()->SetVisible(true);
  cell->SetItem(item::ItemHelper::GetIcon(id).value_or(""), count, agent ? item::BuyHelper::GetMoneyNum(*agent, id) : 0, false,
                true);
}

}  // namespace detail_JewelryRemakeDialog

void JewelryRemakeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitJewelry");
  f.Control("_name", _name, "GTextField");
  f.Control("_list1", _list1, "GList");
  f.Control("_list2", _list2, "GList");
  f.Control("_count", _count, "GTextField");
  f.Control("_tip", _tip, "GTextField");
  f.Controller("_hadSkill", _hadSkill);
  f.Controller("_state", _state);
  f.Wrap("_cost", _cost);
  f.Wrap("_cost2", _cost2);
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_vfx2", _vfx2, "GLoader3D");
  f.Wrap("_money", _money);
  f.Control("_remakeBtn", _remakeBtn, "GButton");
  f.Control("_makeBtn", _makeBtn, "GButton");
  f.Control("_saveBtn", _saveBtn, "GButton");
  f.Control("_skillBtn", _skillBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void JewelryRemakeDialog::InitComponent() {
  if (_money) _money->SetShowList(detail_JewelryRemakeDialog::MoneyList());
  // The renderers take this helper by value, since they run long after InitComponent has returned.
  const auto skills = [](const std::shared_ptr<const pbproto::JewelryInfo>& info, bool pending, int i, platform::GObject* obj) {
    auto* row = dynamic_cast<JewelrySkillItem*>(obj);
    if (!row || !info) return;
    const auto& ids = pending ? info->RemakingSkillIdList : info->SkillIdList;
    if (i >= 0 && i < static_cast<int>(ids.size())) row->Assign(ids[static_cast<std::size_t>(i)]);
  };
  // Both renderers read _info at draw time, so the rows follow the latest copy without being set
  // up again.
  if (_list1) _list1->SetItemRenderer([this, skills](int i, platform::GObject* obj) { skills(_info, false, i, obj); });
  if (_list2) _list2->SetItemRenderer([this, skills](int i, platform::GObject* obj) { skills(_info, true, i, obj); });
  if (_item) {
    // Tapping the jewel opens its preview only if the item table has a row for it; otherwise the
    // cell is emptied.
    _item->SetSelectAction([this](const std::string&) {
      if (!_info) return;
      if (config::ItemTable::Instance().Get(_info->ItemID)) {
        JewelryHelper::OpenPreviewDialog(_info->ItemID);
      } else {
        _item->Assign(0, "");
      }
    });
  }
  OnJewelryTap(_remakeBtn, [this] { OnRemakeClicked(); });
  OnJewelryTap(_makeBtn, [this] { OnMakeClicked(); });
  OnJewelryTap(_saveBtn, [this] { OnSaveClicked(); });
  OnJewelryTap(_skillBtn, [] { hero::OpenDialogByName("JewelrySkillTip", {}).Forget(); });
  OnJewelryTap(_helpBtn, [] { hero::OpenDialogByName("JewelryRemakeDetailTip", {}).Forget(); });
  OnJewelryTap(_backBtn, [this] { Close(); });
}

// Refresh reads the kind and its skill pools from these tables, so they are awaited before the
// screen counts as ready.
platform::Task<bool> JewelryRemakeDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::JewelryQualityTable, config::JewelrySkillQualityTable,
                                        config::JewelrySkillProbabilityTable>();
  co_return true;
}

void JewelryRemakeDialog::Assign(const pbproto::JewelryInfo* info) {
  _info = info ? std::make_shared<const pbproto::JewelryInfo>(*info) : nullptr;
  if (!_info) return;
  // The uid outlives the copy: OnUpdate and Reroll find the jewel by it, even after _info has been
  // replaced.
  _uid = _info->JewelryUid;
  Refresh();
}

void JewelryRemakeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<JewelryData>().IsDirty()) return;
  // Looked up by _uid and not through _info, so a jewel missing from one update is found again
  // once it returns. While it is missing, _info is null and both skill lists are empty.
  const pbproto::JewelryInfo* info = JewelryHelper::GetInfo(*agent, _uid);
  _info = info ? std::make_shared<const pbproto::JewelryInfo>(*info) : nullptr;
  Refresh();
}

// Null without a jewel, so a kind that is not null also proves that _info is set. Refresh relies
// on this where it tests only the kind.
const config::JewelryQuality* JewelryRemakeDialog::Kind() const {
  return _info ? JewelryHelper::QualityRow(_info->ItemID) : nullptr;
}

void JewelryRemakeDialog::Refresh() {
  using detail_JewelryRemakeDialog::Select;
  if (_list1) _list1->SetNumItems(_info ? static_cast<int>(_info->SkillIdList.size()) : 0);
  if (_list2) _list2->SetNumItems(_info ? static_cast<int>(_info->RemakingSkillIdList.size()) : 0);
  const config::JewelryQuality* kind = Kind();
  if (_info && _item) {
    _item->Assign(_info->ItemID, "");
    _item->IsLock(_info->Locked);
  }
  if (kind && _name) _name->SetText(kind->Name);
  // A kind without a guarantee leaves the count empty.
  if (kind && _count) {
    // Re-rolls left in the current round: with a guarantee of 10, a count of 3 gives 10 - 3 = 7,
    // and a count of 10 starts over at 10. Testing for a guarantee above 0 also keeps the
    // remainder from dividing by zero.
    _count->SetText(
        kind->RemakeGuarantee > 0
            ? player::UITextHelper::GetStr("JewelryCount", kind->RemakeGuarantee - (_info->RemakeCount % kind->RemakeGuarantee))
            : std::string());
  }
  // Both cells are hidden first, so a kind with fewer costs does not keep a cell shown for the
  // jewel before it.
  for (const auto& cell : {_cost, _cost2}) {
    if (cell && cell->Content()) cell->Content()->SetVisible(false);
  }
  // Costs are a flat list of item id and count: 101,3,102,1 fills the first cell with 3 of item
  // 101 and the second with 1 of item 102. A pair is shown only when both of its numbers are
  // there.
  if (kind && kind->RemakeCostItems.size() > 1) {
    detail_JewelryRemakeDialog::ShowCost(_cost, kind->RemakeCostItems[0], kind->RemakeCostItems[1]);
  }
  if (kind && kind->RemakeCostItems.size() >= 4) {
    detail_JewelryRemakeDialog::ShowCost(_cost2, kind->RemakeCostItems[2], kind->RemakeCostItems[3]);
  }
  Select(_hadSkill, _info && !_info->RemakingSkillIdList.empty());
  std::string tip;
  if (kind && kind->MustSkillPools.size() > 1) {
    // The last entry of the list is left out of the tip: for 1,2,99 the loop ends at index 1 and
    // joins the texts of pools 1 and 2. The size test above keeps this unsigned subtraction from
    // wrapping around.
    const std::size_t last = kind->MustSkillPools.size() - 2;
    for (std::size_t k = 0; k <= last; ++k) {
      const config::JewelrySkillProbability* pool = config::JewelrySkillProbabilityTable::Instance().Get(kind->MustSkillPools[k]);
      if (!pool) continue;
      tip += pool->Desc;
      if (k != last) tip += ",";
    }
  }
  if (_tip) _tip->SetText(tip);
  // Page 1 shows when the count has just reached the guarantee, for example 10 of 10; at that
  // moment the text above already reads 10 left again.
  if (kind) Select(_state, _info->RemakeCount == kind->RemakeGuarantee);
  if (_money) _money->Refresh(true);
}

// This button tests the cost and may show the lucky texts; the make button does neither and plays
// its effect on the other loader.
void JewelryRemakeDialog::OnRemakeClicked() { Reroll(true, _vfx, true); }
void JewelryRemakeDialog::OnMakeClicked() { Reroll(false, _vfx2, false); }

void JewelryRemakeDialog::OnSaveClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && _info) JewelryHelper::Save(*agent, _info->JewelryUid);
}

// A pending result that is not the best is replaced without a question. A best one needs the
// player's consent, unless the tick has set SkipTip. The cost test belongs to the first case only.
void JewelryRemakeDialog::Reroll(bool costTest, platform::GLoader3D* vfx, bool luckyTexts) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_info) return;
  const std::string uid = _uid;
  if (!JewelryHelper::IsBestRemake(*agent, uid)) {
    if (costTest) {
      const config::JewelryQuality* kind = Kind();
      if (!kind || kind->RemakeCostItems.size() < 2) return;
      const std::int32_t id = kind->RemakeCostItems[0];
      const std::int32_t need = kind->RemakeCostItems[1];
      // Owning exactly the needed amount is enough: for a cost of 3, an owned 2 opens the item
      // source and sends nothing, while 3 goes on to the re-roll.
      if (item::BuyHelper::GetMoneyNum(*agent, id) < need) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, need).Forget();
        return;
      }
    }
    JewelryHelper::Remake(*agent, uid);
    ui::PlayVFXOneShot(vfx, 2.0f);
    return;
  }
  if (JewelryHelper::SkipTip) {
    JewelryHelper::Remake(*agent, uid);
    return;
  }
  // The lucky texts need both a button that allows them and a last roll marked as lucky; otherwise
  // the common notice is used.
  const bool lucky = luckyTexts && agent->Get<JewelryData>().IsLuckey;
  // The notice can outlast this dialog. The callback holds a weak pointer, so it neither keeps the
  // dialog alive nor touches vfx, a raw pointer, once the dialog is gone.
  std::weak_ptr<UIDialog> weak = weak_from_this();
  // The tick is reported by its own callback, apart from OK, so it is kept even when the player
  // then cancels.
  ui::UIHelper::ShowNoticeDialog(
      player::UITextHelper::GetStr(lucky ? "JewelLuckTip" : "CommonTip"),
      player::UITextHelper::GetStr(lucky ? "JewelLuckDesc" : "JewelryBest"), false,
      [weak, uid, vfx] {
        // The agent is fetched again, because the one found before the question may no longer be
        // there when the player answers.
        core::GameAgent* a = core::GameAgent::Default();
        if (!a || !weak.lock()) return;
        JewelryHelper::Remake(*a, uid);
        ui::PlayVFXOneShot(vfx, 2.0f);
      },
      {}, [](bool ticked) { JewelryHelper::SetSelect(ticked); })
      .Forget();
}

// ---- The rules tip ----

void RemakeDetailItem::ConstructFromResource() {
  // Binding comes first: _list is null until then, and the renderer would never be set.
  ui::UIControlBinding::BindFields(this, this);
  if (_list) {
    _list->SetItemRenderer([this](int j, platform::GObject* row) {
      std::string text;
      std::int32_t percent = 0;
      const config::JewelryQuality* kind = JewelryHelper::QualityRow(_qualityId);
      // A missing kind or a pool that yields no text leaves the row as it was drawn last.
      if (!kind || !JewelryPoolText(kind->SkillPools, j, text, percent)) return;
      if (platform::GTextField* name = JewelryTextChild(row, "name")) name->SetText(text);
      if (platform::GTextField* num = JewelryTextChild(row, "num")) {
        num->SetText(core::CompositeFormat::Format("{0}%", percent));
      }
    });
  }
}

void RemakeDetailItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_list", _list, "GList");
}

void RemakeDetailItem::Assign(const config::JewelryQuality& row) {
  // Set before the rows are counted, because the renderer finds the pools through this id.
  _qualityId = row.ID;
  if (_title) _title->SetText(row.Name);
  if (_list) {
    // Each pool row takes three numbers of the flat list, so 1,2,60,1,9,40 makes two rows.
    _list->SetNumItems(static_cast<int>(row.SkillPools.size() / 3));
    _list->ResizeToFit();
  }
}

void JewelryRemakeDetailTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_desc", _desc, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void JewelryRemakeDetailTip::InitComponent() {
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* row = dynamic_cast<RemakeDetailItem*>(obj);
      if (!row || i < 0 || i >= static_cast<int>(_qualityIds.size())) return;
      // A kind a reload took away since the list was counted leaves its cell as it is.
      if (const config::JewelryQuality* kind = JewelryHelper::QualityRow(_qualityIds[static_cast<std::size_t>(i)]))
        row->Assign(*kind);
    });
  }
  OnJewelryTap(_backBtn, [this] { Close(); });
}

platform::Task<bool> JewelryRemakeDetailTip::WaitReady() {
  co_await data::TableHelper::LoadTable<config::JewelryQualityTable, config::JewelrySkillProbabilityTable>();
  co_return true;
}

// Takes the ids afresh on each opening, before the list is counted, since the renderer indexes
// into them. With the table not loaded the list is simply empty.
void JewelryRemakeDetailTip::OnOpen() {
  _qualityIds.clear();
  const auto& table = config::JewelryQualityTable::Instance();
  if (table.IsLoaded()) {
    for (const config::JewelryQuality& row : table.RawData()) _qualityIds.push_back(row.ID);
  }
  if (_desc) _desc->SetText(player::UITextHelper::GetStr(config::ClientParameterTable::JewelRemakeSystemTip));
  if (_list) _list->SetNumItems(static_cast<int>(_qualityIds.size()));
}

}  // namespace gear
