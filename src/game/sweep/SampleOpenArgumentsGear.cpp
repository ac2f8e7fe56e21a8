// Sample open arguments of the heroes, gear, companions, social and items.
#include "game/sweep/SampleOpenArgumentsParts.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commerce/OnekeyItemDialog.h"
#include "companion/beauty/BeautyScreens.h"
#include "companion/student/MarriageDialogs.h"
#include "companion/student/StudentAnnounceDialogs.h"
#include "companion/student/StudentCards.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/ArtifContAppointDialog.h"
#include "gear/artifacts/ui/ArtifContResultDialog.h"
#include "gear/artifacts/ui/ArtifactContractDialog.h"
#include "gear/artifacts/ui/HeroArtifactDialog.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/EquipAwakeningDialog.h"
#include "gear/gems/GemWrapInfo.h"
#include "gear/gems/ui/GemBaseTipsDialog.h"
#include "gear/gems/ui/GemReturnDialog.h"
#include "gear/gems/ui/GemShopDetailDialog.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "gear/pets/PetDialogs.h"
#include "gear/pets/ui/PetAwakeDialog.h"
#include "gear/relics/RelicWrapInfo.h"
#include "gear/relics/ui/NewRelicDialog.h"
#include "gear/relics/ui/RelicInfoDialog.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/EquipOtherDetailDialog.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroInfoDialog.h"
#include "hero/ui/HeroSelectBondDialog.h"
#include "hero/ui/PreviewDialog.h"
#include "hero/ui/RoleUpStarResultDialog.h"
#include "hero/ui/SkinScreens.h"
#include "hero/ui/StarUpAwakePage.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemSourceDialog.h"
#include "item/ItemUseDialog.h"
#include "item/ItemWrapInfo.h"
#include "item/PropsUseDialog.h"
#include "net/messages/enums.pb.h"
#include "net/messages/equip.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/talent.pb.h"
#include "player/PlayerData.h"
#include "player/PlayerDetailData.h"
#include "quest/dialogs/CombatRecordDialog.h"
#include "social/chat/ChatHelper.h"
#include "social/mail/MailData2.h"
#include "social/mail/MailScreens.h"
#include "social/mail/SlgMailBattleScreens.h"
#include "social/mail/SlgMailReportScreens.h"
#include "social/profile/AccountDialogs.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/PlayerServerDetailDialog.h"
#include "social/rank/RankAwardDialog.h"
#include "social/rank/RankData.h"
#include "social/rank/RankScreens.h"
#include "social/redpacket/RedPacketScreens.h"
#include "ui/UIServiceDialogs.h"
#include "widget/SharedDialogs.h"

namespace game::detail_SampleOpenArguments {

namespace {

core::GameAgent* GearAgent() { return core::GameAgent::Default(); }

// The browse list the hero detail pages page through, as the hero list hands it over: h1 first,
// then the player's other heroes by uid. False when h1 is not owned.
bool BrowseHeroesFromH1() {
  core::GameAgent* agent = GearAgent();
  if (!agent) return false;
  hero::HeroData& heroes = agent->Get<hero::HeroData>();
  auto first = heroes.heroDict.find(kHero);
  if (first == heroes.heroDict.end() || !first->second) return false;
  std::vector<std::string> others;
  for (const auto& [uid, info] : heroes.heroDict) {
    if (info && uid != kHero) others.push_back(uid);
  }
  std::ranges::sort(others);
  auto list = std::make_shared<std::vector<hero::HeroWrapInfo>>();
  list->emplace_back(first->second);
  for (const std::string& uid : others) list->emplace_back(heroes.heroDict.at(uid));
  heroes.SetUID(std::move(list), 0);
  return true;
}

// The login state's worn equipment e1, as the awakening screen keeps it from before its push.
std::shared_ptr<const pbproto::EquipInfo> WornEquip() {
  core::GameAgent* agent = GearAgent();
  if (!agent) return nullptr;
  for (const pbproto::EquipInfo& info : agent->Get<gear::EquipData>().infolist) {
    if (info.EquipUid == kEquip) return std::make_shared<const pbproto::EquipInfo>(info);
  }
  return nullptr;
}

// The mail `uid` of the login's mails, as the mailbox's list hands the tapped one to its screen
// (an open of a screen already open passes the mail to ReOpen).
template <class View>
SampleOpenArgument LoginMail(const char* uid) {
  return Through<View>([uid](View& d) {
    core::GameAgent* agent = GearAgent();
    if (!agent) return;
    if (auto mail = agent->Get<social::MailData2>().MailStore.FindElement(uid)) d.ReOpen(ui::UIDialog::Args(mail));
  });
}

// One side of the world-map battle report's round: the player's name and hero 7 with two attributes.
pbproto::SlgMailCombatLogPlayerInfo RoundSide(const char* uid, const char* name, double attack) {
  pbproto::SlgMailCombatLogPlayerInfo side;
  side.Pid = uid;
  side.PlayerName = name;
  side.Force = 1000;
  pbproto::SlgMailCombatLogHeroInfo hero;
  hero.HeroID = 7;
  hero.Star = 4;
  hero.Level = 5;
  hero.Skin = kSkin;
  for (const auto& [type, value] : {std::pair<std::int32_t, double>{1, attack}, {2, attack * 10}}) {
    pbproto::AttributeInfo attr;
    attr.Type = type;
    attr.Value = value;
    hero.Attributes.push_back(attr);
  }
  side.Heroes.push_back(hero);
  return side;
}
}  // namespace

void AddGearSampleArguments(SampleArgumentMap& e) {
  // What a gem's return gave back (Gold), as the server's gem item show pushes it before the gem
  // screen opens the dialog.
  e["GemReturnDialog"] = Through<gear::GemReturnDialog>([](gear::GemReturnDialog& d) { d.Assgin(); });
  e["GemReturnDialog"].cues = {"gem-returned"};
  // The gem tips' star previews of the worn gem g1.
  e["GemActivatePreviewDialog"] =
      Through<gear::GemActivatePreviewDialog>([](gear::GemActivatePreviewDialog& d) { d.Assign(gear::GemWrapInfo(kGem)); });
  e["GemAllActivatePreviewDialog"] =
      Through<gear::GemAllActivatePreviewDialog>([](gear::GemAllActivatePreviewDialog& d) { d.Assign(gear::GemWrapInfo(kGem)); });
  // The score rule of a marriage request, over the asking student's score of 1,200.
  e["RuleDialog"] = Given(std::int64_t{1200});
  // The choice of a partner for a marriage request: Bea's student Tao (a boy) asks, and the demo's
  // graduated girl s2 is offered.
  e["ChooseMarrigeDialog"] = [] {
    pbproto::StudentMarryAskInfo ask;
    ask.Uid = "m1";
    ask.Pid = "2002";
    ask.RegionID = 1;
    ask.RegionName = "Region 1";
    ask.PlayerName = "Bea";
    pbproto::StudentInfo asker;
    asker.Uid = "t3";
    asker.StudentID = 3;
    asker.Score = 200;
    asker.Sex = 1;
    asker.Quality = 2;
    ask.OtherStudent = asker;
    return Given(ask);
  }();
  // The student announcements, each with the push that makes its state before it opens the screen:
  // student s3 just graduated (a student push naming a student the list did not hold), slot 2 just
  // took learning l2 (its learning, then the slot push naming it), s1 just married Bea's student.
  e["GraduationDialog"] = Through<companion::GraduationDialog>([](companion::GraduationDialog& d) { d.Refresh(); });
  e["GraduationDialog"].cues = {"student-graduated"};
  e["NewStudentDialog"] = Through<companion::NewStudentDialog>([](companion::NewStudentDialog& d) { d.Refresh(); });
  e["NewStudentDialog"].cues = {"student-learning-started"};
  e["ConnectedSuccessDialog"] =
      Through<companion::ConnectedSuccessDialog>([](companion::ConnectedSuccessDialog& d) { d.Refresh(); });
  e["ConnectedSuccessDialog"].cues = {"student-married"};
  // The companion's result screens, with what a talk, a gift, an aptitude step and a skill of
  // companion 1 brought.
  for (const char* name : {"BeautyConfideDialog", "BeautyRevealDialog"}) {
    e[name] = Through<companion::IBeautyConspireView>([](companion::IBeautyConspireView& d) {
      pbproto::BeautyConspireResult result;
      result.ID = kBeauty;
      result.Knowledge = 12;
      d.Assign({result});
    });
  }
  e["BeautyPromoteDialog"] = Through<companion::IBeautyPromoteView>([](companion::IBeautyPromoteView& d) {
    pbproto::BeautyGivingGiftResult result;
    result.ID = kBeauty;
    result.Value = 5;
    d.Assign({result});
  });
  e["BeautyQualityImprovementDialog"] = Through<companion::IBeautyQualityImprovementView>(
      [](companion::IBeautyQualityImprovementView& d) { d.Assign(kBeauty, 0, 2); });
  e["BeautyElevateOverviewDialog"] =
      Through<companion::IBeautyElevateOverviewView>([](companion::IBeautyElevateOverviewView& d) { d.Assign(3, 1200); });
  e["BeautySkillUnlockingDialog"] = Through<companion::IBeautySkillUnlockingView>([](companion::IBeautySkillUnlockingView& d) {
    pbproto::BeautySkill skill;
    skill.BeautyId = kBeauty;
    skill.ID = 1;
    skill.Level = 1;
    d.Assign(kBeauty, skill);
  });
  // The pets: the awakening's result and the training summary of the pet with h1.
  e["PetAwakeSuccessDialog"] = Through<gear::IPetAwakeSuccessDialog>([](gear::IPetAwakeSuccessDialog& d) { d.Assign(kPet, 1); });
  e["PetTrainDialog"] = Through<gear::IPetTrainDialog>([](gear::IPetTrainDialog& d) {
    d.Assign(kPet, std::vector<std::string>{kPet, kFreePet});
  });
  // The one-key training settings of that pet's first skill, as the training screen opens them.
  e["PetTrainSettingDialog"] = Through<gear::IPetTrainSettingDialog>([](gear::IPetTrainSettingDialog& d) { d.Assign(kPet, 0); });
  e["PetTrainOverviewDialog"] =
      Through<gear::IPetTrainOverviewDialog>([](gear::IPetTrainOverviewDialog& d) { d.Assign(100, 20); });
  // The equipment awakening's result of e1.
  e["EquipAwakenSuccessDialog"] = Through<gear::IEquipAwakenSuccessView>([](gear::IEquipAwakenSuccessView& d) {
    if (auto before = WornEquip()) d.Assign(before);
  });
  // The hero confirmation box and the shared boxes with a text of their own.
  e["HeroMsgDialog"] =
      Through<hero::IHeroMsgBox>([](hero::IHeroMsgBox& d) { d.Setup("Exchange", "Swap the gear of these two heroes?", {}, {}); });
  e["MsgWithInputDialog"] = Through<ui::IMsgWithInputDialog>(
      [](ui::IMsgWithInputDialog& d) { d.Assign("Team name", "Up to 12 letters.", "Ann's team", {}, {}); });
  // Items: a hero card's detail (its go button opens the hero's preview), a monster's skills, the
  // speed-up items of the bag.
  e["ItemDetailTipDialog"] = Through<item::ItemDetailTipDialog>([](item::ItemDetailTipDialog& d) { d.Assign(7101, 2); });
  e["MonsterSkillDialog"] = Through<widget::MonsterSkillDialog>([](widget::MonsterSkillDialog& d) { d.Assign({kSkill}); });
  e["CommonItemSpeedTip"] = Through<widget::CommonItemSpeedTip>([](widget::CommonItemSpeedTip& d) {
    static const std::vector<pbproto::AccelerateItem> items = [] {
      pbproto::AccelerateItem item;
      item.ItemId = 5;
      item.Num = 3;
      return std::vector<pbproto::AccelerateItem>{item};
    }();
    d.Assign(&items);
  });
  // The jewel's skill 1 as the jewel tips show it (they have loaded the skill rows).
  e["JewelryOneSkillTip"] = Through<gear::JewelryOneSkillTip>([](gear::JewelryOneSkillTip& d) { d.Assign(1, nullptr); });
  e["JewelryOneSkillTip"].hostTables = {"CombatSkill"};
  // The mailbox's welcome mail, as its list opens it.
  e["MailContentDialog"] = LoginMail<social::MailContentDialog>("welcome");
  // The world map's reports of the login's mails, as the mailbox's list opens the tapped one, and
  // the battle report's attribute comparison of its first round's heroes.
  e["SlgMailBattleReportDialog"] = LoginMail<social::SlgMailBattleReportDialog>("wm-battle");
  e["SlgMailScoutDialog"] = LoginMail<social::SlgMailScoutDialog>("wm-scout");
  e["SlgMailFirstOccupyDialog"] = LoginMail<social::SlgMailFirstOccupyDialog>("wm-first");
  e["SlgMailAttributeDialog"] = Through<social::SlgMailAttributeDialog>([](social::SlgMailAttributeDialog& d) {
    const pbproto::SlgMailCombatLogPlayerInfo self = RoundSide("1001", "Ann", 120);
    const pbproto::SlgMailCombatLogPlayerInfo oppo = RoundSide("2002", "Bea", 90);
    d.Assign(&self, &oppo);
  });
  // The milestone's players, as the rank award rows hand them over.
  e["RankAwardMorePlayerDialog"] = Through<social::RankAwardMorePlayerDialog>([](social::RankAwardMorePlayerDialog& d) {
    pbproto::RegionQuestPlayerInfo cid;
    cid.PlayerUid = "2001";
    cid.PlayerName = "Cid";
    pbproto::RegionQuestPlayerInfo dee;
    dee.PlayerUid = "112";
    dee.PlayerName = "Dee";
    d.Assign(std::vector<pbproto::RegionQuestPlayerInfo>{cid, dee});
  });
  // Hero, relic and skin cards of the sample items, as a reward's show opens them.
  e["NewHeroDialog"] = Through<hero::NewHeroDialog>([](hero::NewHeroDialog& d) { d.Assign(kHeroCardItem, {}); });
  e["NewRelicDialog"] = Through<gear::NewRelicDialog>([](gear::NewRelicDialog& d) { d.Assign(kRelicItem, {}); });
  e["HeroSkinDetailDialog"] = Through<hero::HeroSkinDetailDialog>([](hero::HeroSkinDetailDialog& d) { d.Assign(kSkinItem); });
  // The relic detail of relic 1, paging through the owned relics.
  e["RelicDetailDialog"] = Through<gear::IRelicDetailView>([](gear::IRelicDetailView& d) {
    core::GameAgent* agent = GearAgent();
    if (!agent) return;
    d.Assgin(kRelic, {gear::RelicWrapInfo(*agent, kRelic), gear::RelicWrapInfo(*agent, 3)}, false);
  });
  // The star-up screens' results of hero 7.
  e["RoleComprehendDialog"] = Through<hero::RoleComprehendDialog>(
      [](hero::RoleComprehendDialog& d) { d.Assgin(hero::HeroWrapInfo(7), hero::HeroWrapInfo(7), {}); });
  e["RoleUpSubStarResultDialog"] = Through<hero::RoleUpSubStarResultDialog>(
      [](hero::RoleUpSubStarResultDialog& d) { d.Assgin(hero::HeroWrapInfo(7), hero::HeroWrapInfo(7), {}); });
  // The star-up card's hero choice: the other heroes of hero 7.
  e["HeroSelectDialog"] = Through<hero::IHeroSelectDialog>(
      [](hero::IHeroSelectDialog& d) { d.AssignSameHero({kHero}, 1, 4, 7, std::make_shared<std::vector<std::string>>()); });
  // The gem item's sources and shop detail, the boxes' one-key open, the merged servers.
  e["ItemSourceDialog"] =
      Through<item::ItemSourceDialog>([](item::ItemSourceDialog& d) { d.SetInfo(item::ItemWrapInfo(5, 37), std::int64_t{40}); });
  e["GemShopDetailDialog"] = Through<gear::GemShopDetailDialog>([](gear::GemShopDetailDialog& d) {
    const config::ItemTable& items = config::ItemTable::Instance();
    if (const config::Item* row = items.IsLoaded() ? items.Get(5) : nullptr) d.SetInfo(gear::GemWrapInfo(kGem), *row);
  });
  e["OnekeyItemDialog"] = Through<commerce::OnekeyItemDialog>(
      [](commerce::OnekeyItemDialog& d) { d.Assign({item::ItemWrapInfo(2001, 2)}, "Open every supply box?", {}, {}); });
  e["PlayerServerDetailDialog"] = Through<social::PlayerServerDetailDialog>([](social::PlayerServerDetailDialog& d) {
    if (core::GameAgent* agent = GearAgent()) d.Assign(player::PlayerDetailHelper::GetRegionInfo(*agent));
  });
  // The chat on its world channel, as the home chat bar opens it.
  e["ChatDialog"] =
      Through<social::IChatDialog>([](social::IChatDialog& d) { d.Assign(pbproto::ChatChannelType::ChatChannelLobby, ""); });
  // The report of Cid (2002), as the report button of Cid's card opens it.
  e["ReportPlayerDialog"] = Through<social::ReportPlayerDialog>([](social::ReportPlayerDialog& d) { d.Assign("2002", "Cid"); });
  // Another player's card (Cid, 2002), as a rank row's tap asks the server and opens it.
  e["PlayerInfoDialog"] = Through<social::PlayerInfoDialog>([](social::PlayerInfoDialog& d) {
    core::GameAgent* agent = GearAgent();
    if (!agent) return;
    player::PlayerDetailHelper::ReqPlayerDetail(*agent, "2002", 2, pbproto::PlanDefine{}, pbproto::SystemModuleType{});
    d.Assign("2002", 2, pbproto::SystemModuleType{});
  });
  // The artifact contract: the appointment over the owned heroes, the removal of h1 and the
  // result of h1's contract.
  e["ArtifContAppointDialog"] =
      Through<gear::IArtifContAppointDialog>([](gear::IArtifContAppointDialog& d) { d.Assign(2, std::nullopt, {}, {}); });
  e["ArtifContRemoveDialog"] = Through<gear::ArtifContRemoveDialog>([](gear::ArtifContRemoveDialog& d) { d.Assign(kHero, {}); });
  e["ArtifContResultDialog"] = Through<gear::ArtifContResultDialog>([](gear::ArtifContResultDialog& d) {
    pbproto::ArtifactInfo info;
    info.HeroUid = kHero;
    info.Level = 2;
    info.Star = 1;
    d.Assign(std::nullopt, info, std::nullopt);
  });
  // The skill choice of h1's artifact's first slot: the first skills of hero 7's artifact row.
  e["Unit_ArtifacSkill"] = Through<gear::IArtifactSkillDialog>([](gear::IArtifactSkillDialog& d) {
    d.Assign(kHero, 0, std::vector<std::int32_t>{1002, 1003});
  });
  // Another player's hero 7 in its coat, with its worn piece, a jewel, a gem and its artifact at
  // star 1 with its first skill, as that player's card shows them.
  e["HeroInfoDialog"] = Through<hero::HeroInfoDialog>([](hero::HeroInfoDialog& d) {
    pbproto::HeroDetailInfo info;
    info.HeroUid = "2002-h1";
    info.HeroID = 7;
    info.Star = 5;
    info.Level = 40;
    info.Force = 4200;
    info.Seat = 1;
    info.SetSkin(701);
    if (auto equip = WornEquip()) info.Equips.push_back(*equip);
    pbproto::JewelryInfo jewel;
    jewel.JewelryUid = "2002-j1";
    jewel.ItemID = 6001;
    jewel.HeroUid = info.HeroUid;
    jewel.Index = 1;
    jewel.SkillIdList = {1};
    info.Jewelries.push_back(jewel);
    pbproto::GemstoneInfo gem;
    gem.StoneUid = "2002-g1";
    gem.GemstoneID = 1;
    gem.Owner = info.HeroUid;
    gem.Slot = 1;
    gem.GradeQuality = 2;
    gem.Level = 2;
    info.GemStoneList.push_back(gem);
    pbproto::ArtifactInfo artifact;
    artifact.HeroUid = info.HeroUid;
    artifact.Level = 2;
    artifact.Star = 1;
    pbproto::ArtifactSkill skill;
    skill.Index = 1;
    skill.SkillID = 1002;
    skill.Order = 1;
    artifact.Skills.push_back(skill);
    info.Artifact = artifact;
    info.SetIsArtifactUnlock(true);  // the other player has the artifacts open: the panel shows it
    d.Assign(info);
  });
  // Another player's armour as their fire hero's detail shows it: the login's armour e2 (awakened
  // to step 1), enchanted with the fire and the water heroes' words.
  e["EquipOtherDetailDialog"] = Through<hero::EquipOtherDetailDialog>([](hero::EquipOtherDetailDialog& d) {
    core::GameAgent* agent = GearAgent();
    const pbproto::EquipInfo* armour = agent ? gear::EquipHelper::GetInfo(*agent, "e2") : nullptr;
    if (!armour) return;
    pbproto::EquipInfo other = *armour;
    other.EquipUid = "2002-e2";
    other.Owner = "2002-h1";
    for (std::int32_t word : {1, 2}) {
      pbproto::EquipWordInfo entry;
      entry.Word = word;
      entry.Index = word;
      other.WordList.push_back(entry);
    }
    d.Assign(other, static_cast<std::int32_t>(pbproto::HeroRaceType::HeroRaceFire));
  });
  // The arena's fight records, as the arena screen's record button asks for them.
  e["CombatRecordDialog"] =
      Through<quest::CombatRecordDialog>([](quest::CombatRecordDialog& d) { d.Assign(pbproto::CombatType::Arena, {}, {}, {}); });
  // The artifact and gem pages of h1, as the hero detail's tabs open them over its browse list.
  e["HeroArtifactDialog"] = Through<gear::HeroArtifactDialog>([](gear::HeroArtifactDialog& d) {
    if (BrowseHeroesFromH1()) d.Refresh(false);
  });
  e["GemDialog"].before = [] { BrowseHeroesFromH1(); };
  // The star tab of the hero detail, over the same browse list: its arrows step through it.
  e["HeroStarUpDialog"].before = [] { BrowseHeroesFromH1(); };
  // The rank entry asks for the tops of its cards right after it opens, as the home button does.
  e["RankEntryDialog"] = Through<social::RankEntryDialog>([](social::RankEntryDialog&) {
    using pbproto::RankType;
    if (core::GameAgent* agent = GearAgent()) {
      social::RankHelper::ReqTopList(
          *agent, {RankType::RankForce, RankType::RankSection, RankType::RankTrial, RankType::RankStudent, RankType::RankPet});
    }
  });
  // The worn jewel j1 as the bag's jewel page shows it.
  e["JewelryBagDetailTip"] =
      Through<gear::JewelryBagDetailTip>([](gear::JewelryBagDetailTip& d) { d.Assign(kJewelItem, kJewel); });
  // The bond screen's hero choice: one hero of any kind.
  e["HeroSelectBondDialog"] = Through<hero::HeroSelectBondDialog>(
      [](hero::HeroSelectBondDialog& d) { d.Assign(1, std::make_shared<std::vector<std::string>>(), 0, {}); });
  // Gold short of an upgrade's 9,999: the supply boxes of the bag make it up.
  e["PropsUseDialog"] = Through<item::PropsUseDialog>([](item::PropsUseDialog& d) { d.Assign(1001, 9999); });
  // Two server-wide packets of the region (Cid's, grabbed by Bea and Ann in its first wave, and
  // Bea's), as the region's packet push brings them before the packet screens open.
  e["RegionRedPacketListDialog"].cues = {"region-red-packets"};
  e["RegionGetRedPacketDialog"] =
      Through<social::IRedPacketUidView>([](social::IRedPacketUidView& d) { d.SetRedPacketUID("p1"); });
  e["RegionGetRedPacketDialog"].cues = {"region-red-packets"};
  // Cid's server-wide packet falling on the home screen.
  e["RegionRedPacketDownDialog"] = Through<social::IRedPacketInfoView>([](social::IRedPacketInfoView& d) {
    pbproto::RegionRedPacketInfo packet;
    packet.Uid = "p1";
    packet.RegionID = 2;
    packet.PlayerUid = "2001";
    packet.PlayerName = "Cid";
    packet.RedPacketID = 501;
    d.SetInfo(packet);
  });
  // The new-year packet screens share the server-wide packet's: Cid's packet falling and its grab.
  e["NewYearRedPacketDownDialog"] = e["RegionRedPacketDownDialog"];
  e["NewYearGetRedPacketDialog"] = e["RegionGetRedPacketDialog"];
  // The card of student s1, as the student list's tap opens it.
  const pbproto::StudentInfo student = [] {
    pbproto::StudentInfo s;
    s.Uid = kStudent;
    s.StudentID = 1;
    s.Season = 4;
    s.Score = 120;
    s.Job = 1;
    s.MasterId = kBeauty;
    s.Sex = 1;
    s.Quality = 2;
    return s;
  }();
  e["StudentInfoDialog"] = Given(companion::StudentInfoDialog::Param(student));
  // The marriage screen of student s1, as the student list's marry button opens it.
  e["ConnectedDialog"] = Given(student);
  // Skin 701 just gained from its shard, as the reward show opens it.
  e["NewSkinDialog"] = Through<hero::NewSkinDialog>([](hero::NewSkinDialog& d) {
    hero::NewSkinPair skin;
    skin.skinId = kSkin;
    skin.itemId = kSkinItem;
    d.Assign(skin, {}, {});
  });
}

}  // namespace game::detail_SampleOpenArguments
