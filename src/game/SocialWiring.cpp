#include "game/SocialWiring.h"

#include <map>
#include "activity/ActivityServices.h"
#include "battleui/BattleScreenServices.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "data/params/CampBase.h"
#include "game/DialogRegistry.h"
#include "gear/GearTextVars.h"
#include "gear/pets/ui/PetCells.h"
#include "home/HomeServices.h"
#include "item/ItemServices.h"
#include "login/LoginServices.h"
#include "modes/ModeServices.h"
#include "player/PlayerData.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/model/QuestServices.h"
#include "quest/ui/QuestItem.h"
#include "replay/CombatProviders.h"
#include "sdk/SDKHelper.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatHelper.h"
#include "social/feed/InfoFlowData.h"
#include "social/friends/FriendInviteData.h"
#include "social/friends/FriendInviteDialog.h"
#include "social/friends/FriendsDialog.h"
#include "social/mail/MailData2.h"
#include "social/profile/AccountDialogs.h"
#include "social/profile/HeadBoxDialog.h"
#include "social/profile/NotificationSettingDialog.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/PlayerMessageDialog.h"
#include "social/profile/PlayerServerDetailDialog.h"
#include "social/profile/PlayerWidget.h"
#include "social/profile/RenameDialog.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"
#include "social/rank/RankSetting.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "ui/UIDialogManager.h"
#include "view/model/ModelRes.h"
#include "widget/IconLoader.h"
#include "widget/SharedCells.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace game {

namespace {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// World-map mails name castles, monsters and tiles of the world map.
void InstallMailWorldFacts() {
  social::MailWorldFacts::castleFullName = [](std::int32_t castleId) -> std::optional<std::string> {
    core::GameAgentBase* agent = Agent();
    if (!agent) return std::nullopt;
    const auto castle = agent->Get<worldmap::SlgData>().CastleStore.FindElement(castleId);
    if (!castle) return std::nullopt;
    return castle->GetFullName();
  };
  social::MailWorldFacts::monsterName = [](std::int32_t monsterId) {
    const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
    const config::SlgUnitMonsterTable* table = version ? version->SlgUnitMonsterTable() : nullptr;
    const auto* row = table ? table->Get(monsterId) : nullptr;
    return row ? row->Name : std::string();
  };
  social::MailWorldFacts::formatPos = [](std::int32_t tileIndex) { return worldmap::SlgViewHelper::FormatPos(tileIndex); };
}

// The mail entry's red dot and change mark.
void InstallMailEntry() {
  auto& daily = home::HomeServices::Get().daily;
  daily.unreadMail = [] {
    core::GameAgentBase* agent = Agent();
    if (!agent) return false;
    auto& store = agent->Get<social::MailData2>().MailStore;
    return store.GetGroup<social::MailModel>(social::MailMatchers::Unread())->Count() > 0;
  };
  daily.mailChanged = [] {
    core::GameAgentBase* agent = Agent();
    return agent && agent->Get<social::MailData2>().MailStore.IsDirty();
  };
}

// The rankings other features read and request.
void InstallRanks() {
  social::RankSetting::questHasAward = [](pbproto::RankType type) { return quest::QuestHelper::HasAward(type); };
  auto& modes = modes::ModeServices::Get();
  modes.rankList = [](std::int32_t rankType) {
    std::vector<std::pair<std::string, std::int64_t>> rows;
    if (core::GameAgentBase* agent = Agent()) {
      for (const auto& r : *social::RankHelper::GetRankList(*agent, static_cast<pbproto::RankType>(rankType))) {
        rows.emplace_back(r.PlayerName, r.Value);
      }
    }
    return rows;
  };
  modes.rankContent = [](std::int32_t rankType, std::int64_t value) {
    return social::RankHelper::GetContentByType(static_cast<pbproto::RankType>(rankType), value);
  };
  modes.rankChanged = [] {
    core::GameAgentBase* agent = Agent();
    return agent && agent->Get<social::RankData>().IsDirty();
  };
  home::HomeServices::Get().activities.ranksChanged = modes.rankChanged;
  home::HomeServices::Get().growth.rankHasAward = [] { return social::RankSetting::HasAward(Agent()); };
  replay::ReplayServices::Get().reqSelfRank = [](std::int32_t rankType) {
    if (core::GameAgentBase* agent = Agent()) {
      social::RankHelper::ReqSelfRank(*agent, static_cast<pbproto::RankType>(rankType), nullptr);
    }
  };
  // The fight replay's chat button is the chat entry.
  replay::ReplayServices::Get().initChatBtn = [](platform::GObject* button, bool simulate) {
    social::ChatViewHelper::InitChatBtn(button, simulate);
  };
  // A season's rank page asks for its activity's list of the season's turn.
  activity::ActivityServices::Get().rank.reqList = [](pbproto::RankType type, std::int32_t activityId, std::int32_t turn) {
    if (core::GameAgentBase* agent = Agent()) social::RankHelper::ReqList(*agent, type, activityId, turn);
  };
}

// The red-packet widget, its pop-up and the bag's sending hours.
void InstallRedPackets() {
  auto& home = home::HomeServices::Get();
  home.panels.drawableRedPackets = [] {
    core::GameAgentBase* agent = Agent();
    return agent ? static_cast<int>(social::RegionRedPacketHelper::GetHandleRegionRedPacketInfo(*agent).size()) : 0;
  };
  home.panels.redPacketsChanged = [] {
    core::GameAgentBase* agent = Agent();
    return agent && agent->Get<social::RegionRedPacketData>().IsDirty();
  };
  home.daily.checkOpenRegionRedPacketDialog = [] {
    if (core::GameAgentBase* agent = Agent()) social::RegionRedPacketHelper::CheckOpenRegionRedPacketDialog(*agent);
  };
  // The battle screen's region red packet cell reads the same.
  auto& battle = battle::BattleScreenServices::Get();
  battle.drawableRedPackets = home.panels.drawableRedPackets;
  battle.redPacketsChanged = home.panels.redPacketsChanged;
  battle.checkOpenRegionRedPacketDialog = home.daily.checkOpenRegionRedPacketDialog;
  item::ItemServices::Get().regionRedPacketInTime = [] { return social::RegionRedPacketHelper::CheckRegionRedPacketIsInTime(); };
}

// The event feed's camp pointer and its world-map jump.
void InstallFeed() {
  auto& camp = camp::CampServices::Get();
  camp.infoFlowPointToID = [] { return social::InfoFlowHelper::PointToID; };
  camp.setInfoFlowPointToID = [](std::int32_t id) { social::InfoFlowHelper::PointToID = id; };
  social::InfoFlowHelper::goToWorld = []() -> platform::Task<void> { co_await worldmap::SlgWorldHelper::GoToWorld(); };
}

// Icon loaders read a model string's preset and pivot with the display objects' parser.
void InstallIconLoader() {
  widget::IconLoader::placementOf = [](std::string_view url) {
    widget::IconLoader::ModelPlacement placement;
    if (const auto res = view::ModelResHelper::ParseRes(url, 0)) {
      placement.uipreset = res->uipreset;
      placement.uipivot = res->uipivot;
    }
    return placement;
  };
}

// The player head widget wherever a lower library shows a head.
void InstallUnitHead() {
  social::UnitHead::Register();
  camp::CampServices::Get().assignPlayerHead = [](platform::GObject* head) {
    auto* unit = dynamic_cast<social::UnitHead*>(head);
    core::GameAgentBase* agent = Agent();
    if (unit && agent) unit->Assign(agent->Get<player::PlayerData>().info.decoration, true, false);
  };
  login::LoginServices::Get().showHead = [](platform::GLoader& loader, const std::string& decoration) {
    loader.SetUrl(social::UnitHead::ComponentUrl);
    if (auto* unit = dynamic_cast<social::UnitHead*>(loader.Component())) unit->Assign(decoration, true, false);
  };
  gear::PetCellServices::Get().setHeadIcon = [](platform::GComponent* head, const std::string& icon) {
    if (auto* unit = dynamic_cast<social::UnitHead*>(head)) unit->SetHeadIcon(icon);
  };
}

// The account screens open by their row names.
void InstallAccountDialogs() {
  social::AnceDialog::Item::Register();
  for (const ui::DialogType& type : social::AccountDialogTypes()) DialogRegistry::Add(type);
  DialogRegistry::Add(ui::MakeDialogType<social::RenameDialog>("RenameDialog"));
}

// The decoration screen: its cells, the town gate's level and the clan plate of its preview.
void InstallDecorationScreen() {
  social::UnitHeadSelect::Register();
  DialogRegistry::Add(ui::MakeDialogType<social::HeadBoxDialog>("HeadBoxDialog"));
  social::HeadBoxInfo::campLevel = [] {
    core::GameAgentBase* agent = Agent();
    return agent ? camp::SlgBuildingHelper::GetCampLevel(*agent, config::ClientParameterTable::TownGateId) : 0;
  };
  social::HeadBoxInfo::clanAndPlayerName = [](std::string_view clanName, std::string_view playerName) {
    return worldmap::SlgViewHelper::FormatClanNameAndPlayerName(clanName, playerName);
  };
}

// The own profile's pieces: the home screens' player widget and the server detail.
void InstallOwnProfile() {
  DialogRegistry::Add(ui::MakeDialogType<social::PlayerServerDetailDialog>("PlayerServerDetailDialog"));
  social::InfoCamp::Register();
  social::RoleRank::Register();
  social::PlayerSeasonInformation::Register();
  DialogRegistry::Add(ui::MakeDialogType<social::PlayerMessageDialog>("PlayerMessageDialog"));
  home::HomeServices::Get().panels.refreshPlayer = [](platform::GObject& object, bool force) {
    // One widget per home-screen component, made again when the component was replaced.
    struct Entry {
      std::weak_ptr<platform::GObject> object;
      std::shared_ptr<social::PlayerWidget> widget;
    };
    static std::map<platform::GObject*, Entry> widgets;
    std::erase_if(widgets, [](const auto& e) { return e.second.object.expired(); });
    Entry& entry = widgets[&object];
    if (!entry.widget || entry.object.expired()) {
      entry.object = object.weak_from_this();
      entry.widget = ui::UIObjectWrap<platform::GComponent>::Create<social::PlayerWidget>(&object);
    }
    entry.widget->Refresh(force);
  };
}

// The other player's profile: its cells, its row name and every opener of lower libraries.
void InstallPlayerInfo() {
  social::UnitInfoFriend::Register();
  social::RoleModel::Register();
  social::PlayerInfoPanel::Register();
  widget::Unit_OutPutList::Register("ui://Common/Unit_OutPutList");
  DialogRegistry::Add(ui::MakeDialogType<social::PlayerInfoDialog>("PlayerInfoDialog"));
  auto open = [](const std::string& uid, std::int32_t regionID, std::int32_t plan, std::int32_t module) {
    social::PlayerInfoDialog::Open(uid, regionID, static_cast<pbproto::PlanDefine>(plan),
                                   static_cast<pbproto::SystemModuleType>(module));
  };
  social::UnitHead::openPlayerInfo = open;
  worldmap::SlgHudServices::Get().showPlayerInfo = open;
}

// The quest go button shares the friend-invite activity the server issued.
void InstallFriendInvites() {
  quest::QuestServices::Get().friendInviteActivityId = [] {
    core::GameAgentBase* agent = Agent();
    return agent ? agent->Get<social::FriendInviteData>().ActivityNumber() : 0;
  };
  // An invited person arrived: the platform's data goes to the server as it came.
  sdk::SDKHelper::OnWxInviteAuth = [](const std::string& encryptedData, const std::string& iv) {
    if (core::GameAgentBase* agent = Agent()) social::FriendInviteHelper::RequestWxInviteAuth(*agent, encryptedData, iv);
  };
}

// The notification settings open by their row names.
void InstallNotificationSettings() {
  social::NotificationSettingDialog::SettingCell::Register();
  DialogRegistry::Add(ui::MakeDialogType<social::NotificationSettingDialog>("NotificationSettingDialog"));
  DialogRegistry::Add(ui::MakeDialogType<social::TurnNotificationsDialog>("TurnNotificationsDialog"));
  DialogRegistry::Add(ui::MakeDialogType<social::MessageSubDialog>("MessageSubDialog"));
}

// The friends screen opens by its row name; its rows and hearts are made for their components,
// and the server range text takes its "min" and "max" as template variables.
void InstallFriendsScreen() {
  social::FriendHeartBtn::Register();
  social::FriendItem::Register();
  DialogRegistry::Add(ui::MakeDialogType<social::FriendsDialog>("FriendsDialog"));
  social::FriendsDialog::setTextVars = [](platform::GTextField* text, const social::FriendsDialog::TextVarList& vars) {
    gear::TextVars::Apply(text, gear::TextVars::Vars(vars.begin(), vars.end()));
  };
}

// The invite screen reads the player's quests and shows them in the quest library's invite cell.
void InstallFriendInviteScreen() {
  using quest::QuestHelper;
  quest::FriendQuest::Register(social::FriendInviteDialog::QuestCellUrl);
  DialogRegistry::Add(ui::MakeDialogType<social::FriendInviteDialog>("FriendInviteDialog"));
  auto& s = social::FriendInviteQuests::Get();
  s.hadQuestType = [](pbproto::QuestType type) { return QuestHelper::HadQuestType(type); };
  s.questsOfGroup = [](pbproto::QuestType type, std::int32_t group) {
    return QuestHelper::GetQuestListByType(type, group, true);
  };
  s.questsOfType = [](pbproto::QuestType type) { return QuestHelper::GetQuestListByType(type, true, nullptr); };
  s.groupHasReward = [](pbproto::QuestType type, std::int32_t group) { return QuestHelper::HasReward(type, group); };
  s.typeHasReward = [](pbproto::QuestType type) { return QuestHelper::HasReward(type, nullptr); };
  s.questsChanged = [] {
    core::GameAgentBase* agent = Agent();
    return agent && agent->Get<quest::QuestData>().IsDirty();
  };
  s.assignQuestCell = [](platform::GObject* cell, std::int32_t id, std::int32_t param, pbproto::QuestSubType subType) {
    if (auto* quest = dynamic_cast<quest::FriendQuest*>(cell)) quest->Assign(id, param, subType);
  };
}

}  // namespace

void InstallSocial() {
  InstallMailWorldFacts();
  InstallMailEntry();
  InstallRanks();
  InstallRedPackets();
  InstallFeed();
  InstallIconLoader();
  InstallUnitHead();
  InstallAccountDialogs();
  InstallDecorationScreen();
  InstallOwnProfile();
  InstallPlayerInfo();
  InstallFriendInvites();
  InstallNotificationSettings();
  InstallFriendsScreen();
  InstallFriendInviteScreen();
  // The chat settings load with each login profile, once the per-player storage is bound.
  static const bool settingsHooked = [] {
    player::PlayerData::SeasonTableMaxHandlers().push_back([](std::int32_t) { social::ChatHelper::ChatSettingInit(); });
    return true;
  }();
  (void)settingsHooked;
  auto& welfare = home::HomeServices::Get().welfare;
  // The chat entry's red dot and its change mark, read every frame by the entry handler.
  welfare.hadAllNewMessage = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && social::ChatHelper::HadAllNewMessage(*agent);
  };
  welfare.chatChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<social::ChatData>().IsDirty();
  };
  // The battle screen's chat button reads the same red dot and change mark.
  battle::BattleScreenServices::Get().hadAllNewMessage = welfare.hadAllNewMessage;
  battle::BattleScreenServices::Get().chatChanged = welfare.chatChanged;
  home::HomeServices::Get().panels.sendSysMessage = [](const std::string& content) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      social::ChatHelper::SendSysMessage(*agent, content, true);
    }
  };
}

}  // namespace game
