/*
 * Draws one beast level in a cell from its table row and selects the pages that describe its
 * state. The info setters store the count and level and fill the controls; SetBeastState later
 * reads both fields, so it has to follow one of them. The remaining setters select a page directly
 * and keep no state of their own.
 */
#include "camp/buildings/BeastItem.h"

#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampSoldierLevelTable.h"
#include "core/CompositeFormat.h"
#include "data/params/CampBase.h"
#include "data/params/CampBuildings.h"
#include "item/ItemHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace camp {

using player::UITextHelper;

void BeastItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_rank", _rank);
  f.Controller("_state", _state);
  f.Controller("_up", _up);
  f.Controller("_bgstate", _bgstate);
  f.Controller("_name", _name);
  f.Controller("_blank", _blank);
  f.Controller("_chief", _chief);
  f.Controller("_button", _button);
  f.Control("_icon", _icon, "GLoader");
  f.Control("_bg", _bg, "GLoader");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_nameTxt", _nameTxt, "GTextField");
  f.Control("_num1", _num1, "GTextField");
  f.Control("_lv", _lv, "GTextField");
}

// The level is stored even when the table has no row for it; the controls are then left as they
// were and the callers stop before the count text.
bool BeastItem::ShowRow(std::int32_t level) {
  _level = level;
  _cfg = config::CampSoldierLevelTable::Instance().Get(level);
  if (!_cfg) return false;
  SetRank(_cfg->QuaId);
  if (_icon) _icon->SetUrl(_cfg->Icon);
  if (_nameTxt) _nameTxt->SetText(_cfg->Name);
  if (_lv) _lv->SetText(UITextHelper::GetStr("LevelText", level));
  return true;
}

void BeastItem::SetInfo(std::int32_t level, std::int64_t count) {
  // Stored ahead of the row check because SetBeastState needs the count to decide on the upgrade
  // mark.
  _count = count;
  if (!ShowRow(level)) return;
  // A single beast gets an empty text: 1 shows nothing, 2 shows its number.
  if (_num1) _num1->SetText(count > 1 ? UITextHelper::GetMoney(count) : std::string());
}

void BeastItem::SetInfo(std::int32_t level, std::int64_t curCount, std::int64_t totalCount) {
  _count = curCount;
  if (!ShowRow(level)) return;
  if (_num1) {
    _num1->SetText(curCount > 1 ? UITextHelper::GetMoney(curCount) + "/" + UITextHelper::GetMoney(totalCount) : std::string());
  }
}

void BeastItem::SetInfoHospital(std::int32_t level, std::int64_t curCount, std::int64_t totalCount) {
  _count = curCount;
  if (!ShowRow(level)) return;
  // Unlike the other pair form, this one also writes small counts, so 0 of 50 reads "0/50".
  if (_num1) _num1->SetText(UITextHelper::GetMoney(curCount) + "/" + UITextHelper::GetMoney(totalCount));
}

void BeastItem::SetRank(std::int32_t rank) {
  // The background's number runs two above the rank, so rank 3 asks for picture 5.
  if (_bg) _bg->SetUrl(core::CompositeFormat::Format(data::ClientParameterFields::ItemBgFormat, rank + 2));
  platform::uitk::SelectPage(_rank, rank);
  if (_vfx) ui::UIHelper::LoadVFX(_vfx, item::ItemHelper::GetRankVFX(rank));
}

// Starts from page 0 for an unlocked level or 3 for a locked one, then lets running work replace
// it. While an upgrade is on, training is not looked at: the level being upgraded gets page 1 and
// the others keep 0 or 3. Otherwise a level in training gets page 2.
void BeastItem::SetBeastState() {
  int page = SlgBuildingHelper::CheckBeastUnlock(_level) ? 0 : 3;
  if (SlgBuildingHelper::GetIsUp()) {
    if (_level == SlgBuildingHelper::GetUpgradingSoldierLv()) page = 1;
  } else if (SlgBuildingHelper::IsTrainingState(_level)) {
    page = 2;
  }
  platform::uitk::SelectPage(_state, page);
  const std::int32_t trainerLv = SlgBuildingHelper::GetCampLevel(data::ClientParameterFields::SlgBeastTrainerId);
  // The mark needs at least one beast as well as a trainer level that allows the upgrade, so a
  // count of 0 always selects page 0.
  platform::uitk::SelectPage(_up, _count >= 1 && SlgBuildingHelper::CheckCanLevelUp(trainerLv, _level) ? 1 : 0);
}

void BeastItem::SetNameState(int index) { platform::uitk::SelectPage(_name, index); }
void BeastItem::SetSelectState(int index) { platform::uitk::SelectPage(_button, index); }
void BeastItem::SetState(int index) { platform::uitk::SelectPage(_state, index); }
void BeastItem::SetCanUp(int index) { platform::uitk::SelectPage(_up, index); }
void BeastItem::SetBgState(int index) { platform::uitk::SelectPage(_bgstate, index); }
void BeastItem::SetChief(int index) { platform::uitk::SelectPage(_chief, index); }

// Answers -1 when the layout has no "_state" controller, which no real page index can be.
int BeastItem::GetBeastState() const { return _state ? _state->SelectedIndex() : -1; }

}  // namespace camp
