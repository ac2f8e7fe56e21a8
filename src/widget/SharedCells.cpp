/*
 * Fills the shared cells from config rows and plain numbers, and sends the quest claim. Each
 * Register gives the toolkit a factory for its class, and ConstructFromResource binds the
 * controls, so Assign belongs after the cell is built; a control left null is skipped. The cells
 * read the SharedCellServices slots at the moment they need them, so a slot filled later takes
 * effect at the next call. A claim runs from the button through Claim to SendQuestRequest.
 */
#include "widget/SharedCells.h"

#include <memory>
#include <string>
#include <utility>

#include "config/Quest.h"
#include "config/QuestTable.h"
#include "config/Skill.h"
#include "config/SkillTable.h"
#include "config/SlgMonster.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/quest.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace widget {

namespace detail_SharedCells {

void SetPage(platform::Controller* c, int page) { platform::uitk::SelectPage(c, page); }

}  // namespace detail_SharedCells

SharedCellServices& SharedCellServices::Get() {
  // Built on the first call and shared by all callers, so a slot set through Get() is seen by
  // every cell.
  static SharedCellServices slots;
  return slots;
}

const config::Quest* SharedCellServices::QuestRow(std::int32_t questId) {
  const auto& table = config::QuestTable::Instance();
  // An unloaded table and a missing row both come back as null, so callers test one pointer.
  return table.IsLoaded() ? table.Get(questId) : nullptr;
}

void SharedCellServices::SendQuestRequest(std::int32_t questType, std::int32_t param, std::int32_t subType) {
  const auto& completed = Get().completedQuests;
  std::vector<std::int32_t> ids = completed ? completed(questType, param, subType) : std::vector<std::int32_t>{};
  core::GameAgent* agent = core::GameAgent::Default();
  // An unset completedQuests slot gives an empty list and ends here too, as does a missing agent;
  // the log line is the same for all three.
  if (ids.empty() || !agent) {
    core::Log::Info("[QuestHelper] nothing to claim for quest type " + std::to_string(questType) + ", sub-type " +
                    std::to_string(subType));
    return;
  }
  pbproto::QuestRequest req;
  req.reqType = pbproto::QuestRequestType::QuestRequestAward;
  req.questIDList = std::move(ids);
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// ---- PlaycircleCampItem ----

void PlaycircleCampItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PlaycircleCampItem>(); });
}

void PlaycircleCampItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_maskList", _maskList, "GList");
  f.Control("_title", _title, "GTextField");
  f.Controller("_state", _state);
  f.Control("_getBtn", _getBtn, "GButton");
}

void PlaycircleCampItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void PlaycircleCampItem::Assign(std::int32_t id) {
  _id = id;
  if (_getBtn) {
    // Clears every handler on the button, also one added by other code. Without this a cell
    // assigned twice would send the claim twice for one tap.
    _getBtn->OnClick().Clear();
    // The handler reads _id when tapped, not when added, so it claims for the quest assigned last.
    _getBtn->OnClick().Add([this](platform::EventContext&) { Claim(); });
  }
  Show();
}

void PlaycircleCampItem::Show() {
  const config::Quest* row = SharedCellServices::QuestRow(_id);
  if (row && _title) _title->SetText(row->Name);
  // The state page is set before the row check: without a row it still follows the id, while the
  // title and both lists keep what they showed.
  detail_SharedCells::SetPage(_state, SharedCellServices::QuestState(_id));
  if (!row) return;
  // Award is a flat run of (item id, count) pairs, so 6 numbers make 3 entries; an odd number at
  // the end is not counted.
  const int count = static_cast<int>(row->Award.size() / 2);
  const auto& show = SharedCellServices::Get().showIdNumItems;
  if (_list) {
    if (show)
      show(*_list, row->Award);
    else
      _list->SetNumItems(count);
  }
  // One mask cell for each reward pair, whether or not the slot filled the reward list.
  if (_maskList) _maskList->SetNumItems(count);
}

void PlaycircleCampItem::Claim() {
  // The request claims every completed quest of the row's type with sub-type 1, not only this one.
  const config::Quest* row = SharedCellServices::QuestRow(_id);
  if (!row) return;
  SharedCellServices::SendQuestRequest(static_cast<std::int32_t>(row->Type), 0,
                                       static_cast<std::int32_t>(pbproto::QuestSubType::QuestSubGameClubMain));
}

// ---- SlgMonsterItem ----

void SlgMonsterItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgMonsterItem>(); });
}

void SlgMonsterItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_lv", _lv, "GTextField");
  f.Controller("_rank", _rank);
}

void SlgMonsterItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgMonsterItem::Assign(const config::SlgMonster* monster) {
  if (!monster) return;
  if (_icon) _icon->SetUrl(monster->Icon);
  if (_lv) _lv->SetText("lv." + std::to_string(monster->HeroLevel));
  detail_SharedCells::SetPage(_rank, monster->Quality);
}

// ---- MonsterSkillListItem ----

void MonsterSkillListItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MonsterSkillListItem>(); });
}

void MonsterSkillListItem::DescribeFields(ui::BindFieldList& f) {
  // Bound without a control type, as the field is a plain GObject that only the showSkillIcon slot
  // draws.
  f.Control("_skillIcon", _skillIcon);
  f.Control("_desc", _desc, "GTextField");
  f.Control("_name", _name, "GTextField");
}

void MonsterSkillListItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void MonsterSkillListItem::Assign(std::int32_t id) {
  const auto& table = config::SkillTable::Instance();
  const config::Skill* row = table.IsLoaded() ? table.Get(id) : nullptr;
  // Returns before the handlers are cleared, so without a row the taps stay as they were too.
  if (!row) return;
  const auto& showIcon = SharedCellServices::Get().showSkillIcon;
  if (_skillIcon && showIcon) showIcon(*_skillIcon, id);
  if (_name) _name->SetText(row->Name);
  if (_desc) _desc->SetText(row->Desc);
  // A tap on a skill does nothing.
  OnClick().Clear();
  // Runs after showIcon, so a tap handler the slot puts on a direct child is removed as well.
  // Deeper descendants are not visited.
  for (int i = 0; i < NumChildren(); ++i) {
    if (platform::GObject* child = GetChildAt(i)) child->OnClick().Clear();
  }
}

// ---- Unit_OutPutList ----

void Unit_OutPutList::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Unit_OutPutList>(); });
}

void Unit_OutPutList::DescribeFields(ui::BindFieldList& f) {
  f.Control("_force", _force, "GTextField");
  f.Control("_force1", _force1, "GTextField");
  f.Control("_force2", _force2, "GTextField");
}

void Unit_OutPutList::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void Unit_OutPutList::Assign(std::int64_t tot, std::int64_t season) {
  if (_force) _force->SetText(player::UITextHelper::GetFight(tot));
  // This part is derived here, so the caller passes the season's share as the second argument and
  // not the power without it.
  if (_force1) _force1->SetText(player::UITextHelper::GetFight(core::ServerNumber::HeldDifference(tot, season)));
  if (_force2) _force2->SetText(player::UITextHelper::GetFight(season));
}

}  // namespace widget
