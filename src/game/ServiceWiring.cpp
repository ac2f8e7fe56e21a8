#include "game/ServiceWiring.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <charconv>
#include "battle/core/BattleClientParameters.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleParameterCopy.h"
#include "battle/graph/GraphLoader.h"
#include "battle/modes/BattleSetting.h"
#include "battle/result/BattleResultServices.h"
#include "config/AccessoryTable.h"
#include "config/GlacierEventTable.h"
#include "config/TableServices.h"
#include "contest/mining/LodeData.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/SettingHelper.h"
#include "data/ClientParameterFields.h"
#include "data/params/BattleGraph.h"
#include "data/params/Game2.h"
#include "gear/equipment/EquipData.h"
#include "gear/pets/PetData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroForceInfo.h"
#include "hero/data/HeroMaxData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/MasterData.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroScreenServices.h"
#include "home/HomeServices.h"
#include "item/ForceHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemServices.h"
#include "item/ItemShowData.h"
#include "item/RedDotHelper.h"
#include "item/SystemJumpHelper.h"
#include "login/LoginServices.h"
#include "modes/ModeServices.h"
#include "modes/tower/TowerHelper.h"
#include "net/LoginHelper.h"
#include "net/messages/AccessoryInfoExt.h"
#include "net/messages/GlacierCellInfoExt.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "platform/assets/AssetManager.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "sdk/GravityEngineHelper.h"
#include "sdk/SdkHooks.h"
#include "sdk/TrackHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIMaskDialogs.h"
#include "ui/UIServiceDialogs.h"
#include "view/audio/AudioHelper.h"
#include "view/scene/MemoryWarning.h"
#include "view/scene/SceneHelper.h"

namespace game {

namespace detail_ServiceWiring {

// The owned items, all from the bag node and the money node through the item rules: one way
// to count what the player holds, whichever library asks.
void FillOwnedItems() {
  hero::HeroServices& heroes = hero::HeroServices::Get();
  heroes.moneyNum = [](std::int32_t id) -> std::int64_t {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0;
  };
  heroes.ownedItems = [] {
    std::vector<hero::HeroOwnedItem> items;
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return items;
    for (const pbproto::ItemInfo& info : agent->Get<item::ItemData>().itemInfos)
      items.push_back({info.ItemUid, info.ItemID, info.Num, info.IsNew});
    return items;
  };
  config::TableServices::Get().itemTotal = [](std::int32_t id) -> std::int64_t {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? item::ItemHelper::GetItemTotalNumByID(*agent, id) : 0;
  };
}

// The roster: its size for the item rules, the maxima and the max-level attributes of a hero.
void FillRoster() {
  item::ItemServices& items = item::ItemServices::Get();
  items.towerHeartNum = [] { return static_cast<std::int64_t>(modes::TowerHelper::GetHeartNum()); };
  items.heroCount = [] { return static_cast<std::int64_t>(hero::HeroMaxData::GetHeroCount()); };
  // The hero preview is opened by its row name and given the hero through the view it implements.
  items.openHeroPreview = [](std::int32_t heroId) {
    hero::OpenDialogAs<hero::IHeroPreviewDialog>(
        "PreviewDialog", [heroId](hero::IHeroPreviewDialog& d) { d.Assign(heroId, std::vector<hero::HeroWrapInfo>{}); });
  };
  item::ForceHelper::limitsSource = [] {
    return item::ForceHeroLimits{hero::HomeHeroHelper::GetMaxLevel(), hero::HomeHeroHelper::GetMaxGrade(),
                                 hero::HomeHeroHelper::GetMaxAwake()};
  };
  hero::HeroServices::Get().heroMaxAttrs = [](std::int32_t heroId) {
    const hero::HeroWrapInfo wrapper(heroId);
    item::ForceHelper::AttrDict attrs = item::ForceHelper::GetHeroMaxAttrs(hero::HeroForceInfo(wrapper));
    std::vector<std::pair<std::int32_t, double>> out;
    for (const pbproto::AttributeInfo& a : item::ForceHelper::ToAttrInfos(attrs)) out.emplace_back(a.Type, a.Value);
    return out;
  };
}

// What the hero rules, the item red dots and the home screen read of each other and of the settings.
void FillHeroViews() {
  hero::HeroServices& heroes = hero::HeroServices::Get();
  heroes.battleHud = [] { return core::SettingHelper::GetSavedData().battleHud; };
  heroes.showTip = [](std::string_view key) { ui::UIHelper::ShowTipWithKey(key); };
  hero::HeroScreenServices::Get().newItemRed = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<item::ItemShowData>().isNewRed;
  };
  item::RedDotSources& dots = item::RedDotSources::Get();
  dots.heroId = [](std::string_view uid) -> std::optional<std::int32_t> {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const pbproto::HeroInfo* hero = agent ? hero::HomeHeroHelper::GetHeroInfo(*agent, std::string(uid)) : nullptr;
    return hero ? std::optional<std::int32_t>(hero->HeroID) : std::nullopt;
  };
  dots.seatedHeroes = [] {
    std::vector<std::string> uids;
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return uids;
    for (const auto& hero :
         hero::HomeHeroHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(pbproto::BattleType::BattleSection), 0))
      if (hero) uids.push_back(hero->HeroUid);
    return uids;
  };
  home::HomeServices::Heroes& home = home::HomeServices::Get().heroes;
  home.mainHeroRedPoint = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && hero::HomeHeroHelper::CheckMainHeroRedPoint(*agent);
  };
  home.masterCanUpgrade = [] { return hero::MasterHelper::AnyCanUpgrade(); };
  home.seatHeroArtifact = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && item::RedDotHelper::CheckAllSeatHeroArtifact(*agent);
  };
  // The base camp's master entry: one master kind's upgrade, and the master node's change.
  home::HomeServices::Daily& daily = home::HomeServices::Get().daily;
  daily.masterCanUpgrade = [](std::int32_t kind) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<hero::MasterData>().CheckCanUpgrade(static_cast<pbproto::MasterType>(kind));
  };
  daily.masterChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<hero::MasterData>().IsDirty();
  };
  // The hero (its red flag), master, equipment, mining and pet nodes.
  home.changed = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && (agent->Get<hero::HeroData>().IsDirty(hero::HeroDataDirtyFlag::Red) ||
                     agent->Get<hero::MasterData>().IsDirty() || agent->Get<gear::EquipData>().IsDirty() ||
                     agent->Get<contest::LodeData>().IsDirty() || agent->Get<gear::PetData>().IsDirty());
  };
}

// The wire records' own table look-ups (a glacier cell's event, a part's Accessory row).
void FillRecordLookups() {
  pbproto::SetGlacierEventLookup([](std::int32_t id) -> const config::GlacierEvent* {
    const config::GlacierEventTable& table = config::GlacierEventTable::Instance();
    return table.IsLoaded() ? table.Get(id) : nullptr;
  });
  pbproto::SetAccessoryLookup([](std::int32_t id) -> const config::Accessory* {
    const config::AccessoryTable& table = config::AccessoryTable::Instance();
    return table.IsLoaded() ? table.Get(id) : nullptr;
  });
}

// The client parameters whose copies live above the data library.
void FillParameterCopies() {
  data::ClientParameterPushTargets& targets = data::ClientParameterFields::PushTargets();
  targets.InternalMaskDialog_MaskBGAlpha = [](float v) { ui::InternalMaskDialog::MaskBGAlpha = v; };
  targets.BlurMaskDialog_DownSample = [](std::int32_t v) {
    // The stage size is divided by it: a value below 1 is refused and the last one kept.
    if (v < 1) {
      core::Log::Error("[Wiring] UIDownSample " + std::to_string(v) + " refused: below 1");
      return;
    }
    ui::BlurMaskDialog::DownSample = v;
  };
  targets.UIDialogManager_OptionSplitCreateAndVisable = [](bool v) { ui::UIDialogManager::OptionSplitCreateAndVisable = v; };
  targets.LoginHelper_AgreeUserProtocolKey = [](const std::string& v) { net::LoginHelper::AgreeUserProtocolKey = v; };
  targets.RTGraphJsonSystem_FSMUseBson = [](bool v) { battle::graph::RTGraphJsonSystem::FSMUseBson = v; };
  // A battle copies these when its world is made, so one running keeps the values it began with.
  targets.BattleClientParameters_Current = [] { battle::CopyBattleParameters(battle::BattleClientParameters::Current()); };
}

// The SDK layer's screens: its tips (a failed rewarded video's among them) as short tips, the
// scene by its type, and the return to the boot scene as the scene switch does it.
class SdkScreens final : public sdk::ISdkUi {
 public:
  void ShowTip(std::string_view text) override { ui::UIHelper::ShowTip(std::string(text)).Forget(); }
  std::string CurrentSceneType() override { return std::string(core::SceneTypeName(view::SceneHelper::GetCurSceneType())); }
  void SwitchToBootScene() override {
    view::SceneHelper::SwitchScene(core::SceneType::Boot, platform::LoadSceneMode::Single).Forget();
  }
};

// System jumps, tips, analytics and the battle scene as the lower libraries ask for them.
void FillScreensAndScenes() {
  // Only over the neutral answers: screens installed before (a test bed's recording ones) stay.
  if (typeid(sdk::SdkHooks::Ui()) == typeid(sdk::ISdkUi)) sdk::SdkHooks::SetUi(std::make_shared<SdkScreens>());
  ui::UIServiceHooks::Get().jump = [](int jumpId) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) item::SystemJumpHelper::Jump(*agent, jumpId).Forget();
  };
  battle::BattleResultServices& results = battle::BattleResultServices::Installed();
  results.TrackEvent = [](battle::BattleWorld&, const std::string& name, const std::map<std::string, std::string>& props) {
    platform::AnalyticsProps json = platform::AnalyticsProps::object();
    for (const auto& [key, value] : props) json[key] = value;
    sdk::TrackHelper::TrackEvent(name, std::move(json));
  };
  results.ShowTip = [](battle::BattleWorld&, const std::string& key, float value) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key, value)).Forget();
  };
  battle::BattleHooks::Installed().InBattleScene = [](battle::BattleWorld&) {
    return view::SceneHelper::InScene(core::SceneType::Battle);
  };
  results.TrackMPCompleteSection = [](battle::BattleWorld&, std::int32_t sectionType, std::int32_t mapId) {
    sdk::GravityEngineHelper::TrackMPCompleteSection(sectionType, mapId);
  };

  // The PvE modes' tips, chapter report and scene switches.
  modes::ModeServices& modes = modes::ModeServices::Get();
  modes.showTip = [](const std::string& key, const std::vector<std::string>& args) {
    if (args.empty()) {
      ui::UIHelper::ShowTipWithKey(key);
      return;
    }
    const std::vector<core::FormatArg> list(args.begin(), args.end());
    ui::UIHelper::ShowTip(player::UITextHelper::GetStrArgs(key, list)).Forget();
  };
  // The finished chapter is the level; the player's uid is the item id (0 when it is no number).
  modes.reportChapterLevel = [](std::int32_t chapterId) {
    std::int32_t uid = 0;
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      const std::string& text = agent->Get<player::PlayerData>().GetPlayerUID();
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), uid);
      if (ec != std::errc() || end != text.data() + text.size()) uid = 0;
    }
    sdk::GravityEngineHelper::TrackMPUpLevel(chapterId, 0, uid, 0);
  };
  modes.enterBattleScene = [] {
    view::SceneHelper::SwitchScene(core::SceneType::Battle, platform::LoadSceneMode::Single).Forget();
  };
  modes.enterHomeScene = [] { view::SceneHelper::EnterHomeScene().Forget(); };
  modes.closeAllPopups = [] { ui::UIDialogManager::Instance().CloseAllPop(); };
  // The home scene's music by its asset name, without an ambient loop; while no package carries
  // the asset the switch is only logged, as before the music had a player.
  login::LoginServices::Get().playMusic = [](const std::string& name) {
    if (!platform::AssetManager::Current().IsRegistered(name)) {
      core::Log::Info("[HomeEntry] music " + name + " has no asset in the packages");
      return;
    }
    view::AudioHelper::SwitchBGM(name, "");
  };
  // The home entry makes the memory watcher once; it lives across scenes.
  login::LoginServices::Get().createMemoryWatcher = [] { view::MemoryWarning::Instance(); };
}

}  // namespace detail_ServiceWiring

void ServiceWiring::Install() {
  detail_ServiceWiring::FillScreensAndScenes();
  detail_ServiceWiring::FillOwnedItems();
  detail_ServiceWiring::FillRoster();
  detail_ServiceWiring::FillHeroViews();
  detail_ServiceWiring::FillParameterCopies();
  detail_ServiceWiring::FillRecordLookups();
}

}  // namespace game
