/*
 * Connects the gear rules and data nodes to the service slots through which the hero, home, item,
 * mode and UI code asks about gear. InstallGear first registers the nodes, cells and screens, then
 * fills the slots with small lambdas that hold no game state of their own. Slots that are handed
 * an agent use that one; most others fetch the default agent at each call and give a false, empty
 * or zero answer while there is none. Where a node pointer may be null, the lambdas mostly turn it
 * into an optional, so the askers need not handle gear records. Assigning a slot replaces its
 * earlier answer, except for nodeChanged, which keeps the old one and passes unknown nodes on to
 * it.
 */
#include "game/GearWiring.h"

#include "game/ArtifactScreensWiring.h"
#include "game/EquipScreensWiring.h"
#include "game/GemScreensWiring.h"

#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "gear/GearCells.h"
#include "gear/GearModule.h"
#include "gear/artifacts/ArtifactAwakeHelper.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ArtifactHelper.h"
#include "gear/artifacts/ui/ArtifactSkillPresenter.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/gems/GemData.h"
#include "gear/gems/GemHelper.h"
#include "gear/halidoms/HalidomData.h"
#include "gear/halidoms/HalidomHelper.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/RelicHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroFlagsSystem.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroScreenServices.h"
#include "home/CommunityDialog.h"
#include "home/HomeServices.h"
#include "item/ItemServices.h"
#include "item/RedDotHelper.h"
#include "modes/ModeServices.h"
#include "net/messages/equip.pb.h"
#include "net/messages/hero.pb.h"
#include "ui/UIServiceDialogs.h"

namespace game {

namespace {

// Shared by the ownedEquip, altarEquip and equipInfo slots. A null record becomes nullopt, so the
// hero screens test one optional instead of a message pointer.
std::optional<hero::HeroEquipPiece> Piece(const pbproto::EquipInfo* info) {
  if (!info) return std::nullopt;
  return hero::HeroEquipPiece{info->EquipUid, info->Owner, info->EquipID};
}

}  // namespace

// Meant to run once. Only the flag sources below are guarded against a second call; another run
// would repeat the registrations and wrap nodeChanged around its own earlier handler.
void InstallGear() {
  using gear::EquipHelper;
  // The gear nodes are made with the agent, so the login's pushes find their handlers.
  gear::RegisterGearModule();
  // The skill-choice screen for the offers the artifact node keeps.
  core::AgentModule::Game().AddNode<gear::ArtifactSkillPresenter>();
  gear::RegisterGearCells();
  InstallEquipScreens();
  InstallArtifactScreens();
  InstallGemScreens();
  // These slots receive the agent from their caller, so they answer for that agent even if it is
  // not the default one.
  auto& rules = hero::HeroServices::Get();
  rules.hasHighEquip = [](core::GameAgentBase& agent, const std::string& uid) {
    return EquipHelper::CheckHasHighEquip(agent, uid);
  };
  rules.canUpHeroEquips = [](core::GameAgentBase& agent, const std::string& uid) {
    return EquipHelper::CheckCanUpHeroEquips(agent, uid);
  };
  rules.gemRedDot = [](core::GameAgentBase& agent, const std::string& uid) {
    // The last argument is fixed to false here, while the gemstone slot of the hero screens lets
    // its caller choose it.
    return gear::GemHelper::CheckHeroGemstone(agent, uid, false);
  };

  // The hero with this uid wears no pet while some pet is on no hero.
  rules.petRedDot = [](core::GameAgentBase& agent, const std::string& heroUid) {
    // With no free pet there is nothing to offer, so the dot stays off whatever the hero wears.
    if (!gear::PetHelper::CheckUnlineupPet(agent)) return false;
    // An unknown uid has to be ruled out before the pet lookup: it would find no pet either, and
    // the last line would then light the dot for a hero the player does not hold.
    if (!agent.Get<hero::HeroData>().Find(heroUid)) return false;
    return agent.Get<gear::PetData>().GetPetByHeroId(heroUid) == nullptr;
  };
  rules.heroArtifact = [](core::GameAgentBase& agent,
                          const std::string& heroUid) -> std::optional<std::pair<std::int32_t, std::int32_t>> {
    const pbproto::ArtifactInfo* artifact = agent.Get<gear::ArtifactData>().Get(heroUid);
    if (!artifact) return std::nullopt;
    // Level comes first and Star second. Both are 32-bit integers, so swapping them would still
    // compile and go unnoticed.
    return std::make_pair(artifact->Level, artifact->Star);
  };
  // The heroes with an active artifact carry IsHasArtifact (once per process: the flag system
  // keeps its sources).
  static const bool artifactSource = [] {
    // A source has a name, a getter for the store when it has changed, a getter for the store at
    // any time, and the hero field to mark. The first getter returns null while the UIDs flag is
    // clean; the second ignores the flag.
    hero::HeroFlagsSystem::AddSource(hero::HeroFlagSource{
        "ArtifactData",
        [](core::GameAgentBase& agent) -> const hero::UIDStore* {
          // Bound by reference because the address of heroUIDs leaves the lambda. The store stays
          // the node's property, so the pointer is good only as long as the node lives.
          auto& node = agent.Get<gear::ArtifactData>();
          return node.IsDirty(gear::ArtifactData::Flag::UIDs) ? &node.heroUIDs : nullptr;
        },
        [](core::GameAgentBase& agent) -> const hero::UIDStore* { return &agent.Get<gear::ArtifactData>().heroUIDs; },
        &pbproto::HeroInfoExt::IsHasArtifact});
    // Contract captains and members carry IsArtifactCaptain and IsArtifactFollower.
    using Contracts = gear::ArtifactContractData;
    // Captains and followers live in one node but have separate dirty flags and separate lists, so
    // a change to the captains alone does not report the followers as changed.
    hero::HeroFlagsSystem::AddSource(hero::HeroFlagSource{
        "ArtifactContractData.Captain",
        [](core::GameAgentBase& agent) -> const hero::UIDStore* {
          auto& node = agent.Get<Contracts>();
          return node.IsDirty(Contracts::Flag::Captain) ? &node.capUidList : nullptr;
        },
        [](core::GameAgentBase& agent) -> const hero::UIDStore* { return &agent.Get<Contracts>().capUidList; },
        &pbproto::HeroInfoExt::IsArtifactCaptain});
    hero::HeroFlagsSystem::AddSource(hero::HeroFlagSource{
        "ArtifactContractData.Follower",
        [](core::GameAgentBase& agent) -> const hero::UIDStore* {
          auto& node = agent.Get<Contracts>();
          return node.IsDirty(Contracts::Flag::Follower) ? &node.followerUidList : nullptr;
        },
        [](core::GameAgentBase& agent) -> const hero::UIDStore* { return &agent.Get<Contracts>().followerUidList; },
        &pbproto::HeroInfoExt::IsArtifactFollower});
    // The value itself is unused. It gives the static something to be initialised with, and that
    // initialisation is what runs the AddSource calls a single time.
    return true;
  }();
  // The community screen's contract dot and the contract tip's formation check.
  home::CommunityServices::Get().contractRedPoint = [] {
    // Looked up at each call rather than captured, so the slot can be installed before an agent
    // exists and follows the default agent if it is replaced.
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && gear::ArtifactContractHelper::CheckAltarRedPoint(*agent);
  };
  home::CommunityServices::Get().contractChanged = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<gear::ArtifactContractData>().IsDirty();
  };
  ui::UIServiceHooks::Get().artifactContractOpen = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && gear::ArtifactContractHelper::CheckArtifactContractFormationOpen(*agent);
  };
  (void)artifactSource;

  auto& screens = hero::HeroScreenServices::Get();
  screens.highEquip = [](core::GameAgentBase& agent, const std::string& heroUid,
                         std::int32_t type) -> std::optional<std::string> {
    const pbproto::EquipInfo* found = nullptr;
    // The check answers in two ways, by its result and through found. Both are tested, because
    // found is dereferenced on the next line.
    if (!EquipHelper::CheckHasHighEquip(agent, heroUid, type, found, true) || !found) return std::nullopt;
    return found->EquipUid;
  };
  screens.ownedEquip = [](core::GameAgentBase& agent, const std::string& heroUid, std::int32_t type) {
    return Piece(EquipHelper::GetOwned(agent, heroUid, type));
  };
  screens.altarEquip = [](core::GameAgentBase& agent, std::int32_t type) {
    return Piece(EquipHelper::GetAltarEquip(agent, type));
  };
  screens.equipInfo = [](core::GameAgentBase& agent, const std::string& uid) { return Piece(EquipHelper::GetInfo(agent, uid)); };
  screens.equipCanImprove = [](core::GameAgentBase& agent, const std::string& uid) {
    const pbproto::EquipInfo* info = EquipHelper::GetInfo(agent, uid);
    // Any one of the three improvements is enough. They are tried from left to right and the first
    // that holds ends the search.
    return EquipHelper::CheckCanUpEquip(agent, info) || EquipHelper::CheckCurEquipCanAwakeUpgrade(agent, info) ||
           EquipHelper::CheckEnchantmentRedNum(agent, info);
  };
  screens.gemstone = [](core::GameAgentBase& agent, const std::string& heroUid, bool withUpgrade) {
    return gear::GemHelper::CheckHeroGemstone(agent, heroUid, withUpgrade);
  };
  // Unlike its neighbours this slot asks nothing: it hands the chosen hero to GemHelper, which
  // holds it as shared state outside any agent passed here.
  screens.setGemHero = [](const hero::HeroWrapInfo& hero) { gear::GemHelper::SetCurChooseHeroWrapInfo(hero); };
  screens.jewelryRed = [](const std::string& heroUid) {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && gear::JewelryHelper::HadEquipRed(*agent, heroUid);
  };
  screens.jewel = [](const std::string& heroUid, std::int32_t slot) -> std::optional<hero::HeroJewel> {
    core::GameAgent* agent = core::GameAgent::Default();
    // Without an agent the lookup is skipped and info is null, so a missing agent and an empty
    // slot both end as nullopt.
    const pbproto::JewelryInfo* info = agent ? gear::JewelryHelper::GetInfo(*agent, heroUid, slot) : nullptr;
    if (!info) return std::nullopt;
    return hero::HeroJewel{info->ItemID, info->JewelryUid};
  };
  screens.petUnlocked = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && gear::PetHelper::IsSystemUnlock(*agent, false);
  };
  // The gear nodes' change; the other nodes keep whatever answered before.
  screens.nodeChanged = [previous = screens.nodeChanged](hero::HeroScreenNode node) {
    core::GameAgent* agent = core::GameAgent::Default();
    // A gear node is answered here for good: with no agent the result is false and the previous
    // handler is not asked.
    if (node == hero::HeroScreenNode::Pet) return agent && agent->Get<gear::PetData>().IsDirty();
    if (node == hero::HeroScreenNode::Artifact) return agent && agent->Get<gear::ArtifactData>().IsDirty();
    if (node == hero::HeroScreenNode::PetFlagPet) {
      // Narrower than the Pet case above: only the node's Pet flag counts, so a change under
      // another flag does not show here.
      return agent && agent->Get<gear::PetData>().IsDirty(gear::PetData::PetFlag::Pet);
    }
    if (node == hero::HeroScreenNode::Equip) return agent && agent->Get<gear::EquipData>().IsDirty();
    if (node == hero::HeroScreenNode::Gem) return agent && agent->Get<gear::GemData>().IsDirty();
    if (node == hero::HeroScreenNode::Jewelry) return agent && agent->Get<gear::JewelryData>().IsDirty();
    // The slot may have been empty when it was captured, hence the test before the call. A node
    // that nobody handles counts as unchanged.
    return previous ? previous(node) : false;
  };

  auto& collection = hero::HeroCollectionServices::Get();
  collection.equipOwner = [](const std::string& uid) -> std::optional<std::string> {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::EquipInfo* info = agent ? EquipHelper::GetInfo(*agent, uid) : nullptr;
    // nullopt means no such piece was found. A piece that is found passes on its Owner as it
    // stands, even an empty one.
    if (!info) return std::nullopt;
    return info->Owner;
  };
  collection.gemOwner = [](const std::string& uid) -> std::optional<std::string> {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::GemstoneInfo* info = agent ? gear::GemHelper::GetInfo(*agent, uid) : nullptr;
    if (!info) return std::nullopt;
    return info->Owner;
  };
  // The pet slot of the hero screens: the worn pet, the free-pet mark, the info and change dialogs.
  collection.wornPet = [](const std::string& heroUid) -> std::optional<hero::HeroCollectionServices::WornPet> {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return std::nullopt;
    const gear::PetWrapInfo pet = agent->Get<gear::PetData>().GetPetWrapByHeroId(heroUid);
    // The lookup returns a wrapper even when the hero wears no pet, so its Info has to be checked
    // before the id, quality, level and icon are read.
    if (!pet.Info()) return std::nullopt;
    return hero::HeroCollectionServices::WornPet{pet.PetId(), pet.Quality(), pet.Level(), pet.HeadIcon()};
  };
  collection.freePetWaiting = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && gear::PetHelper::CheckUnlineupPet(*agent);
  };
  // The second argument is ignored. A hero without a pet opens nothing, since the dialog needs the
  // pet's ID.
  collection.openPetInfo = [](const std::string& heroUid, std::int32_t) {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::PetInfo* pet = agent ? agent->Get<gear::PetData>().GetPetByHeroId(heroUid) : nullptr;
    if (pet) gear::PetHelper::OpenPetInfoDialog(heroUid, pet->ID);
  };
  collection.openPetChoice = [](const std::string& heroUid) { gear::PetHelper::OpenPetChangeDialog(heroUid, ""); };
  collection.equipWords = [](const pbproto::EquipInfo& info) {
    // Having no word list and having an empty one look the same to the caller.
    return EquipHelper::GetWordIds(&info).value_or(std::vector<std::int32_t>{});
  };
  collection.equipAllForce = [](const pbproto::EquipInfo& info, const std::vector<std::int32_t>& words, std::int32_t race) {
    // The words come from the caller, not from the piece, so the force can be worked out for a
    // list other than the piece's own. The wrapper points at the caller's info and is built just
    // for this call.
    return EquipHelper::GetEquipAllForce(gear::EquipWrapInfo(&info, std::nullopt), EquipHelper::GetWords(&words), race);
  };
  collection.equipAllAttrCells = [](const pbproto::EquipInfo& info) {
    return EquipHelper::GetEquipAllAttrCell(gear::EquipWrapInfo(&info, std::nullopt));
  };
  // The pieces held of a relic: the relic node's record.
  item::ItemServices::Get().relicPieces = [](std::int32_t relicId) -> std::int64_t {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::RelicInfo* relic = agent ? agent->Get<gear::RelicData>().GetInfo(relicId) : nullptr;
    // Zero covers three cases: no agent, no record of the relic, and a record with no pieces.
    return relic ? relic->Piece : 0;
  };
  // The draw results' surplus pieces and the battle start's relic suit skills.
  item::ItemServices::Get().relicMaxNeedPiece = &gear::RelicHelper::RelicMaxNeedPiece;
  modes::ModeServices::Get().relicSuitSkills = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    // Both branches of the conditional must have one type, so the empty list is spelled out in
    // full.
    return agent ? gear::RelicHelper::GetSuitSkill(*agent) : std::vector<std::int32_t>{};
  };
  // The line-up screens' contract teammates and the contract node's change.
  modes::ModeServices::Get().contractTeammate = [](const std::string& heroUid) {
    core::GameAgent* agent = core::GameAgent::Default();
    // An empty string stands for no teammate as well as for no agent.
    return agent ? gear::ArtifactContractHelper::GetTeammateUid(*agent, heroUid).value_or(std::string{}) : std::string{};
  };
  modes::ModeServices::Get().contractChanged = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<gear::ArtifactContractData>().IsDirty();
  };
  // The main screen's halidom and relic entries: their red dots and their nodes' change.
  auto& collections = home::HomeServices::Get().collections;
  collections.halidomRedDot = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && gear::HalidomHelper::CheckHalidomRedDot(*agent);
  };
  collections.halidomChanged = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<gear::HalidomData>().IsDirty();
  };
  // The main screen's pet entry: the pet system's dot and the pet node's change.
  home::HomeServices::Get().daily.petRedDot = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && gear::PetHelper::CheckPetSystemRedDot(*agent);
  };
  home::HomeServices::Get().daily.petChanged = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    // Tests the same single flag as the hero screens' PetFlagPet case, while the halidom and relic
    // entries ask their nodes without naming a flag.
    return agent && agent->Get<gear::PetData>().IsDirty(gear::PetData::PetFlag::Pet);
  };
  collections.relicRedDot = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && gear::RelicHelper::GetRelicRed(*agent);
  };
  collections.relicChanged = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<gear::RelicData>().IsDirty();
  };
  // The hero list's artifact red dots, from the artifact node and rules.
  auto& dots = item::RedDotSources::Get();
  dots.artifact = [](std::string_view heroUid) -> std::optional<item::ArtifactRecord> {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::ArtifactInfo* info = agent ? agent->Get<gear::ArtifactData>().Get(std::string(heroUid)) : nullptr;
    if (!info) return std::nullopt;
    // The order differs from heroArtifact above. An artifact of level 10 and star 3 with 2 skills
    // gives (10, 3) there and {3, 2, 10} here. The cast is needed because braces refuse to narrow
    // the size to 32 bits.
    return item::ArtifactRecord{info->Star, static_cast<std::int32_t>(info->Skills.size()), info->Level};
  };
  // True as soon as a default agent exists, even if the player holds no artifact.
  dots.hasArtifactData = [] { return core::GameAgent::Default() != nullptr; };
  dots.isFollowerHero = [](std::string_view heroUid) {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && gear::ArtifactHelper::IsFollowerHero(*agent, std::string(heroUid));
  };
  dots.canLvUp = [](std::int32_t needLv, std::int32_t needNum) {
    core::GameAgent* agent = core::GameAgent::Default();
    // CanLvUp also writes to an output argument. The slot passes on only the yes or no, so the
    // number is dropped, as it is in canStarUp.
    std::int32_t found = 0;
    return agent && gear::ArtifactHelper::CanLvUp(*agent, needLv, needNum, found);
  };
  dots.canStarUp = [](std::int32_t needStar, std::int32_t needNum) {
    core::GameAgent* agent = core::GameAgent::Default();
    std::int32_t found = 0;
    return agent && gear::ArtifactHelper::CanStarUp(*agent, needStar, needNum, found);
  };
  dots.showArtifactRedDot = [](std::string_view heroUid) {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && gear::ArtifactAwakeHelper::CheckShowArtifactRedDot(*agent, std::string(heroUid));
  };
  // The item tip of an item standing for a piece: the piece's base lines.
  item::ItemServices::Get().equipAttrCells = [](std::int32_t equipId, std::int32_t skipZero) {
    // The slot carries the switch as an integer: 0 becomes false and any other value, such as 1 or
    // -1, becomes true. A piece without lines gives an empty list.
    return EquipHelper::GetEquipAttrCell(equipId, skipZero != 0).value_or(std::vector<player::AttrCell>{});
  };
}

}  // namespace game
