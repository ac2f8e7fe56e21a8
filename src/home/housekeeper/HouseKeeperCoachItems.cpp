/*
 * Runs the housekeeper cards that send coaches on missions, where the player edits a plan instead
 * of a single tick. OnInit parses the stored plan text into _setting, and the callbacks of the
 * controls write each change back into it. GetHKData hands _setting to CardData, which stores the
 * plan and turns it into the coach missions of the run. OnFrame refreshes the cost bars when the
 * pre-cost shared through the agent's data is dirty. The snow monster card keeps the snake card's
 * OnInit and GetHKData, replaces the tag, limits and texts they use, and adds a choice of waiting
 * time.
 */
#include "home/housekeeper/HouseKeeperCoachItems.h"

#include <algorithm>

#include "config/SlgUnitSearchTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgSearchData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace home {

namespace detail_HouseKeeperCoachItems {

// Returns null without an agent. The cards count coaches from 1 to 3 and pass that number
// unchanged, while the coach slots in a snake plan start at 0.
std::shared_ptr<worldmap::SlgCoachModel> CardCoach(std::int32_t index) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<worldmap::SlgData>().CoachStore.GetElement(index) : nullptr;
}

bool PrecostChanged() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && agent->Get<HouseKeeperData>().CoachPrecost.IsDirty();
}

// An absent setting and an empty one both give an empty text, so the setting classes are built the
// same way for either.
std::string StoredPlan(const std::string& key) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const auto stored = agent ? HouseKeeperHelper::GetSetting(*agent, key) : std::nullopt;
  return stored.value_or("");
}

// Stores the plan and gives the card's data its coach missions, or none.
std::shared_ptr<SlgHKData> CardData(std::shared_ptr<SlgHKData>& data, const config::Housekeeper& row, const std::string& key,
                                    const IHouseKeeperSlgSetting& setting, bool allowed) {
  // The card keeps this object and uses it again on the next call, so both branches below have to
  // set the input.
  if (!data) data = std::make_shared<SlgHKData>(row);
  // The plan is stored before the missions are looked at, so it is kept even when it yields none
  // or the card isn't allowed to run.
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) HouseKeeperHelper::Setting(*agent, key, setting.ToString());
  auto missions = setting.GetCoachMissions();
  if (!missions.empty() && allowed) {
    pbproto::HousekeeperInput input;
    input.missionType = row.Type;
    input.coachMissions = std::move(missions);
    data->SetSendReqData(input);
  } else {
    // Clears the missions an earlier call may have left in the reused object.
    data->SetSendReqData(std::nullopt);
  }
  return data;
}

}  // namespace detail_HouseKeeperCoachItems

using namespace detail_HouseKeeperCoachItems;

// ---- shared ----

std::int32_t HouseKeeperRhinoItem::LevelLimit(std::int32_t tag) {
  // Falls back to level 1 when the version, its search table or the loaded data is absent.
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnitSearchTable* search = version ? version->SlgUnitSearchTable() : nullptr;
  return search && search->IsLoaded() ? search->GetMaxChallengeLevelByMonsterTag(tag) : 1;
}

std::int32_t HouseKeeperRhinoItem::ChallengeableLevel(std::int32_t tag) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return 1;
  // The call needs this variable as an argument, but the level used is the one it returns.
  std::int32_t maxLevel = 0;
  return agent->Get<worldmap::SlgSearchData>().GetMaxChallengeLevelByMonsterTag(tag, maxLevel, LevelLimit(tag));
}

// ---- HouseKeeperRhinoItem ----

void HouseKeeperRhinoItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperRhinoItem>(); });
}

void HouseKeeperRhinoItem::DescribeFields(ui::BindFieldList& f) {
  HouseKeeperBaseItem::DescribeFields(f);
  f.Control("_coach1", _coach1, "HouseKeeperUnitCoach");
  f.Control("_coach2", _coach2, "HouseKeeperUnitCoach");
  f.Control("_coach3", _coach3, "HouseKeeperUnitCoach");
}

// Binds the fields directly and not through ConstructBase, so no handler saves a tick here: these
// cards store a whole plan under their own key.
void HouseKeeperRhinoItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void HouseKeeperRhinoItem::OnInit() {
  // Replacing the setting destroys the previous one. The rows are handed a raw pointer to it, so
  // each has to be assigned again below on every OnInit.
  _setting = std::make_unique<HouseKeeperRhinoSetting>(StoredPlan(KEY));
  const std::int32_t tag = config::ClientParameterTable::MonsterTagRhino;
  const std::int32_t maxLv = ChallengeableLevel(tag);
  HouseKeeperUnitCoach* rows[] = {_coach1, _coach2, _coach3};
  for (std::int32_t k = 1; k <= 3; ++k) {
    HouseKeeperUnitCoach* row = rows[k - 1];
    if (!row) continue;
    // The plan is keyed by the coach number as text, "1" to "3". k is captured by value because
    // the loop variable is gone by the time the callback runs.
    row->SetCallBack([this, row, k] {
      if (_setting) _setting->Set(std::to_string(k), row->GetSetting());
    });
    row->Assign(CardCoach(k), k, maxLv, tag, _setting.get());
  }
}

void HouseKeeperRhinoItem::OnFrame() {
  // OnFrame is a per-frame step, so the bars are left alone until the shared pre-cost changes.
  if (!PrecostChanged()) return;
  for (HouseKeeperUnitCoach* row : {_coach1, _coach2, _coach3}) {
    if (row && row->_bar2) row->_bar2->Refresh();
  }
}

std::shared_ptr<IHousekeeperData> HouseKeeperRhinoItem::GetHKData() {
  // If OnInit hasn't made a setting yet, the stored plan is parsed here, so the run still follows
  // the last saved choices.
  if (!_setting) _setting = std::make_unique<HouseKeeperRhinoSetting>(StoredPlan(KEY));
  // The last argument is true because this card has no clan or union condition, unlike the snake
  // card.
  HKData = CardData(_hkData, Config, KEY, *_setting, true);
  return HKData;
}

// ---- HouseKeeperSnakeItem ----

void HouseKeeperSnakeItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperSnakeItem>(); });
}

void HouseKeeperSnakeItem::DescribeFields(ui::BindFieldList& f) {
  HouseKeeperBaseItem::DescribeFields(f);
  f.Control("_chooseItem1", _chooseItem1, "HouseKeeperCoachChoose");
  f.Control("_chooseItem2", _chooseItem2, "HouseKeeperCoachChoose");
  f.Control("_chooseItem3", _chooseItem3, "HouseKeeperCoachChoose");
  f.Control("_bar1", _bar1, "HouseKeeperCoachBar");
  f.Control("_bar2", _bar2, "HouseKeeperCoachBar");
  f.Control("_tips", _tips, "GTextField");
  f.Control("_txtLeftTimes", _txtLeftTimes, "GTextField");
  f.Controller("_c1", _c1);
}

void HouseKeeperSnakeItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

std::int32_t HouseKeeperSnakeItem::Tag() const { return config::ClientParameterTable::MonsterTagSnake; }

std::int32_t HouseKeeperSnakeItem::LeftTimes() const {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<worldmap::SlgData>().GetSelfTeamDailyChallengeRemindTimesByTag(Tag()) : 0;
}

std::int32_t HouseKeeperSnakeItem::LevelTop() const { return HouseKeeperRhinoItem::ChallengeableLevel(Tag()); }

std::string HouseKeeperSnakeItem::TipKey() const {
  return worldmap::SlgSeasonStageHelper::UseUnion() ? "HouseKeeperTip4" : "HouseKeeperTip3";
}

void HouseKeeperSnakeItem::ShowTitle() {
  if (title) title->SetText(worldmap::SlgSeasonStageHelper::UseUnion() ? Config.Title2 : Config.Title);
}

HouseKeeperCoachChoose* HouseKeeperSnakeItem::ChooseOf(std::int32_t k) const {
  return k == 1 ? _chooseItem1 : k == 2 ? _chooseItem2 : k == 3 ? _chooseItem3 : nullptr;
}

std::shared_ptr<worldmap::SlgCoachModel> HouseKeeperSnakeItem::ChosenCoach() const {
  const std::int32_t active = _setting ? _setting->GetActiveCoachIndex(true) : 0;
  // The active index counts from 0 and the coaches from 1, so index 1 gives coach 2. Without a
  // setting this falls back to coach 1.
  return CardCoach(active + 1);
}

void HouseKeeperSnakeItem::OnInit() {
  _tag = Tag();
  const std::int32_t left = LeftTimes();
  _setting = std::make_unique<HouseKeeperSnakeSnowMonsterSetting>(StoredPlan(CardKey()), PrecostRow(), left);
  if (_tips) _tips->SetText(player::UITextHelper::GetStr(TipKey()));
  // Page 0 is for players with a clan or union, page 1 for those without; a controller with a
  // single page is left alone.
  if (_c1 && _c1->PageCount() > 1) _c1->SetSelectedIndex(worldmap::SlgViewHelper::HaveClanOrUnion() ? 0 : 1);
  auto first = CardCoach(1);
  // The first coach's lock decides whether both bars can be used, while each choice below follows
  // its own coach's lock.
  const bool enable = first && first->IsUnLock();
  for (std::int32_t k = 1; k <= 3; ++k) {
    HouseKeeperCoachChoose* choose = ChooseOf(k);
    if (!choose) continue;
    choose->SetCallBack([this, k] { OnChoose(k); });
    auto coach = CardCoach(k);
    // A coach that can't be found is shown with power 0 and as locked.
    choose->Assign(coach ? coach->Power() : 0, k, coach && coach->IsUnLock());
  }
  if (_txtLeftTimes) {
    _txtLeftTimes->SetVar("times", Colored(std::to_string(left), left != 0));
    _txtLeftTimes->FlushVars();
  }
  if (_bar1) {
    _bar1->SetCallBack([this] {
      if (_setting) _setting->Set(EHKSettingIndex::Level, _bar1->GetSettingValue());
    });
    _bar1->Assign(LevelTop(), _tag, HouseKeeperCoachBar::LevelBar, _setting.get());
  }
  if (_bar2) {
    _bar2->SetCallBack([this] {
      if (_setting) _setting->Set(EHKSettingIndex::Times, _bar2->GetSettingValue());
    });
    // Needs the new _setting, since ChosenCoach reads the active coach from it to give the bar the
    // right stamina.
    _bar2->AssignStamina(_setting.get(), _tag, ChosenCoach());
  }
  for (std::int32_t k = 1; k <= 3; ++k) {
    // Setting slots 0 to 2 hold the coach choices, so item 3 is ticked when slot 2 is above 0.
    if (HouseKeeperCoachChoose* choose = ChooseOf(k)) choose->SetSelect(_setting->Get(static_cast<EHKSettingIndex>(k - 1)) > 0);
  }
  if (_bar1) _bar1->SetBarValue(_setting->Get(EHKSettingIndex::Level));
  if (_bar2) _bar2->SetBarValue(_setting->Get(EHKSettingIndex::Times));
  // The derived card's hook runs here, once the setting exists and the shared controls show its
  // values.
  OnInitExtra();
  if (_bar1) _bar1->SetEnable(enable, -1);
  if (_bar2) _bar2->SetEnable(enable, left);
  ShowTitle();
}

// Keeps the choice to one coach at most. Choosing 2 unticks items 1 and 3 and zeroes slots 0 and
// 2, then slot 1 takes the state of item 2 itself. If that item reports unticked, its slot becomes
// 0 and no coach is left chosen.
void HouseKeeperSnakeItem::OnChoose(std::int32_t k) {
  if (!_setting) return;
  for (std::int32_t other = 1; other <= 3; ++other) {
    if (other == k) continue;
    if (HouseKeeperCoachChoose* choose = ChooseOf(other)) choose->SetSelect(false);
    _setting->Set(static_cast<EHKSettingIndex>(other - 1), 0);
  }
  HouseKeeperCoachChoose* chosen = ChooseOf(k);
  _setting->Set(static_cast<EHKSettingIndex>(k - 1), chosen && chosen->GetSettingValue() ? 1 : 0);
  // This comes last because ChosenCoach reads the slots written above; any earlier, the bar could
  // get the stamina of the coach chosen before.
  if (_bar2) _bar2->SetStamina(ChosenCoach());
}

void HouseKeeperSnakeItem::OnFrame() {
  if (PrecostChanged() && _bar2) _bar2->Refresh();
}

std::shared_ptr<IHousekeeperData> HouseKeeperSnakeItem::GetHKData() {
  if (!_setting)
    _setting = std::make_unique<HouseKeeperSnakeSnowMonsterSetting>(StoredPlan(CardKey()), PrecostRow(), LeftTimes());
  // Without a clan or union the plan is still stored, but the run gets no missions from this card.
  HKData = CardData(_hkData, Config, CardKey(), *_setting, worldmap::SlgViewHelper::HaveClanOrUnion());
  return HKData;
}

// ---- HouseKeeperSnowMonsterItem ----

void HouseKeeperSnowMonsterItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperSnowMonsterItem>(); });
}

void HouseKeeperSnowMonsterItem::DescribeFields(ui::BindFieldList& f) {
  HouseKeeperSnakeItem::DescribeFields(f);
  f.Control("_listSecond", _listSecond, "GList");
}

void HouseKeeperSnowMonsterItem::ConstructFromResource() {
  HouseKeeperSnakeItem::ConstructFromResource();
  // Attached at construction because OnInit runs on every render, and adding the handler there
  // would pile up one more each time.
  if (_listSecond) _listSecond->OnClickItem().Add([this](platform::EventContext&) { OnTimeSelect(); });
}

std::int32_t HouseKeeperSnowMonsterItem::Tag() const { return config::ClientParameterTable::MonsterTagSnowMonster; }

std::int32_t HouseKeeperSnowMonsterItem::LeftTimes() const {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<worldmap::SlgData>().GetAssembleMonsterDailyChallengeRemindTimesByTag(Tag()) : 0;
}

// Uses the table's limit alone; the snake card goes on to ask the player's search data for a
// level.
std::int32_t HouseKeeperSnowMonsterItem::LevelTop() const { return HouseKeeperRhinoItem::LevelLimit(Tag()); }

std::string HouseKeeperSnowMonsterItem::TipKey() const {
  return worldmap::SlgSeasonStageHelper::UseUnion() ? "HouseKeeperTip2" : "HouseKeeperTip1";
}

void HouseKeeperSnowMonsterItem::OnInitExtra() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!_listSecond || !agent || !_setting) return;
  const auto& times = agent->Get<worldmap::SlgAssembleData>().AssembleTimes;
  _listSecond->SetNumItems(static_cast<int>(times.size()));
  // The plan holds the time itself and not its place in the list, so the row has to be looked up.
  // With times 5, 10 and 20 and 10 stored, row 1 is selected; a time not in the list selects none.
  const auto at = std::find(times.begin(), times.end(), _setting->Get(EHKSettingIndex::WaitTime));
  _listSecond->SetSelectedIndex(at == times.end() ? -1 : static_cast<int>(at - times.begin()));
}

void HouseKeeperSnowMonsterItem::OnTimeSelect() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || !_listSecond || !_setting) return;
  const auto& times = agent->Get<worldmap::SlgAssembleData>().AssembleTimes;
  const int index = _listSecond->SelectedIndex();
  // The index is checked at both ends: no selection (-1) or a row past the end of the times stores
  // 0 instead of reading outside the list.
  _setting->Set(EHKSettingIndex::WaitTime,
                index >= 0 && static_cast<std::size_t>(index) < times.size() ? times[static_cast<std::size_t>(index)] : 0);
}

}  // namespace home
