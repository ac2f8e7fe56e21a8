/*
 * Lets the player choose two gems, one to keep and one to be consumed, previews what passes over
 * and sends the request. OnOpen fills the candidate list, a tap on a candidate fills the chosen
 * slot, and RefreshState shows the preview once both slots hold a gem. After the confirmation,
 * copies of both gems are held for the result dialog, which opens when the input lock has ended
 * and one of them has left the gem node. When the gem data changes, OnUpdate rebuilds the list and
 * finds the chosen gems again by uid. Slot 1 holds the gem that is kept throughout, slot 2 the
 * consumed one.
 */
#include "gear/gems/ui/GemInheritDialog.h"

#include <algorithm>

#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "gear/gems/GemData.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemInheritResultDialog.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/gemstone.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/LiveDialog.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"

namespace gear {

namespace detail_GemInheritDialog {

// Ignores a missing controller and an index outside its pages: with two pages, 0 and 1 are taken
// and -1 or 2 leaves the page as it is.
void Select(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}

// Gives the attribute's name, a plus sign and its value. Without an attribute the text is empty,
// which clears whatever the field showed for an earlier gem.
std::string StageAttrText(const std::optional<player::AttriAdd>& attr) {
  if (!attr) return {};
  return player::UITextHelper::GetAttrName(attr->AdditionId, false) + "+" +
         player::UITextHelper::GetAttrValue(attr->AdditionId, core::FormatArg(static_cast<double>(attr->AddititonVlaue)));
}

// A default GemWrapInfo has no uid and stands for "no gem" in this screen; slots are cleared by
// assigning one.
bool Empty(const GemWrapInfo& gem) { return gem.UID().empty(); }

// Builds a gem value that no longer depends on the gem node. The record is copied into `holder`,
// the new value points at that copy, and the config is carried over separately. The holder has to
// live as long as the returned value or any copy of it.
GemWrapInfo Held(const GemWrapInfo& value, std::shared_ptr<const pbproto::GemstoneInfo>& holder) {
  holder = std::make_shared<const pbproto::GemstoneInfo>(value.Info());
  GemWrapInfo held(holder.get(), value.OwnerUID());
  held.SetConfig(value.Config());
  return held;
}

}  // namespace detail_GemInheritDialog

// ---- UnitGemCell ----

void UnitGemCell::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitGemItem");
  f.Control("_propDesc", _propDesc, "GTextField");
}

void UnitGemCell::SetInfo(const GemWrapInfo& gem, bool showOwner) {
  if (_item) _item->Assign(gem, showOwner);
  if (_propDesc) _propDesc->SetText(detail_GemInheritDialog::StageAttrText(GemHelper::GetStagAttrDataList(gem, -1)));
}

void UnitGemCell::SetSelect(bool isChoose) {
  if (_item) _item->SetSelect(isChoose);
}

// ---- UnitAttrUpCamp3 ----

void UnitAttrUpCamp3::DescribeFields(ui::BindFieldList& f) {
  f.Control("_stageText1", _stageText1, "GTextField");
  f.Control("_stageText2", _stageText2, "GTextField");
  f.Control("_propText1", _propText1, "GTextField");
  f.Control("_propText2", _propText2, "GTextField");
  f.Control("_quality1", _quality1, "UnitGemStoneQuality");
  f.Control("_quality2", _quality2, "UnitGemStoneQuality");
  f.Controller("_state", _state);
}

void UnitAttrUpCamp3::SetShowListType(std::int32_t isStage) { detail_GemInheritDialog::Select(_state, isStage); }

// Row 0 compares the stage descriptions of the two gems, any other row their stage attributes. The
// consumed gem goes on the left and the kept one on the right.
void UnitAttrUpCamp3::SetInfo(const GemWrapInfo& consumed, const GemWrapInfo& kept, std::int32_t index) {
  using detail_GemInheritDialog::StageAttrText;
  if (index == 0) {
    if (_stageText1) _stageText1->SetText(consumed.Desc().value_or(""));
    if (_stageText2) _stageText2->SetText(kept.Desc().value_or(""));
    return;
  }
  const pbproto::GemstoneInfo& from = consumed.Info();
  if (_propText1) _propText1->SetText(StageAttrText(GemHelper::GetStagAttrDataList(consumed, -1)));
  if (_propText2) {
    // Works out the kept gem's attribute with the grade and initial attribute index of the
    // consumed one. If the consumed gem has GradeQuality 3 and InitAttrIndex 1, the right text is
    // the kept gem's attribute for 3 and 1, and both quality marks show 3.
    _propText2->SetText(StageAttrText(GemHelper::GetStagAttrDataList(kept, from.GradeQuality, from.InitAttrIndex)));
  }
  if (_quality1) _quality1->SetQualityRank(from.GradeQuality);
  if (_quality2) _quality2->SetQualityRank(from.GradeQuality);
}

// ---- GemInheritDialog ----

void GemInheritDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_gemSlot_1", _gemSlot_1, "UnitGemSlot");
  f.Control("_gemSlot_2", _gemSlot_2, "UnitGemSlot");
  f.Control("_btnInherit", _btnInherit, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnRule", _btnRule, "GButton");
  f.Control("_gemList", _gemList, "GList");
  f.Control("_inheritList", _inheritList, "GList");
  f.Control("_brokenVfx", _brokenVfx, "GLoader3D");
  f.Control("_extendVfx", _extendVfx, "GLoader3D");
  f.Controller("_c1", _c1);
  UIDialog::DescribeFields(f);
}

void GemInheritDialog::InitComponent() {
  // Page 1 is the state without a complete pair, the same one RefreshState falls back to.
  detail_GemInheritDialog::Select(_c1, 1);
  if (_backBtn) _backBtn->OnClick().Add([this](auto&) { Close(); });
  if (_btnRule) _btnRule->OnClick().Add([this](auto&) { ui::UIHelper::ShowHelp(*this); });
  if (_btnInherit) _btnInherit->OnClick().Add([this](auto&) { OnInheritClicked(); });
  if (_gemSlot_1) {
    _gemSlot_1->OnClick().Add([this](auto&) { ChooseSlot(GemInheritSlot::One); });
    _gemSlot_1->ShowGemAdd(true);
  }
  if (_gemSlot_2) {
    _gemSlot_2->OnClick().Add([this](auto&) { ChooseSlot(GemInheritSlot::Two); });
    _gemSlot_2->ShowGemAdd(true);
  }
  if (_brokenVfx) _brokenVfx->SetVisible(false);
  if (_gemList) {
    // The list reuses its cells, so a cell may have shown another row before. Each run therefore
    // sets the selection mark anew, and notes the cell if its row is one of the chosen ones, so
    // that a later change can unmark it.
    _gemList->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* cell = dynamic_cast<UnitGemCell*>(obj);
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= gemWrapInfos.size()) return;
      if (selectChooseIndex1 == index) unitGemCell1 = cell;
      if (selectChooseIndex2 == index) unitGemCell2 = cell;
      cell->SetSelect(index == selectChooseIndex1 || index == selectChooseIndex2);
      cell->SetInfo(gemWrapInfos[static_cast<std::size_t>(index)], true);
      // Without the clearing, a reused cell would keep the handlers of its earlier rows and one
      // tap would choose several gems in turn.
      cell->OnClick().Clear();
      cell->OnClick().Add([this, index, cell](auto&) { OnCandidateClicked(static_cast<std::size_t>(index), cell); });
    });
    if (!_gemList->IsVirtual()) _gemList->SetVirtual(100);
  }
  if (_inheritList) {
    // The package gives no row count here: a stage row and a stage-attribute row.
    if (_inheritList->NumItems() == 0) _inheritList->SetNumItems(2);
    // Does nothing until both slots hold a gem, so the rows made above stay unfilled at first.
    // RefreshState runs it later by setting the count the list already has.
    _inheritList->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* row = dynamic_cast<UnitAttrUpCamp3*>(obj);
      if (!row || index < 0 || detail_GemInheritDialog::Empty(gemWrapInfo1) || detail_GemInheritDialog::Empty(gemWrapInfo2)) {
        return;
      }
      row->SetShowListType(index == 0 ? 0 : 1);
      // Slot 2's gem is passed first because SetInfo takes the consumed gem before the kept one.
      row->SetInfo(gemWrapInfo2, gemWrapInfo1, index);
    });
  }
}

void GemInheritDialog::OnOpen() {
  UIDialog::OnOpen();
  // Starting on slot 1 makes the first candidate tapped the gem to keep, which slot 2 needs as its
  // measure.
  ChooseSlot(GemInheritSlot::One);
  core::GameAgent* agent = core::GameAgent::Default();
  gemWrapInfos = agent ? GemHelper::GetAllWearGemAndCanUpStageInfos(*agent) : std::vector<GemWrapInfo>{};
  // Set after the vector is filled, since the renderer reads its rows from there. Without an agent
  // the list is empty.
  if (_gemList) _gemList->SetNumItems(static_cast<int>(gemWrapInfos.size()));
}

void GemInheritDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<GemData>().IsDirty()) return;
  // A gem push replaces the node's records: take the candidates and the slot gems anew by uid,
  // dropping what left the node, so no value outlives the record it stands on.
  if (awaitingResult && OpenInheritSuccessDialog()) awaitingResult = false;
  // Row numbers do not survive the rebuild, so the uids are kept instead. If row 0 leaves the
  // list, a gem chosen at row 2 is found again at row 1.
  const std::string uid1 = gemWrapInfo1.UID(), uid2 = gemWrapInfo2.UID();
  gemWrapInfos = GemHelper::GetAllWearGemAndCanUpStageInfos(*agent);
  // Returns -1 for an empty slot as well as for a gem that is no longer a candidate. No row has
  // that index, so the renderer then marks nothing for the slot.
  auto find = [&](const std::string& uid) {
    auto it = std::find_if(gemWrapInfos.begin(), gemWrapInfos.end(),
                           [&](const GemWrapInfo& g) { return !uid.empty() && g.UID() == uid; });
    return it == gemWrapInfos.end() ? -1 : static_cast<int>(it - gemWrapInfos.begin());
  };
  selectChooseIndex1 = find(uid1);
  selectChooseIndex2 = find(uid2);
  gemWrapInfo1 = selectChooseIndex1 >= 0 ? gemWrapInfos[static_cast<std::size_t>(selectChooseIndex1)] : GemWrapInfo();
  gemWrapInfo2 = selectChooseIndex2 >= 0 ? gemWrapInfos[static_cast<std::size_t>(selectChooseIndex2)] : GemWrapInfo();
  // Just the emptied slots are changed; a slot whose gem was found again keeps its display.
  if (detail_GemInheritDialog::Empty(gemWrapInfo1) && _gemSlot_1) _gemSlot_1->ShowGemAdd(true);
  if (detail_GemInheritDialog::Empty(gemWrapInfo2) && _gemSlot_2) _gemSlot_2->ShowGemAdd(true);
  if (_brokenVfx) _brokenVfx->SetVisible(!detail_GemInheritDialog::Empty(gemWrapInfo1));
  // The cells may show other rows after the rebuild. They are forgotten before SetNumItems, whose
  // renderer notes them again for the chosen rows.
  unitGemCell1 = unitGemCell2 = nullptr;
  if (_gemList) _gemList->SetNumItems(static_cast<int>(gemWrapInfos.size()));
  RefreshState();
}

// Slot 2 can be chosen only after slot 1 has a gem, because candidates for it are measured against
// that gem. A refused choice shows a tip and leaves the current slot chosen.
void GemInheritDialog::ChooseSlot(GemInheritSlot slot) {
  if (slot == GemInheritSlot::One) {
    chooseSlotIndex = GemInheritSlot::One;
    if (_gemSlot_1) _gemSlot_1->SetSelect(true);
    if (_gemSlot_2) _gemSlot_2->SetSelect(false);
    return;
  }
  if (detail_GemInheritDialog::Empty(gemWrapInfo1)) {
    ui::UIHelper::ShowTipWithKey("GemChooseGemOne");
    return;
  }
  chooseSlotIndex = GemInheritSlot::Two;
  if (_gemSlot_1) _gemSlot_1->SetSelect(false);
  if (_gemSlot_2) _gemSlot_2->SetSelect(true);
}

void GemInheritDialog::OnCandidateClicked(std::size_t index, UnitGemCell* cell) {
  using detail_GemInheritDialog::Empty;
  if (index >= gemWrapInfos.size()) return;
  const GemWrapInfo gem = gemWrapInfos[index];
  const int at = static_cast<int>(index);
  switch (chooseSlotIndex) {
    case GemInheritSlot::None:
      ui::UIHelper::ShowTipWithKey("GemChooseGemOne");
      return;
    case GemInheritSlot::One:
      // Slot 2's gem was accepted by comparing it with slot 1's, so slot 1 is locked until slot 2
      // has been emptied; changing it could break that order.
      if (!Empty(gemWrapInfo2)) {
        ui::UIHelper::ShowTipWithKey("GemChooseGemTwo");
        return;
      }
      // Tapping the gem that already fills the slot takes it out again, while tapping another one
      // replaces it. Slot 2 works the same way.
      if (!Empty(gemWrapInfo1) && gemWrapInfo1.UID() == gem.UID()) {
        gemWrapInfo1 = GemWrapInfo();
        if (_gemSlot_1) _gemSlot_1->ShowGemAdd(true);
        if (unitGemCell1) unitGemCell1->SetSelect(false);
        if (_brokenVfx) _brokenVfx->SetVisible(false);
        unitGemCell1 = nullptr;
        selectChooseIndex1 = -1;
      } else {
        gemWrapInfo1 = gem;
        if (_gemSlot_1) {
          _gemSlot_1->SetHasGem(true);
          _gemSlot_1->PlayEffectVfx();
          _gemSlot_1->SetInfo(gem, false);
        }
        // The old cell is unmarked before the new one is marked. If both pointers name the same
        // reused cell, the reverse order would wipe the new mark.
        if (unitGemCell1) unitGemCell1->SetSelect(false);
        unitGemCell1 = cell;
        if (cell) cell->SetSelect(true);
        if (_brokenVfx) _brokenVfx->SetVisible(true);
        selectChooseIndex1 = at;
      }
      break;
    case GemInheritSlot::Two:
      if (!Empty(gemWrapInfo2) && gemWrapInfo2.UID() == gem.UID()) {
        gemWrapInfo2 = GemWrapInfo();
        if (_gemSlot_2) _gemSlot_2->ShowGemAdd(true);
        if (unitGemCell2) unitGemCell2->SetSelect(false);
        unitGemCell2 = nullptr;
        selectChooseIndex2 = -1;
      } else if (gem.UID() != gemWrapInfo1.UID()) {
        // The consumed gem must have the strictly lower ID. With ID 30 in slot 1, a gem of ID 10
        // is accepted, while another 30 or a 40 gets the tip. A tap on slot 1's own gem was
        // already passed over without one.
        if (gem.ID() < gemWrapInfo1.ID()) {
          gemWrapInfo2 = gem;
          if (_gemSlot_2) {
            _gemSlot_2->SetHasGem(true);
            _gemSlot_2->PlayEffectVfx();
            _gemSlot_2->SetInfo(gem, false);
          }
          if (unitGemCell2) unitGemCell2->SetSelect(false);
          unitGemCell2 = cell;
          if (cell) cell->SetSelect(true);
          selectChooseIndex2 = at;
        } else {
          ui::UIHelper::ShowTipWithKey("GemChooseBetter");
        }
      }
      break;
  }
  RefreshState();
}

// Needs both slots filled to show the preview on page 0, so it has to run after every change to
// either slot.
void GemInheritDialog::RefreshState() {
  using detail_GemInheritDialog::Empty;
  if (Empty(gemWrapInfo1) || Empty(gemWrapInfo2)) {
    detail_GemInheritDialog::Select(_c1, 1);
    return;
  }
  detail_GemInheritDialog::Select(_c1, 0);
  if (_inheritList) _inheritList->SetNumItems(_inheritList->NumItems());
}

void GemInheritDialog::OnInheritClicked() {
  using detail_GemInheritDialog::Empty;
  if (Empty(gemWrapInfo1) || Empty(gemWrapInfo2)) {
    ui::UIHelper::ShowTipWithKey("GemChooseGem");
    return;
  }
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("GlacierGroupConfirmTitle"),
                              player::UITextHelper::GetStr("GemInheritTips"),
                              // The box and the input lock's end can come after this screen closed:
                              // they reach a live screen only.
                              [weak = std::weak_ptr<ui::UIDialog>(weak_from_this())] {
                                auto self = ui::LiveDialog<GemInheritDialog>(weak);
                                core::GameAgent* agent = core::GameAgent::Default();
                                // The choice is checked again because a gem push may have emptied
                                // a slot while the box was open.
                                if (!self || !agent || Empty(self->gemWrapInfo1) || Empty(self->gemWrapInfo2)) return;
                                // The server's answer replaces the node's records and can remove a
                                // gem, yet the result dialog shows both. They are therefore copied
                                // as they stand before the request goes out.
                                self->sent1_ = detail_GemInheritDialog::Held(self->gemWrapInfo1, self->sentRecord1_);
                                self->sent2_ = detail_GemInheritDialog::Held(self->gemWrapInfo2, self->sentRecord2_);
                                GemHelper::RequestGemStoneInherit(*agent, self->sent1_.UID(), self->sent2_.UID());
                                ui::PlayVFXOneShot(self->_extendVfx, 1.0f);
                                // The lock keeps taps away while the effect plays. If the answer
                                // arrives within that second, OnUpdate opens nothing, as
                                // awaitingResult is still false, and this callback opens the
                                // result. If it arrives later, the flag set here makes OnUpdate
                                // open it on the next gem change.
                                ui::UIHelper::SetDisableInput(true, 1.0f, [weak] {
                                  auto screen = ui::LiveDialog<GemInheritDialog>(weak);
                                  if (screen && !screen->OpenInheritSuccessDialog()) screen->awaitingResult = true;
                                });
                              })
      .Forget();
}

// Returns true when there is nothing left to wait for: the result was opened, no pair is held, or
// there is no agent. False means that the answer is still to come.
bool GemInheritDialog::OpenInheritSuccessDialog() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || sent1_.UID().empty() || sent2_.UID().empty()) return true;
  // While the node still has both gems the inheritance has not taken effect; one of them missing
  // is the sign that it has.
  if (GemHelper::GetInfo(*agent, sent1_.UID()) && GemHelper::GetInfo(*agent, sent2_.UID())) return false;
  // The two records are captured although the callback does not use them: `kept` and `eaten` point
  // into them, and the dialog may be set up after this function has returned.
  hero::OpenDialogByName("GemInheritResultDialog", [kept = sent1_, eaten = sent2_, r1 = sentRecord1_,
                                                    r2 = sentRecord2_](ui::UIDialog& dialog) {
    if (auto* result = dynamic_cast<GemInheritResultDialog*>(&dialog)) result->Assign(kept, eaten, false);
  }).Forget();
  // Clearing the pair makes a further call return at the top, so one request opens one result
  // dialog.
  sent1_ = sent2_ = GemWrapInfo();
  return true;
}

}  // namespace gear
