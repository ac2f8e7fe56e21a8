/*
 * Fills a mission row from its config and turns its tick into the input for a run. Init keeps the
 * config and calls the virtual OnInit, which picks a count by mission type, formats it into Desc1
 * and restores the tick from the stored setting. The static count functions take the agent as a
 * parameter, so they work without a row. A click goes through Select to the stored settings, while
 * GetHKData reads the button itself. Init has to come before both, since they take the mission
 * type from Config.
 */
#include "home/housekeeper/HouseKeeperBaseItem.h"

#include <algorithm>

#include "camp/buildings/SlgBuildingHelper.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/MonthCardData.h"
#include "config/DrawPoolTable.h"
#include "config/rules/Home.h"
#include "config/rules/Social.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityAds.h"
#include "data/params/Commerce.h"
#include "home/idle/TrainingData.h"
#include "home/idle/TrainingHelper.h"
#include "net/LoginHelper.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "social/friends/FriendsData.h"

namespace home {

void HouseKeeperBaseItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperBaseItem>(); });
}

core::GameAgentBase* HouseKeeperBaseItem::Agent() const { return core::GameAgentBase::Default(); }

void HouseKeeperBaseItem::MakeCheck(platform::GButton* button) {
  if (button) button->SetMode(platform::GButton::Mode::Check);
}

// BindFields comes first because it fills selectBtn through DescribeFields; until then the pointer
// is null and neither the check mode nor the handler would be attached. With storeTick false a
// click saves nothing from here.
void HouseKeeperBaseItem::ConstructBase(bool storeTick) {
  ui::UIControlBinding::BindFields(this, this);
  MakeCheck(selectBtn);
  if (selectBtn && storeTick) selectBtn->OnClick().Add([this](platform::EventContext&) { Select(); });
}

void HouseKeeperBaseItem::ConstructFromResource() { ConstructBase(); }

void HouseKeeperBaseItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("title", title, "GTextField");
  f.Control("desc", desc, "GTextField");
  f.Control("selectBtn", selectBtn, "GButton");
}

// Config and MonthCardId are set before OnInit runs, because OnInit and its overrides work from
// these members and not from parameters.
void HouseKeeperBaseItem::Init(const config::Housekeeper& config, std::int32_t monthCardId) {
  Config = config;
  if (title) title->SetText(config.Title);
  MonthCardId = monthCardId;
  OnInit();
}

std::string HouseKeeperBaseItem::Colored(const std::string& text, bool enough) {
  return player::UITextHelper::ChangeColor(text, enough ? Green : Red);
}

std::string HouseKeeperBaseItem::DrawCountText(std::int32_t free, std::int32_t ads) {
  using player::UITextHelper;
  const std::int32_t total = free + ads;
  // A total below 1 is printed as it is, so 0 and 0 show a red 0, and -1 and 0 a red -1.
  if (total < 1) return UITextHelper::GetStr("HouseKeeperTrainingDrawCount1", Colored(std::to_string(total), false));
  if (free > 0 && ads > 0) {
    return UITextHelper::GetStr("HouseKeeperTrainingDrawCount2", Colored(std::to_string(free), true),
                                Colored(std::to_string(ads), true));
  }
  // One count may still be negative here: free -1 and ads 3 make a total of 2, and only the 3
  // adverts are shown.
  if (ads > 0) return UITextHelper::GetStr("HouseKeeperTrainingDrawCount3", Colored(std::to_string(ads), true));
  return UITextHelper::GetStr("HouseKeeperTrainingDrawCount1", Colored(std::to_string(free), true));
}

std::int32_t HouseKeeperBaseItem::RelationGifts(core::GameAgentBase& agent) {
  const auto& friends = agent.Get<social::FriendsData>();
  // The loop below tests the cap only after counting a gift, so without this early return a full
  // day could still report 1.
  if (friends.IsFriendlyPointFullToday(agent)) return 0;
  std::vector<const pbproto::RelationInfo*> list;
  friends.GetList(list, pbproto::RelationType::RelationFriend);
  const std::int32_t today = friends.GetFriendlyPointToday(agent);
  std::int32_t count = 0;
  for (const pbproto::RelationInfo* info : list) {
    if (info && info->isReceive() && !info->isDraw()) ++count;
    // Each gift counts as one point towards the cap. With 8 points today, a cap of 10 and three
    // gifts waiting, the second makes 8 + 2 and the loop ends at 2.
    if (today + count >= config::ParameterTable::RelationPointMax) break;
  }
  return count;
}

void HouseKeeperBaseItem::TrainingDraws(core::GameAgentBase& agent, std::int32_t& free, std::int32_t& ads) {
  const auto& training = agent.Get<TrainingData>();
  // The server's counts are held at the int's ends rather than overflowing the differences.
  free = core::ServerNumber::HeldDifference(TrainingHelper::GetQuickMaxFreeCount(agent), training.curFreeQuickTimes);
  ads = 0;
  if (commerce::MonthCardHelper::InActiveBuyMonthCard(agent)) {
    ads = core::ServerNumber::HeldDifference(config::ParameterTable::TrainingAdCount, training.quickAdCount);
    // The forever card's extra adverts count only while the month card test above holds as well.
    if (commerce::MonthCardHelper::InActiveBuyForeverCard(agent)) {
      ads = core::ServerNumber::HeldSum(ads, config::ClientParameterTable::ForeverAdNum);
    }
  }
}

void HouseKeeperBaseItem::FreeDraws(core::GameAgentBase& agent, std::int32_t& free, std::int32_t& ads) {
  // The first two default pools and the season's relic pool, as far as the settings hold them.
  std::vector<std::int32_t> pools;
  const auto& defaults = config::ClientParameterTable::DefaultDrawPool;
  for (std::size_t i = 0; i < defaults.size() && i < 2; ++i) pools.push_back(defaults[i]);
  const auto& relics = config::ClientParameterTable::RelicDrawId;
  if (!relics.empty()) {
    const std::int32_t season = net::LoginHelper::GetSeasonID();
    // Seasons count from 1 and the list from 0. With three relic pools season 2 gives index 1, and
    // season 5 is cut to 3 and gives the last, 2. Without the test for season < 1, season 0 would
    // wrap below zero.
    const std::size_t index = season < 1 ? 0 : std::min(static_cast<std::size_t>(season), relics.size()) - 1;
    pools.push_back(relics[index]);
  }
  free = 0;
  ads = 0;
  const bool cardActive = commerce::MonthCardHelper::InActiveBuyMonthCard(agent);
  const bool forever = commerce::MonthCardHelper::InActiveBuyForeverCard(agent);
  auto& table = config::DrawPoolTable::Instance();
  for (std::int32_t pool : pools) {
    if (commerce::DrawCardHelper::HadFreeNum(agent, pool)) ++free;
    // Free summons count without a card; the adverts below need an active month card.
    if (!cardActive) continue;
    // An unloaded table or an unknown pool counts as offering no adverts.
    const config::DrawPool* row = table.IsLoaded() ? table.Get(pool) : nullptr;
    const std::int32_t adTimes = row ? row->AdTimes : 0;
    // The forever card adds to pools that already have adverts, so a pool with 0 AdTimes stays at
    // 0.
    const std::int32_t offered =
        core::ServerNumber::HeldSum(adTimes, forever && adTimes > 0 ? config::ClientParameterTable::ForeverAdNum : 0);
    ads = core::ServerNumber::HeldSum(
        ads, core::ServerNumber::HeldDifference(offered, commerce::DrawCardHelper::GetAdNum(agent, pool)));
  }
}

void HouseKeeperBaseItem::OnInit() {
  core::GameAgentBase* agent = Agent();
  // This text stays, unformatted, for mission types without a case below and whenever there is no
  // agent.
  std::string text = Config.Desc1;
  if (agent) {
    std::int32_t free = 0;
    std::int32_t ads = 0;
    switch (Config.Type) {
      case pbproto::HousekeeperMissionType::HousekeeperMissionRelation: {
        const std::int32_t count = RelationGifts(*agent);
        text = core::CompositeFormat::Format(Config.Desc1, Colored(std::to_string(count), count >= 1));
        break;
      }
      case pbproto::HousekeeperMissionType::HousekeeperMissionTrainingDraw:
        TrainingDraws(*agent, free, ads);
        text = core::CompositeFormat::Format(Config.Desc1, DrawCountText(free, ads));
        break;
      case pbproto::HousekeeperMissionType::HousekeeperMissionFreeDraw:
        FreeDraws(*agent, free, ads);
        text = core::CompositeFormat::Format(Config.Desc1, DrawCountText(free, ads));
        break;
      case pbproto::HousekeeperMissionType::HousekeeperMissionCampHouse: {
        const std::int64_t people = camp::SlgBuildingHelper::GetCampCityTemoPeople();
        text = core::CompositeFormat::Format(Config.Desc1, Colored(std::to_string(people), people > 0));
        break;
      }
      default:
        break;
    }
  }
  if (desc) desc->SetText(text);
  if (selectBtn) {
    const auto stored = agent ? HouseKeeperHelper::GetSetting(*agent, Key()) : std::nullopt;
    // A row with nothing stored starts ticked; a stored value other than "1" unticks it.
    selectBtn->SetSelected(!stored || *stored == "1");
  }
}

void HouseKeeperBaseItem::Select() {
  core::GameAgentBase* agent = Agent();
  if (!agent || !selectBtn) return;
  HouseKeeperHelper::Setting(*agent, Key(), selectBtn->Selected() ? "1" : "0");
}

std::shared_ptr<IHousekeeperData> HouseKeeperBaseItem::MakeHKData(std::optional<pbproto::HousekeeperInput> input) {
  HouseKeeperHelper::GetIHousekeeperData(HKData, Config);
  // The mission type is stamped here, so callers fill in just what is special to their mission. An
  // absent input is passed on as it is.
  if (input) input->missionType = Config.Type;
  HKData->SetSendReqData(std::move(input));
  return HKData;
}

std::shared_ptr<IHousekeeperData> HouseKeeperBaseItem::GetHKData() {
  std::optional<pbproto::HousekeeperInput> input;
  // An empty input is enough to mark the mission as wanted. A row without a bound button counts as
  // not ticked.
  if (selectBtn && selectBtn->Selected()) input.emplace();
  return MakeHKData(std::move(input));
}

}  // namespace home
