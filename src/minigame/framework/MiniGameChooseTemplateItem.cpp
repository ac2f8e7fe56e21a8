/*
 * Fills one cell of a level list from an award row and turns its two buttons into actions on that
 * row's level. BindButton has to run first, because Assgin writes through the controls found there
 * and skips those that are null. Assgin stores the level, award id and callback; Go and Get read
 * them at click time and look the award row up again, so a tap acts on the latest assignment.
 */
#include "minigame/framework/MiniGameChooseTemplateItem.h"

#include <vector>

#include "config/MiniGame.h"
#include "config/MiniGameAwardTable.h"
#include "config/SectionTable.h"
#include "config/SystemTipTable.h"
#include "minigame/framework/MiniGameHelper.h"
#include "modes/chapter/ChapterHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UITemplate.h"
#include "widget/IdNumItemLists.h"

namespace minigame {

void MiniGameChooseTemplateItem::BindButton(platform::GComponent* component) {
  // Children are searched only when the component changes; binding the same one again just renews
  // the click handlers.
  if (component != _component) {
    _component = component;
    if (!component) return;
    _imgPoster = dynamic_cast<platform::GLoader*>(component->GetChild("imgPoster"));
    _txtName = dynamic_cast<platform::GTextField*>(component->GetChild("txtName"));
    _txtLockDesc = dynamic_cast<platform::GTextField*>(component->GetChild("txtLockDesc"));
    _btnEntry = dynamic_cast<platform::GButton*>(component->GetChild("btnEntry"));
    _get = dynamic_cast<platform::GButton*>(component->GetChild("get"));
    _state = component->GetController("state");
    // Dropped before the search, so a component without a "list" child does not keep the previous
    // component's reward list.
    _list.reset();
    if (auto* list = dynamic_cast<platform::GList*>(component->GetChild("list")))
      _list = ui::UIObjectWrap<platform::GList>::Create<widget::IdNumItemList>(list);
  }
  if (!component) return;
  // A virtual list hands one cell to several lines in turn: the cell's buttons answer only the
  // line that rendered it last.
  if (_btnEntry) {
    _btnEntry->OnClick().Clear();
    _btnEntry->OnClick().Add([this](platform::EventContext&) { Go(); });
  }
  if (_get) {
    _get->OnClick().Clear();
    _get->OnClick().Add([this](platform::EventContext&) { Get(); });
  }
}

void MiniGameChooseTemplateItem::Go() {
  // Levels count from 1 but the callback takes a zero-based index: level 3 calls _onGoPack(2).
  if (_onGoPack && AwardRow(_gameAwardId, _level)) _onGoPack(_level - 1);
}

void MiniGameChooseTemplateItem::Get() {
  if (!AwardRow(_gameAwardId, _level)) return;
  MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqDraw, _gameAwardId, _level);
}

const config::MiniGameAward* MiniGameChooseTemplateItem::AwardRow(std::int32_t awardId, std::int32_t level) {
  const config::MiniGameAwardTable& awards = config::MiniGameAwardTable::Instance();
  // Level 0 marks a line without an award row, so it is refused before the table is searched.
  if (level == 0 || !awards.IsLoaded()) return nullptr;
  for (const config::MiniGameAward* row : awards.Get(awardId)) {
    if (row && row->Level == level) return row;
  }
  return nullptr;
}

std::string MiniGameChooseTemplateItem::GetBackgroundImage(std::int32_t gameID) {
  const config::MiniGame* row = MiniGameHelper::Row(gameID);
  if (!row) return {};
  // With no LevelIcon and no usable template package, the last return yields an empty string.
  if (row->LevelIcon.empty()) {
    const ui::UITemplateRow* tpl = ui::UITemplateSource::Find(row->UIName);
    if (tpl && !tpl->Package.empty()) return "ui://" + tpl->Package.front() + "/imgposter";
  }
  return row->LevelIcon;
}

void MiniGameChooseTemplateItem::Assgin(const config::MiniGameAward* cfgOne, std::int32_t curLevel, std::int32_t curDrawLevel,
                                        std::int32_t gameID, std::int32_t awardId, GoPack onGoPack) {
  // Set even without a row: level 0 then makes both buttons do nothing.
  _level = cfgOne ? cfgOne->Level : 0;
  _gameAwardId = awardId;
  _onGoPack = std::move(onGoPack);
  if (_imgPoster) _imgPoster->SetUrl(GetBackgroundImage(gameID));
  if (!cfgOne) return;
  const config::SystemTipTable& tips = config::SystemTipTable::Instance();
  if (_txtName) _txtName->SetText(tips.Get("BagLevelText", std::vector<int>{cfgOne->Level}));
  if (_list) _list->Update(cfgOne->Award, true);
  // The section lock is tested first and wins over progress. With the section reached, curLevel 3
  // and curDrawLevel 2, level 5 gets state 0, level 4 gets 1, level 3 gets 3 and level 2 gets 2.
  if (modes::ChapterHelper::CurSection() < cfgOne->Section) {
    const config::SectionTable& sections = config::SectionTable::Instance();
    const config::Section* section = sections.IsLoaded() ? sections.Get(cfgOne->Section) : nullptr;
    const std::string name = section ? section->Name : std::string();
    if (_txtLockDesc) _txtLockDesc->SetText(tips.Get("DailyDungeonCondition", std::vector<std::string>{name}));
    state_ = 0;
  } else if (std::int64_t{curLevel} + 1 < cfgOne->Level) {  // the pushed level may be the int's top
    if (_txtLockDesc) _txtLockDesc->SetText(tips.Get("MiniGameNextLevelTips"));
    state_ = 0;
  } else if (std::int64_t{curLevel} + 1 == cfgOne->Level) {
    state_ = 1;
  } else {
    state_ = curDrawLevel < cfgOne->Level ? 3 : 2;
  }
  // A controller with too few pages keeps its page, while State() still reports the computed
  // value.
  if (_state && state_ < _state->PageCount()) _state->SetSelectedIndex(state_);
}

}  // namespace minigame
