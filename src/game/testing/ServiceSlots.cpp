/*
 * Builds a table of the places where start-up code plugs one part of the game into another, with a
 * flag on each row for whether something is plugged in. List() goes through slot sets, static
 * hooks and installed implementations in a fixed order and appends a row for each through three
 * macros, which write to one local vector. It reads the global sets in place, runs none of the
 * functions held in them and installs nothing. The flags are taken at the moment of the call, so
 * the call belongs after the start-up whose result is wanted.
 */
#include "game/testing/ServiceSlots.h"

#include <typeinfo>

#include "activity/ActivityServices.h"
#include "activity/board/dice/MillionaireDialogs.h"
#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletServices.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleManager.h"
#include "battle/graph/tasks/BattleUIAniServices.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battle/modes/BattleExperience.h"
#include "battle/modes/BattleSettingServices.h"
#include "battle/result/BattleResultServices.h"
#include "battle/skill/SkillServices.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/units/HeroHelper.h"
#include "battle/units/UnitServices.h"
#include "battleui/BattleScreenServices.h"
#include "camp/base/HomeBuildingRules.h"
#include "camp/base/SLBVisitorDialog.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SeasonCardDialog.h"
#include "camp/college/WarCollegeServices.h"
#include "camp/skins/CampSkinServices.h"
#include "clan/ClanBossData.h"
#include "clan/ClanHelper.h"
#include "clan/UnionData.h"
#include "commerce/BattlePassData.h"
#include "commerce/GachaScreens.h"
#include "commerce/MonthCardData.h"
#include "commerce/SeasonData.h"
#include "commerce/TenGoodsDialog.h"
#include "companion/CompanionServices.h"
#include "config/ISLBConfig.h"
#include "config/SystemUnlockTable.h"
#include "config/TableServices.h"
#include "contest/arena/ArenaServices.h"
#include "contest/champ/ChatList.h"
#include "core/Boot.h"
#include "core/ISceneHelper.h"
#include "data/ClientParameterFields.h"
#include "game/GmServices.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "gear/artifacts/ui/ArtifactContractDialog.h"
#include "gear/gems/GemData.h"
#include "gear/halidoms/ui/HalidomEngraveDialog.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/relics/RelicHelper.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroScreenServices.h"
#include "home/CommunityDialog.h"
#include "home/HomeServices.h"
#include "home/building/BuffSelectDialog.h"
#include "home/building/BuildingDetailDialog.h"
#include "home/idle/TrainingQuickDialog.h"
#include "home/ui/WorldDialog.h"
#include "item/ForceHelper.h"
#include "item/ItemCells.h"
#include "item/ItemServices.h"
#include "item/ItemShowData.h"
#include "item/RedDotHelper.h"
#include "login/LoginServices.h"
#include "mapscreens/MapToolsServices.h"
#include "mapscreens/WorldScreenServices.h"
#include "minigame/framework/MiniGameHelper.h"
#include "modes/ModeServices.h"
#include "modes/babel/BabelTowerServices.h"
#include "modes/lineup/IdleScene.h"
#include "modes/lineup/TeamScreenServices.h"
#include "net/SessionHooks.h"
#include "net/messages/AccessoryInfoExt.h"
#include "net/messages/GlacierCellInfoExt.h"
#include "player/PlayerDetailData.h"
#include "player/ProfileServices.h"
#include "player/UITextHelper.h"
#include "quest/dialogs/NianShouDialog.h"
#include "quest/model/QuestServices.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatProviders.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "sdk/ADSDKHelper.h"
#include "sdk/GravityEngineHelper.h"
#include "sdk/SDKHelper.h"
#include "sdk/SdkHooks.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatLines.h"
#include "social/feed/InfoFlowData.h"
#include "social/friends/FriendInviteDialog.h"
#include "social/friends/FriendsDialog.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailScreens.h"
#include "social/mail/SlgMailBattleScreens.h"
#include "social/profile/HeadBoxDialog.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankScreenServices.h"
#include "social/rank/RankSetting.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "ui/ArtifContItemDragDropManager.h"
#include "ui/TextDialogHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/UITemplate.h"
#include "unlock/UnlockServices.h"
#include "view/scene/SceneSwitchHooks.h"
#include "widget/IconLoader.h"
#include "widget/SharedCells.h"
#include "widget/SysFuncButton.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/hud/SlgHud.h"

namespace game {

namespace detail_ServiceSlots {
// An implementation installed through a setter counts as filled when it is not the neutral one.
template <class Neutral, class Current>
bool Replaced(Current& current) {
  // typeid of a reference to a polymorphic object gives the type of the object behind it, so an
  // installed class derived from Neutral gives true and a plain Neutral object gives false. This
  // needs Neutral to have a virtual function: without one, typeid would give the declared type and
  // could not see a derived class. The comparison is exact, and `current` must refer to a live
  // object, so the accessors passed in have to return one even when nothing was installed.
  return typeid(current) != typeid(Neutral);
}
}  // namespace detail_ServiceSlots

// A member of a slot set: "<set>.<member>".
#define SLOT(set, object, member) out.push_back({set "." #member, static_cast<bool>(object.member), {}})
// A static hook or an installed implementation: its own name.
#define HOOK(name, filled) out.push_back({name, static_cast<bool>(filled), {}})
// An implementation installed through a setter, with the member that holds it.
#define SETTER(name, heldIn, filled) out.push_back({name, static_cast<bool>(filled), heldIn})

// Each row carries a name, the flag and, from SETTER alone, the member that holds the
// implementation; SLOT and HOOK leave that third part empty. Rows come out in the order they are
// written, with no sorting and no check for repeats, so a slot written twice gives two rows. The
// flag is mostly the slot itself converted to bool, but the ModeOpenings row asks whether key 65
// is present, so an opening under a different key leaves it false.
std::vector<ServiceSlot> ServiceSlots::List() {
  using detail_ServiceSlots::Replaced;
  // The macros name this vector without taking it as an argument, so it must be called `out`, and
  // no inner block may declare another variable of that name, or its rows would not reach the
  // result. The static_cast in the macros is needed as well, since a std::function converts to
  // bool only explicitly and would not initialise the flag by itself.
  std::vector<ServiceSlot> out;
  // ---- core, data, ui, net, sdk ----
  HOOK("core::ISceneHelper::Install", (Replaced<core::ISceneHelper>(core::ISceneHelper::Current())));
  // The row is named after the setter that start-up code has to call, while the flag comes from a
  // separate query. The two are paired by hand here: the name is a plain string, so a misspelt one
  // compiles and gives a row whose name matches no function.
  HOOK("ui::UITemplateSource::SetLookup", ui::UITemplateSource::Installed());
  HOOK("ui::UITextSource::SetLookup", ui::UITextSource::Installed());
  // Here the result of Current() is itself converted to bool, so an empty answer means that no
  // rules are installed. This differs from the scene helper's row, where Current() gives an object
  // in either case and its type has to tell the neutral one from a real one.
  HOOK("ui::IUIItemRules::Install", ui::IUIItemRules::Current());
  // A hook like this one is tested, not run, so asking for the flag warms up no shader and loads
  // no font or sound. The expression must name a variable: the name of a function would also
  // compile, but it converts to true whatever has been installed.
  HOOK("ui::UIHelper::ShaderWarmUp", ui::UIHelper::ShaderWarmUp);
  HOOK("ui::UIHelper::FontLoader", ui::UIHelper::FontLoader);
  HOOK("ui::UIHelper::SoundLoader", ui::UIHelper::SoundLoader);
  HOOK("ui::TextDialogHelper::openPrivacyPages", ui::TextDialogHelper::openPrivacyPages);
  // The pushed row holds "net::SessionHooks::SetPlatform", the flag and "net::Slots.platform", so
  // it leads from the setter to the member behind it. The flag turns true once the object returned
  // by Platform() is no longer exactly a net::ISessionPlatform.
  SETTER("net::SessionHooks::SetPlatform", "net::Slots.platform",
         (Replaced<net::ISessionPlatform>(net::SessionHooks::Platform())));
  // The interface in angle brackets has to be the one that the accessor returns. Replaced does not
  // tie the two together: comparing net::ISessionUi with what Game() returns would compile and
  // give true even for the neutral game object, since the types differ anyway, and the row would
  // hide an empty slot.
  SETTER("net::SessionHooks::SetUi", "net::Slots.ui", (Replaced<net::ISessionUi>(net::SessionHooks::Ui())));
  SETTER("net::SessionHooks::SetGame", "net::Slots.game", (Replaced<net::ISessionGame>(net::SessionHooks::Game())));
  SETTER("net::SessionHooks::SetPlayer", "net::Slots.player", (Replaced<net::ISessionPlayer>(net::SessionHooks::Player())));
  // The second string is written by hand, as is the first, and the compiler compares neither with
  // the real setter or member. When a setter or the member behind it is renamed, both strings on
  // its row have to follow.
  SETTER("sdk::SdkHooks::SetSession", "sdk::Hooks.session", (Replaced<sdk::ISdkSession>(sdk::SdkHooks::Session())));
  SETTER("sdk::SdkHooks::SetGame", "sdk::Hooks.game", (Replaced<sdk::ISdkGame>(sdk::SdkHooks::Game())));
  SETTER("sdk::SdkHooks::SetUi", "sdk::Hooks.ui", (Replaced<sdk::ISdkUi>(sdk::SdkHooks::Ui())));
  HOOK("sdk::GravityEngineHelper::GetEventCommonProps", sdk::GravityEngineHelper::GetEventCommonProps);
  // The object argument may be a whole expression, which the macro puts before the dot: this tests
  // sdk::AdSDK::Instance().videoAd and names the row "sdk::AdSDK.videoAd". The accessor does not
  // show in the name.
  SLOT("sdk::AdSDK", sdk::AdSDK::Instance(), videoAd);
  // Static hooks keep the double colon before their last part, while a member of a slot set gets a
  // dot, as in "sdk::AdSDK.videoAd". The punctuation thus tells whether to look for a static name
  // or for a field of a set.
  HOOK("config::SystemUnlockTable::rowsListener", config::SystemUnlockTable::rowsListener);
  // Both lookups are installed through a function, so no variable is named here and the flag is
  // the answer of the matching query. The two queries are alike in form; swapping them would
  // compile and report each lookup under the other's name.
  HOOK("pbproto::SetGlacierEventLookup", pbproto::GlacierEventLookupInstalled());
  HOOK("pbproto::SetAccessoryLookup", pbproto::AccessoryLookupInstalled());
  // ---- player, item, login, view ----
  HOOK("player::SystemTipHelper::ShowTip", player::SystemTipHelper::ShowTip);
  // Only the presence of the hook is asked. It is not called, so the row says nothing about the
  // time it would give, and a hook that returns a wrong value still counts as filled.
  HOOK("player::UITextHelper::Now", player::UITextHelper::Now);
  HOOK("player::PlayerDetailData::CachePlayerInfo", player::PlayerDetailData::CachePlayerInfo);
  {
    // The braces around a set give `s` a scope of its own, which lets the next set use the same
    // name. The reference matters too: it reads the shared set in place, so the flags are those of
    // the set the game uses and not of a copy.
    auto& s = player::ProfileServices::Get();
    SLOT("player::ProfileServices", s, clearChickenCheck);
  }
  HOOK("item::ItemShowData::treasureAutoDig", item::ItemShowData::treasureAutoDig);
  HOOK("item::ForceHelper::limitsSource", item::ForceHelper::limitsSource);
  {
    auto& s = item::ItemCells::Get();
    SLOT("item::ItemCells", s, cellOf);
  }
  // These two are separate hooks of one class, and each has its own row, since start-up code can
  // set one and leave the other empty. A single row for the class could not tell which was left
  // out.
  HOOK("view::SceneSwitchHooks::clearFeatureEntries", view::SceneSwitchHooks::clearFeatureEntries);
  HOOK("view::SceneSwitchHooks::attachMapRes", view::SceneSwitchHooks::attachMapRes);
  // ---- battle ----
  HOOK("battle::BattleSettingServices::Install",
       (Replaced<battle::BattleSettingServices>(battle::BattleSettingServices::Current())));
  // ---- battle: the default set-up of the battle scenes (what a test alone gives is no slot) ----
  {
    // The set's name is the type, battle::BattleManager::Setup, while the object comes from
    // DefaultSetup(). Nothing links the string to the object, so in a copied block both have to be
    // changed; if just the accessor is changed, the rows appear under the wrong set wherever the
    // member names still exist.
    auto& s = battle::BattleManager::DefaultSetup();
    SLOT("battle::BattleManager::Setup", s, initData);
    SLOT("battle::BattleManager::Setup", s, load);
    SLOT("battle::BattleManager::Setup", s, openDialogs);
    SLOT("battle::BattleManager::Setup", s, unload);
    SLOT("battle::BattleManager::Setup", s, startFailed);
    // A dotted path is allowed as the member, because the macro both pastes it after the object
    // and turns it into text. This row tests s.services.display and is named
    // "battle::BattleManager::Setup.services.display".
    SLOT("battle::BattleManager::Setup", s, services.display);
    SLOT("battle::BattleManager::Setup", s, services.audio);
  }
  {
    auto& s = battle::BattleExperience::DefaultSetup();
    // initUI and loadCommons are found again in battle::Playground::Setup just below. They are
    // fields of another object there, so filling them here leaves the Playground rows false; the
    // set name in front keeps the two pairs apart.
    SLOT("battle::BattleExperience::Setup", s, initUI);
    SLOT("battle::BattleExperience::Setup", s, loadPackageUntilSucceed);
    SLOT("battle::BattleExperience::Setup", s, loadCommons);
    SLOT("battle::BattleExperience::Setup", s, loadTables);
    SLOT("battle::BattleExperience::Setup", s, openDialog);
  }
  {
    auto& s = battle::Playground::DefaultSetup();
    SLOT("battle::Playground::Setup", s, createGameAgent);
    SLOT("battle::Playground::Setup", s, initUI);
    SLOT("battle::Playground::Setup", s, loadCommons);
    SLOT("battle::Playground::Setup", s, setInitData);
    SLOT("battle::Playground::Setup", s, enterBattleScene);
  }
  // ---- the slot sets ----
  {
    // This set is reached through Installed() where many others use Get(). The accessor is part of
    // the object argument alone and not of the row name, so the name to search for is
    // battle::BuffServices.
    auto& s = battle::BuffServices::Installed();
    SLOT("battle::BuffServices", s, CalcDamage);
    SLOT("battle::BuffServices", s, AddDamage);
    SLOT("battle::BuffServices", s, HasSkillX);
    SLOT("battle::BuffServices", s, ProcessCD);
    SLOT("battle::BuffServices", s, ShootOnce);
    SLOT("battle::BuffServices", s, GetBulletConfig);
    SLOT("battle::BuffServices", s, CreateBulletF);
    SLOT("battle::BuffServices", s, ResumeBullet);
    SLOT("battle::BuffServices", s, SetAttachModel);
    SLOT("battle::BuffServices", s, SetActive);
    SLOT("battle::BuffServices", s, SetLocalPosition);
    SLOT("battle::BuffServices", s, SetPosition);
    SLOT("battle::BuffServices", s, SetScale);
    // The getter and the setter are filled one by one, so they have a row each. A half-installed
    // pair shows up as one true and one false row.
    SLOT("battle::BuffServices", s, GetMappingFloat);
    SLOT("battle::BuffServices", s, SetMappingFloat);
  }
  {
    auto& s = battle::BulletServices::Installed();
    SLOT("battle::BulletServices", s, DoDamage);
    // Slots with this name exist in battle::SkillServices and battle::ProcessServices too. They
    // are three independent fields, and one that is filled here says nothing about the other two,
    // whose rows stay false until they are filled themselves.
    SLOT("battle::BulletServices", s, FindEnemy);
    SLOT("battle::BulletServices", s, PlayBulletHitVFX);
    SLOT("battle::BulletServices", s, OnBulletCalcDamage);
    SLOT("battle::BulletServices", s, OnGlobalBulletHit);
    SLOT("battle::BulletServices", s, OnHeroSkillsBulletHit);
  }
  {
    // The compiler guards these lists in one direction only. If a member of the set is renamed or
    // removed, its row no longer compiles; if a member is added, nothing complains and the list
    // simply has no row for it. Whoever adds a slot to a set has to add the row by hand.
    auto& s = battle::BattleHooks::Installed();
    SLOT("battle::BattleHooks", s, ClearSkinChannel);
    SLOT("battle::BattleHooks", s, CreateAutoBattleData);
    SLOT("battle::BattleHooks", s, CreateVerifier);
    SLOT("battle::BattleHooks", s, ParseMapDropStr);
    SLOT("battle::BattleHooks", s, GenerateSpawnPlan);
    SLOT("battle::BattleHooks", s, CreateFSMManager);
    SLOT("battle::BattleHooks", s, CreatePlayer);
    SLOT("battle::BattleHooks", s, AddOrUpgradeSkill);
    SLOT("battle::BattleHooks", s, InitWallSkill);
    SLOT("battle::BattleHooks", s, AddBuffX);
    SLOT("battle::BattleHooks", s, CreateHero);
    SLOT("battle::BattleHooks", s, InitHeroSkills);
    SLOT("battle::BattleHooks", s, UpdatePlayerAttack);
    SLOT("battle::BattleHooks", s, InitPlayerEnergy);
    SLOT("battle::BattleHooks", s, CreateModel);
    SLOT("battle::BattleHooks", s, GenerateSkillBuildData);
    SLOT("battle::BattleHooks", s, GetSpeedValue);
    // The flag tells that InBattleScene is filled, not whether a battle scene is running. The same
    // holds for other slots whose names read like a yes-or-no question: the row answers for the
    // slot, not for the question.
    SLOT("battle::BattleHooks", s, InBattleScene);
    SLOT("battle::BattleHooks", s, StartHeroSkills);
    SLOT("battle::BattleHooks", s, PresetEnemyNpcs);
    SLOT("battle::BattleHooks", s, CreateMapNpc);
    SLOT("battle::BattleHooks", s, PostBuffGraphEvent);
  }
  {
    auto& s = battle::ProcessScreenServices::Installed();
    SLOT("battle::ProcessScreenServices", s, NeedShowBox);
    SLOT("battle::ProcessScreenServices", s, OpenSkillBuildBoxDialog);
    SLOT("battle::ProcessScreenServices", s, IsBattleDialogOpen);
    SLOT("battle::ProcessScreenServices", s, LoadGuideHeroAppearPanel);
    SLOT("battle::ProcessScreenServices", s, LoadGuideKunPanel);
    SLOT("battle::ProcessScreenServices", s, ShowHeroTalkTip);
    SLOT("battle::ProcessScreenServices", s, SetUIVisible);
  }
  {
    auto& s = battle::BattleResultServices::Installed();
    // A false flag is a plain data value here, not a failure. List() neither stops nor logs at an
    // empty slot but goes on to the next row, so one call shows all the gaps among the listed
    // slots and not just the first.
    SLOT("battle::BattleResultServices", s, SendReport);
    SLOT("battle::BattleResultServices", s, ReqEndBattle);
    SLOT("battle::BattleResultServices", s, ReqOfflineEnd);
    SLOT("battle::BattleResultServices", s, SetGuideFinish);
    SLOT("battle::BattleResultServices", s, ReportEndGuideMap);
    SLOT("battle::BattleResultServices", s, RememberPassedSection);
    SLOT("battle::BattleResultServices", s, TrackMPCompleteSection);
    SLOT("battle::BattleResultServices", s, TrackEvent);
    SLOT("battle::BattleResultServices", s, ShowTip);
  }
  {
    auto& s = battle::SkillServices::Installed();
    SLOT("battle::SkillServices", s, PlayShake);
    SLOT("battle::SkillServices", s, PlayAnim);
    SLOT("battle::SkillServices", s, Sync);
    SLOT("battle::SkillServices", s, FindEnemy);
    SLOT("battle::SkillServices", s, HasEnemyInRange);
    SLOT("battle::SkillServices", s, ApplyGlobalProcess);
  }
  {
    auto& s = battle::ProcessServices::Installed();
    // The text made from the member is the exact spelling in the argument, so the row is
    // "battle::ProcessServices.FindEnemy". Letter case is kept: members that start with a capital,
    // such as these, and the small-letter members of other sets have to be looked up as they are
    // written.
    SLOT("battle::ProcessServices", s, FindEnemy);
    SLOT("battle::ProcessServices", s, FindNearestEnemy);
    SLOT("battle::ProcessServices", s, FindMinYEnemy);
    SLOT("battle::ProcessServices", s, FindAllEnemy);
    SLOT("battle::ProcessServices", s, GetRandomPosYAxis);
    SLOT("battle::ProcessServices", s, GetRandomX);
    SLOT("battle::ProcessServices", s, GetMaxDensityPos);
    SLOT("battle::ProcessServices", s, DoDamage);
  }
  {
    auto& s = battle::UnitServices::Installed();
    SLOT("battle::UnitServices", s, UpdateBuffs);
    SLOT("battle::UnitServices", s, StepBuff);
    SLOT("battle::UnitServices", s, SetBuffVfxVisible);
    SLOT("battle::UnitServices", s, RemoveBuffOnDead);
    SLOT("battle::UnitServices", s, AddBuffs);
    SLOT("battle::UnitServices", s, CountNpcCreated);
    SLOT("battle::UnitServices", s, SkillDamages);
    SLOT("battle::UnitServices", s, AddOverflowDamage);
    SLOT("battle::UnitServices", s, MakeLoot);
    SLOT("battle::UnitServices", s, SetJumpStyle2Param);
    SLOT("battle::UnitServices", s, SetChestOnGround);
    SLOT("battle::UnitServices", s, ReportWave);
    SLOT("battle::UnitServices", s, ReportWaveID);
    SLOT("battle::UnitServices", s, ReportEnemyKill);
    SLOT("battle::UnitServices", s, StartSkillGraph);
    SLOT("battle::UnitServices", s, StartBuffGraph);
    SLOT("battle::UnitServices", s, UpdateBulletPath);
    // The row takes the member's spelling as it stands, so it is listed as
    // "battle::UnitServices.NeadDead". Changing the word here alone would not compile, because the
    // same argument is also used to reach the field.
    SLOT("battle::UnitServices", s, NeadDead);
    SLOT("battle::UnitServices", s, CanRevive);
    SLOT("battle::UnitServices", s, IsBattleDialogVisible);
    SLOT("battle::UnitServices", s, SetEnemyHpStyle);
    SLOT("battle::UnitServices", s, BuildSkillCards);
    SLOT("battle::UnitServices", s, FindHudNumberRenderer);
    SLOT("battle::UnitServices", s, HudFrameOf);
    SLOT("battle::UnitServices", s, CreateBackgroundMap);
    SLOT("battle::UnitServices", s, HeroModelRes);
    SLOT("battle::UnitServices", s, ApplyHeroSkinPattern);
  }
  {
    // List() takes no lock, so it has to be called when nothing is filling or resetting slots on
    // another thread. The flags are also gathered row by row, so a change in between would give a
    // table that mixes two states.
    auto& s = config::TableServices::Get();
    SLOT("config::TableServices", s, serverZoneOffset);
    SLOT("config::TableServices", s, bjTimeHour);
    SLOT("config::TableServices", s, questInfo);
    SLOT("config::TableServices", s, playerSeasonId);
    SLOT("config::TableServices", s, itemTotal);
    SLOT("config::TableServices", s, totalRecharge);
    SLOT("config::TableServices", s, additionValue);
    SLOT("config::TableServices", s, ownedCampSkin);
    SLOT("config::TableServices", s, slgCurrentStage);
    SLOT("config::TableServices", s, slgCurrentVersion);
    SLOT("config::TableServices", s, platformAccepts);
  }
  {
    // The accessor belongs to core::Boot but the set is called core::BootServices, and the row
    // names use the latter. A row such as "core::BootServices.entryStart" therefore leads to the
    // set and not to the path core::Boot::Services().
    auto& s = core::Boot::Services();
    SLOT("core::BootServices", s, initDataFiles);
    SLOT("core::BootServices", s, loadDataBundle);
    SLOT("core::BootServices", s, loadBootTables);
    SLOT("core::BootServices", s, entryInit);
    SLOT("core::BootServices", s, entryStart);
  }
  {
    auto& s = data::ClientParameterFields::PushTargets();
    // The conversion is applied to the member itself. If the member is a pointer, this tests
    // whether it points at something, so a target that holds 0 or false still counts as filled;
    // were it a plain number, the value 0 would read as unfilled. Rows therefore suit pointers,
    // functions and other holders, not bare values.
    SLOT("data::ClientParameterPushTargets", s, InternalMaskDialog_MaskBGAlpha);
    SLOT("data::ClientParameterPushTargets", s, BlurMaskDialog_DownSample);
    SLOT("data::ClientParameterPushTargets", s, SystemPopupSysFunc_MaxOpenAdCount);
    SLOT("data::ClientParameterPushTargets", s, UIDialogManager_OptionSplitCreateAndVisable);
    SLOT("data::ClientParameterPushTargets", s, UIToolkit_TextureInstantRelease);
    SLOT("data::ClientParameterPushTargets", s, LoginHelper_AgreeUserProtocolKey);
    SLOT("data::ClientParameterPushTargets", s, RTGraphJsonSystem_FSMUseBson);
    SLOT("data::ClientParameterPushTargets", s, BattleClientParameters_Current);
  }
  {
    auto& s = game::GmServices::Get();
    SLOT("game::GmServices", s, commandTestCombat);
    SLOT("game::GmServices", s, requestTestCombat);
    SLOT("game::GmServices", s, resetMapRes);
    SLOT("game::GmServices", s, tryUnload);
    // `battle` is a field here, although it shares its name with the battle namespace used all
    // through this function. After the dot it is looked up in the type of `s`, so the two do not
    // clash.
    SLOT("game::GmServices", s, battle);
    SLOT("game::GmServices", s, commandItemIds);
    SLOT("game::GmServices", s, sectionIds);
    SLOT("game::GmServices", s, tileRes);
    SLOT("game::GmServices", s, itemName);
  }
  {
    auto& s = hero::HeroServices::Get();
    SLOT("hero::HeroServices", s, moneyNum);
    SLOT("hero::HeroServices", s, ownedItems);
    SLOT("hero::HeroServices", s, seatedHeroes);
    SLOT("hero::HeroServices", s, heroBySeatID);
    SLOT("hero::HeroServices", s, seatedHero);
    // game::SampleTestBattle replaces this slot with a function that returns 1. While such an
    // object lives, the row is true even if the start-up left the slot empty, so a check of what
    // the start-up filled has to read the list without that object.
    SLOT("hero::HeroServices", s, curWallId);
    SLOT("hero::HeroServices", s, activeWallSkillCount);
    SLOT("hero::HeroServices", s, hasHighEquip);
    SLOT("hero::HeroServices", s, canUpHeroEquips);
    SLOT("hero::HeroServices", s, gemRedDot);
    SLOT("hero::HeroServices", s, petRedDot);
    SLOT("hero::HeroServices", s, heroArtifact);
    SLOT("hero::HeroServices", s, activeGroups);
    SLOT("hero::HeroServices", s, battleHud);
    // SampleTestBattle::Start() calls this slot without testing it first. A true flag here is
    // therefore the precondition for that call, and the start-up has to have run before it.
    SLOT("hero::HeroServices", s, startTestBattle);
    SLOT("hero::HeroServices", s, openHeroBagMaxTip);
    SLOT("hero::HeroServices", s, openNewSkinDialog);
    SLOT("hero::HeroServices", s, openSkinInvertDialog);
    SLOT("hero::HeroServices", s, robotHero);
    SLOT("hero::HeroServices", s, heroMaxAttrs);
    SLOT("hero::HeroServices", s, refreshDetailTab);
    SLOT("hero::HeroServices", s, showTip);
  }
  {
    auto& s = hero::HeroCollectionServices::Get();
    // hero::HeroServices, hero::HeroCollectionServices and hero::HeroScreenServices are different
    // sets with accessors of their own. A member that moves from one to another needs its row
    // moved to the other block, since `s` stands for a single set in each block.
    SLOT("hero::HeroCollectionServices", s, equipOwner);
    SLOT("hero::HeroCollectionServices", s, gemOwner);
    SLOT("hero::HeroCollectionServices", s, wornPet);
    SLOT("hero::HeroCollectionServices", s, freePetWaiting);
    SLOT("hero::HeroCollectionServices", s, openPetInfo);
    SLOT("hero::HeroCollectionServices", s, openPetChoice);
    SLOT("hero::HeroCollectionServices", s, equipWords);
    SLOT("hero::HeroCollectionServices", s, equipAllAttrCells);
    SLOT("hero::HeroCollectionServices", s, equipAllForce);
  }
  {
    auto& s = hero::HeroScreenServices::Get();
    SLOT("hero::HeroScreenServices", s, highEquip);
    SLOT("hero::HeroScreenServices", s, ownedEquip);
    SLOT("hero::HeroScreenServices", s, altarEquip);
    SLOT("hero::HeroScreenServices", s, equipInfo);
    SLOT("hero::HeroScreenServices", s, equipCanImprove);
    SLOT("hero::HeroScreenServices", s, gemstone);
    SLOT("hero::HeroScreenServices", s, setGemHero);
    SLOT("hero::HeroScreenServices", s, jewelryRed);
    SLOT("hero::HeroScreenServices", s, jewel);
    SLOT("hero::HeroScreenServices", s, petUnlocked);
    SLOT("hero::HeroScreenServices", s, nodeChanged);
    SLOT("hero::HeroScreenServices", s, newItemRed);
    SLOT("hero::HeroScreenServices", s, checkPopGift);
    SLOT("hero::HeroScreenServices", s, triggerPop);
  }
  {
    auto& s = battle::BattleScreenServices::Get();
    // This is not the whole set: wallIdBySkill has its row far below, in a second block that binds
    // the set again. Two blocks for one set do no harm to the names, since a row is built from the
    // set's name and the member and not from the block it stands in.
    SLOT("battle::BattleScreenServices", s, askAdReminder);
    SLOT("battle::BattleScreenServices", s, chatBtnChanged);
    SLOT("battle::BattleScreenServices", s, chatButtonChosen);
    SLOT("battle::BattleScreenServices", s, chatChanged);
    SLOT("battle::BattleScreenServices", s, checkOpenRegionRedPacketDialog);
    SLOT("battle::BattleScreenServices", s, drawableRedPackets);
    SLOT("battle::BattleScreenServices", s, hadAllNewMessage);
    SLOT("battle::BattleScreenServices", s, monthCardChanged);
    SLOT("battle::BattleScreenServices", s, openMonthCard);
    SLOT("battle::BattleScreenServices", s, openLobbyChat);
    SLOT("battle::BattleScreenServices", s, openResultByName);
    SLOT("battle::BattleScreenServices", s, redPacketsChanged);
    SLOT("battle::BattleScreenServices", s, showLobbyChat);
    SLOT("battle::BattleScreenServices", s, showRedPacket);
    // The three adWidget rows test fields of a nested group. The group itself gets no row, so an
    // unfilled widget shows as three false rows, "battle::BattleScreenServices.adWidget.assign"
    // first, and a half-filled one as a mixture.
    SLOT("battle::BattleScreenServices", s, adWidget.assign);
    SLOT("battle::BattleScreenServices", s, adWidget.setBreakAction);
    SLOT("battle::BattleScreenServices", s, adWidget.watch);
    SLOT("battle::BattleScreenServices", s, skipBattleAd);
    SLOT("battle::BattleScreenServices", s, triggerHeroLevelGift);
    SLOT("battle::BattleScreenServices", s, setSkipBattleAd);
  }
  {
    // modes::ModeServices is spread over six blocks of this function, this one being the first.
    // All of them use the same accessor, so before a row is added the whole function has to be
    // searched for the member; a second row for it would compile and be listed twice.
    auto& s = modes::ModeServices::Get();
    SLOT("modes::ModeServices", s, closeAllPopups);
    SLOT("modes::ModeServices", s, coachBusy);
    SLOT("modes::ModeServices", s, enterBattleScene);
    SLOT("modes::ModeServices", s, enterHomeScene);
    SLOT("modes::ModeServices", s, foreverCardActive);
    SLOT("modes::ModeServices", s, homeChapterType);
    SLOT("modes::ModeServices", s, monthCardActive);
    SLOT("modes::ModeServices", s, openNextChapter);
    SLOT("modes::ModeServices", s, openSkipDialog);
    SLOT("modes::ModeServices", s, openSkipResult);
    SLOT("modes::ModeServices", s, questState);
    SLOT("modes::ModeServices", s, refreshIdle);
    SLOT("modes::ModeServices", s, relicSuitSkills);
    SLOT("modes::ModeServices", s, rememberSkippedSection);
    SLOT("modes::ModeServices", s, reportChapterLevel);
    SLOT("modes::ModeServices", s, showTip);
    SLOT("modes::ModeServices", s, wallEquippedSkills);
  }
  HOOK("gear::GemData::onGradeUp", gear::GemData::onGradeUp);
  {
    auto& s = battle::BattleUIAniServices::Installed();
    SLOT("battle::BattleUIAniServices", s, OpenDialog);
    SLOT("battle::BattleUIAniServices", s, OpenBondAniDialog);
    SLOT("battle::BattleUIAniServices", s, SetBattleDialogVisible);
  }
  {
    auto& s = worldmap::SlgBuildingHelper::Get();
    SLOT("worldmap::SlgBuildingHelper", s, campLevel);
    SLOT("worldmap::SlgBuildingHelper", s, coachPlan);
  }
  // DefaultFactory() is called here, unlike the hooks that are tested by name, and what it returns
  // is compared with nullptr. The parentheses matter: without them a function's own address would
  // be compared, and that is not null whether or not a factory is there.
  HOOK("worldmap::ModelHelper::DefaultFactory", worldmap::ModelHelper::DefaultFactory() != nullptr);
  {
    auto& s = home::CommunityServices::Get();
    SLOT("home::CommunityServices", s, showBonus);
    SLOT("home::CommunityServices", s, contractRedPoint);
    SLOT("home::CommunityServices", s, contractChanged);
  }
  {
    auto& s = widget::SharedCellServices::Get();
    // modes::ModeServices has a questState slot too. The two sets do not share it, so whatever
    // supplies quest states has to be installed in both for both rows to turn true.
    SLOT("widget::SharedCellServices", s, questState);
    SLOT("widget::SharedCellServices", s, questsBySubType);
    SLOT("widget::SharedCellServices", s, hasReward);
    SLOT("widget::SharedCellServices", s, completedQuests);
    SLOT("widget::SharedCellServices", s, showIdNumItems);
    SLOT("widget::SharedCellServices", s, showSkillIcon);
    SLOT("widget::SharedCellServices", s, assignSpeedTip);
    SLOT("widget::SharedCellServices", s, playSound);
  }
  {
    auto& s = home::HomeServices::Get();
    // The members of this set lie in groups, and the group becomes part of the row name:
    // s.idle.refresh is listed as "home::HomeServices.idle.refresh". The prefix is what keeps
    // equal names apart, such as `changed`, which the buildings, lode, clan and heroes groups each
    // have in this block.
    SLOT("home::HomeServices", s, idle.refresh);
    SLOT("home::HomeServices", s, idle.setGameVisible);
    SLOT("home::HomeServices", s, idle.setGamePause);
    SLOT("home::HomeServices", s, panels.refreshPlayer);
    SLOT("home::HomeServices", s, panels.showLobbyChat);
    SLOT("home::HomeServices", s, panels.sendSysMessage);
    SLOT("home::HomeServices", s, panels.showMainTask);
    SLOT("home::HomeServices", s, panels.refreshChest);
    SLOT("home::HomeServices", s, panels.openTraining);
    SLOT("home::HomeServices", s, panels.assignSection);
    SLOT("home::HomeServices", s, panels.updateSection);
    SLOT("home::HomeServices", s, panels.closeSection);
    // drawableRedPackets, showRedPacket and redPacketsChanged have namesakes in
    // battle::BattleScreenServices. Installing them there leaves the panels group untouched, so
    // the home rows and the battle rows can differ.
    SLOT("home::HomeServices", s, panels.drawableRedPackets);
    SLOT("home::HomeServices", s, panels.showRedPacket);
    SLOT("home::HomeServices", s, panels.redPacketsChanged);
    SLOT("home::HomeServices", s, panels.assignSlgChapter);
    SLOT("home::HomeServices", s, panels.questsChanged);
    SLOT("home::HomeServices", s, panels.questsAllAwarded);
    SLOT("home::HomeServices", s, panels.questsNoneFinished);
    SLOT("home::HomeServices", s, panels.questsHaveReward);
    SLOT("home::HomeServices", s, panels.checkPopGift);
    SLOT("home::HomeServices", s, panels.trainingCheckup);
    SLOT("home::HomeServices", s, worldMap.isSlgOpened);
    SLOT("home::HomeServices", s, worldMap.isSlgWorldOpened);
    SLOT("home::HomeServices", s, worldMap.campUnlocked);
    SLOT("home::HomeServices", s, buildings.hasRecord);
    SLOT("home::HomeServices", s, buildings.redPoint);
    SLOT("home::HomeServices", s, buildings.canAskHelp);
    SLOT("home::HomeServices", s, buildings.changed);
    SLOT("home::HomeServices", s, buildings.reqCampHelp);
    // The lode group continues in the second home::HomeServices block with endTime and slotCount,
    // among others, so true rows here do not yet mean that the whole group is filled.
    SLOT("home::HomeServices", s, lode.startTime);
    SLOT("home::HomeServices", s, lode.wanted);
    SLOT("home::HomeServices", s, lode.changed);
    SLOT("home::HomeServices", s, clan.hadClan);
    SLOT("home::HomeServices", s, clan.canJoinClan);
    SLOT("home::HomeServices", s, clan.redPoint);
    SLOT("home::HomeServices", s, clan.changed);
    SLOT("home::HomeServices", s, clan.loadSlgTables);
    SLOT("home::HomeServices", s, heroes.mainHeroRedPoint);
    SLOT("home::HomeServices", s, heroes.masterCanUpgrade);
    SLOT("home::HomeServices", s, heroes.seatHeroArtifact);
    SLOT("home::HomeServices", s, heroes.changed);
  }
  {
    auto& s = item::ItemServices::Get();
    SLOT("item::ItemServices", s, heroCount);
    SLOT("item::ItemServices", s, openHeroBagMaxDialog);
    SLOT("item::ItemServices", s, openHeroPreview);
    SLOT("item::ItemServices", s, openTip);
    SLOT("item::ItemServices", s, regionRedPacketInTime);
    SLOT("item::ItemServices", s, relicPieces);
    SLOT("item::ItemServices", s, relicMaxNeedPiece);
    SLOT("item::ItemServices", s, equipAttrCells);
    SLOT("item::ItemServices", s, towerHeartNum);
    SLOT("item::ItemServices", s, ownRedPacketCount);
    SLOT("item::ItemServices", s, assignTreasureList);
  }
  {
    auto& s = item::RedDotSources::Get();
    // payInfos of this set has its row in the commerce section further down. Sections follow the
    // feature that a slot goes with and not the set that holds it, so one set can turn up under
    // several headings, and its rows have to be gathered by the name before the dot.
    SLOT("item::RedDotSources", s, signIn);
    SLOT("item::RedDotSources", s, totalPay);
    SLOT("item::RedDotSources", s, totalPaySeason);
    SLOT("item::RedDotSources", s, seasonTotalAwardGet);
    SLOT("item::RedDotSources", s, passRewardState);
    SLOT("item::RedDotSources", s, dailyOfferIds);
    SLOT("item::RedDotSources", s, dailyOfferHadBuy);
    SLOT("item::RedDotSources", s, artifact);
    SLOT("item::RedDotSources", s, hasArtifactData);
    SLOT("item::RedDotSources", s, heroId);
    SLOT("item::RedDotSources", s, isFollowerHero);
    SLOT("item::RedDotSources", s, canLvUp);
    SLOT("item::RedDotSources", s, canStarUp);
    SLOT("item::RedDotSources", s, showArtifactRedDot);
    SLOT("item::RedDotSources", s, day7Quest);
    SLOT("item::RedDotSources", s, day7QuestHaveAward);
    SLOT("item::RedDotSources", s, day7QuestGiftRedTime);
    SLOT("item::RedDotSources", s, seatedHeroes);
  }
  {
    auto& s = login::LoginServices::Get();
    SLOT("login::LoginServices", s, isMapLoaded);
    SLOT("login::LoginServices", s, playMusic);
    SLOT("login::LoginServices", s, showHead);
    SLOT("login::LoginServices", s, createMemoryWatcher);
    SLOT("login::LoginServices", s, warmUpShaders);
    SLOT("login::LoginServices", s, battlePassRewardState);
  }
  {
    auto& s = ui::UIServiceHooks::Get();
    // This set is called Hooks, yet its rows use SLOT, because the choice of macro depends on how
    // a thing is reached and not on its name: a field of an object takes SLOT, a static hook or an
    // installed implementation takes HOOK.
    SLOT("ui::UIServiceHooks", s, artifactContractOpen);
    SLOT("ui::UIServiceHooks", s, jump);
  }
  {
    auto& s = unlock::UnlockServices::Get();
    SLOT("unlock::UnlockServices", s, lastSection);
    SLOT("unlock::UnlockServices", s, chapterChanged);
    SLOT("unlock::UnlockServices", s, slgOpenTime);
    SLOT("unlock::UnlockServices", s, slgOpenInfoChanged);
    SLOT("unlock::UnlockServices", s, activityAdded);
    SLOT("unlock::UnlockServices", s, activitySeasonId);
    SLOT("unlock::UnlockServices", s, findSeasonId);
    SLOT("unlock::UnlockServices", s, setGuideGroup);
  }
  // The world map's HUD (the world-map screens fill these).
  {
    auto& s = worldmap::SlgHudServices::Get();
    // assignCombatHead and cardFrame of this set come later, as single rows without a block of
    // their own. These three rows alone therefore do not show whether the set is filled.
    SLOT("worldmap::SlgHudServices", s, openCoachGroup);
    SLOT("worldmap::SlgHudServices", s, immediatelyBack);
    SLOT("worldmap::SlgHudServices", s, showPlayerInfo);
  }
  {
    // The feature entry handlers of the welfare, rank, championship, advert and service entries.
    auto& s = home::HomeServices::Get();
    // The second pass over home::HomeServices starts here. It adds new groups, such as gifts and
    // champ, and also continues the clan, lode and worldMap groups of the first block, so a full
    // picture of those groups needs both blocks. `s` is declared anew in this scope and comes from
    // the same accessor.
    SLOT("home::HomeServices", s, gifts.giftMinTime);
    SLOT("home::HomeServices", s, gifts.changed);
    SLOT("home::HomeServices", s, passes.changed);
    SLOT("home::HomeServices", s, passes.towerChanged);
    SLOT("home::HomeServices", s, passes.hadFreeItem);
    SLOT("home::HomeServices", s, buildingBox.hadFullTime);
    SLOT("home::HomeServices", s, activities.infos);
    SLOT("home::HomeServices", s, activities.changed);
    SLOT("home::HomeServices", s, activities.ranksChanged);
    SLOT("home::HomeServices", s, activities.drawRed);
    SLOT("home::HomeServices", s, activities.allGiftRed);
    SLOT("home::HomeServices", s, collections.halidomRedDot);
    SLOT("home::HomeServices", s, collections.halidomChanged);
    SLOT("home::HomeServices", s, collections.relicRedDot);
    SLOT("home::HomeServices", s, collections.relicChanged);
    SLOT("home::HomeServices", s, champ.times);
    SLOT("home::HomeServices", s, champ.changed);
    SLOT("home::HomeServices", s, champ.playerChanged);
    SLOT("home::HomeServices", s, champ.rewardRank);
    SLOT("home::HomeServices", s, champ.battleNum);
    SLOT("home::HomeServices", s, champ.qualifierPlanWanted);
    SLOT("home::HomeServices", s, champ.qualityGroupRedDot);
    SLOT("home::HomeServices", s, champ.isBetOpen);
    // hasNewBetFlag and clearNewBetFlag are installed separately. If just the first were filled,
    // the set would offer a way to ask for the flag and none to clear it, and the list would show
    // that as a true row followed by a false one.
    SLOT("home::HomeServices", s, champ.hasNewBetFlag);
    SLOT("home::HomeServices", s, champ.clearNewBetFlag);
    SLOT("home::HomeServices", s, champ.isRoundTurn);
    SLOT("home::HomeServices", s, champ.hotChanged);
    SLOT("home::HomeServices", s, champ.worshipRedDot);
    SLOT("home::HomeServices", s, champ.openQualifyRecord);
    SLOT("home::HomeServices", s, pay.totalChanged);
    SLOT("home::HomeServices", s, pay.signInChanged);
    SLOT("home::HomeServices", s, trade.taskRedDot);
    SLOT("home::HomeServices", s, trade.payAwardCount);
    SLOT("home::HomeServices", s, trade.changed);
    SLOT("home::HomeServices", s, marchTeam.selectedTeam);
    SLOT("home::HomeServices", s, marchTeam.fillHerosIfEmpty);
    SLOT("home::HomeServices", s, marchTeam.coachCamps);
    SLOT("home::HomeServices", s, marchTeam.replenish);
    SLOT("home::HomeServices", s, welfare.payInfoChanged);
    SLOT("home::HomeServices", s, welfare.totalSeasonChanged);
    SLOT("home::HomeServices", s, welfare.monthCardChanged);
    SLOT("home::HomeServices", s, welfare.hadRewardMonthCard);
    SLOT("home::HomeServices", s, welfare.day7QuestExpireTime);
    SLOT("home::HomeServices", s, welfare.day7QuestChanged);
    SLOT("home::HomeServices", s, welfare.hadAllNewMessage);
    SLOT("home::HomeServices", s, welfare.chatChanged);
    SLOT("home::HomeServices", s, companions.beautyRedDot);
    SLOT("home::HomeServices", s, companions.beautyChanged);
    SLOT("home::HomeServices", s, companions.studentRedDot);
    SLOT("home::HomeServices", s, companions.marryRedDot);
    SLOT("home::HomeServices", s, companions.studentChanged);
    SLOT("home::HomeServices", s, companions.campSkinCanActive);
    SLOT("home::HomeServices", s, companions.campSkinChanged);
    SLOT("home::HomeServices", s, announcements.commendationPopMsg);
    SLOT("home::HomeServices", s, announcements.newFlagId);
    SLOT("home::HomeServices", s, houseKeeper.haveSkinCanUp);
    SLOT("home::HomeServices", s, houseKeeper.skinChanged);
    SLOT("home::HomeServices", s, clan.battleStartTime);
    SLOT("home::HomeServices", s, clan.battleState);
    SLOT("home::HomeServices", s, clan.battleChanged);
    SLOT("home::HomeServices", s, clan.showGetPersonReddot);
    SLOT("home::HomeServices", s, clan.showYesterdayRedDot);
    SLOT("home::HomeServices", s, clan.bossHasFreeChallengeTimes);
    SLOT("home::HomeServices", s, clan.bossHasAwardToReceive);
    SLOT("home::HomeServices", s, clan.bossPlanWanted);
    SLOT("home::HomeServices", s, clan.bossChanged);
    SLOT("home::HomeServices", s, clan.hadJoin);
    SLOT("home::HomeServices", s, clan.clanDataChanged);
    SLOT("home::HomeServices", s, clan.meHadPermission);
    SLOT("home::HomeServices", s, clan.unionMeHadPermission);
    // The passes group has a hadFreeItem too, and hadRewardMonthCard below is also a field of
    // welfare. The shop fields are their own slots, so they have to be filled even where the same
    // answer is already installed in the other group.
    SLOT("home::HomeServices", s, shop.hadFreeItem);
    SLOT("home::HomeServices", s, shop.hadFreeSeasonItem);
    SLOT("home::HomeServices", s, shop.hadRewardMonthCard);
    SLOT("home::HomeServices", s, shop.drawHasRedDot);
    SLOT("home::HomeServices", s, shop.hadFreeFreshNum);
    SLOT("home::HomeServices", s, shop.changed);
    SLOT("home::HomeServices", s, shop.checkActiveOutTime);
    SLOT("home::HomeServices", s, lode.endTime);
    SLOT("home::HomeServices", s, lode.slotCount);
    SLOT("home::HomeServices", s, lode.recordRedDot);
    SLOT("home::HomeServices", s, lode.giftRedDot);
    SLOT("home::HomeServices", s, glacier.state);
    SLOT("home::HomeServices", s, glacier.changed);
    // isChecked and isCheckedChanged differ by a suffix, so a search for the first name also finds
    // the second. Compare whole row names when looking for one of them.
    SLOT("home::HomeServices", s, glacier.isChecked);
    SLOT("home::HomeServices", s, glacier.isCheckedChanged);
    SLOT("home::HomeServices", s, glacier.isFinishAllCells);
    SLOT("home::HomeServices", s, arena.startTime);
    SLOT("home::HomeServices", s, arena.turn);
    SLOT("home::HomeServices", s, arena.state);
    SLOT("home::HomeServices", s, arena.changed);
    SLOT("home::HomeServices", s, arena.hasDailyAwardToReceive);
    SLOT("home::HomeServices", s, arena.hasFreeChallengeTimes);
    SLOT("home::HomeServices", s, arena.checkPlan);
    SLOT("home::HomeServices", s, growth.rankHasAward);
    SLOT("home::HomeServices", s, growth.todayTempleRank);
    SLOT("home::HomeServices", s, growth.trainingFreeQuickTimes);
    SLOT("home::HomeServices", s, growth.trainingStartTime);
    SLOT("home::HomeServices", s, growth.trainingChanged);
    SLOT("home::HomeServices", s, growth.skinQuestFinish);
    SLOT("home::HomeServices", s, worldMap.stageQuestAward);
    SLOT("home::HomeServices", s, worldMap.finalizationRedDot);
    SLOT("home::HomeServices", s, worldMap.zoneQuestChanged);
    SLOT("home::HomeServices", s, worldMap.finalizationChanged);
    SLOT("home::HomeServices", s, worldMap.assembleRedDot);
    SLOT("home::HomeServices", s, worldMap.commendationUnlocked);
    SLOT("home::HomeServices", s, worldMap.policyReward);
    SLOT("home::HomeServices", s, worldMap.powerAwardRedDot);
    SLOT("home::HomeServices", s, worldMap.chestClaimable);
    SLOT("home::HomeServices", s, worldMap.chestsChanged);
    // The daily group is the longest of this set and collects slots of many features, among them
    // mail, friends, pets, walls, temples and dungeons. Slots of one feature mostly stand
    // together, so a new one is easiest to find beside its neighbours; the order has no effect on
    // the flags.
    SLOT("home::HomeServices", s, daily.achievementPointAward);
    SLOT("home::HomeServices", s, daily.unreadMail);
    SLOT("home::HomeServices", s, daily.mailChanged);
    SLOT("home::HomeServices", s, daily.checkOpenRegionRedPacketDialog);
    SLOT("home::HomeServices", s, daily.friendsRedDot);
    SLOT("home::HomeServices", s, daily.friendsChanged);
    SLOT("home::HomeServices", s, daily.techHelpCount);
    SLOT("home::HomeServices", s, daily.talentChanged);
    SLOT("home::HomeServices", s, daily.activityTemplateChanged);
    SLOT("home::HomeServices", s, daily.seasonCardUnlock);
    SLOT("home::HomeServices", s, daily.hadSeasonCardMonthCard);
    // heroes.masterCanUpgrade in the first block is a different field with the same last part.
    // Both have to be filled, and the row names differ only in their group.
    SLOT("home::HomeServices", s, daily.masterCanUpgrade);
    SLOT("home::HomeServices", s, daily.masterChanged);
    SLOT("home::HomeServices", s, daily.petRedDot);
    SLOT("home::HomeServices", s, daily.petChanged);
    SLOT("home::HomeServices", s, daily.wallCanUpgrade);
    SLOT("home::HomeServices", s, daily.wallEmptySkillSlot);
    SLOT("home::HomeServices", s, daily.wallCanActive);
    SLOT("home::HomeServices", s, daily.wallChanged);
    SLOT("home::HomeServices", s, daily.babelTowerRedPoint);
    SLOT("home::HomeServices", s, daily.babelTowerChanged);
    SLOT("home::HomeServices", s, daily.markBabelTowerChanged);
    SLOT("home::HomeServices", s, daily.templeRedPoint);
    SLOT("home::HomeServices", s, daily.templeChanged);
    SLOT("home::HomeServices", s, daily.dungeonWarmup);
    SLOT("home::HomeServices", s, daily.dungeonToSweepOrChallenge);
    SLOT("home::HomeServices", s, daily.dungeonChanged);
  }
  {
    // The mode screens.
    auto& s = modes::ModeServices::Get();
    SLOT("modes::ModeServices", s, monthCardChanged);
    SLOT("modes::ModeServices", s, contractTeammate);
    SLOT("modes::ModeServices", s, contractChanged);
    SLOT("modes::ModeServices", s, openRecommend);
    SLOT("modes::ModeServices", s, rankList);
    SLOT("modes::ModeServices", s, rankContent);
    SLOT("modes::ModeServices", s, rankChanged);
    SLOT("modes::ModeServices", s, openRankList);
    SLOT("modes::ModeServices", s, assignMonthCard);
    SLOT("modes::ModeServices", s, payInfoChanged);
    SLOT("modes::ModeServices", s, heroTestLevel);
    SLOT("modes::ModeServices", s, heroTestActivityId);
    SLOT("modes::ModeServices", s, heroTestMapId);
    SLOT("modes::ModeServices", s, heroTestOverTime);
    SLOT("modes::ModeServices", s, setHeroTestHeroes);
    SLOT("modes::ModeServices", s, heroTestHeroes);
    SLOT("modes::ModeServices", s, heroTestGroup);
    SLOT("modes::ModeServices", s, heroTestJump);
    SLOT("modes::ModeServices", s, artifactSkills);
    SLOT("modes::ModeServices", s, testBattleInitData);
    SLOT("modes::ModeServices", s, trackMiniGameEvent);
    SLOT("modes::ModeServices", s, gotoMiniGame);
    SLOT("modes::ModeServices", s, glacierSelectCell);
    SLOT("modes::ModeServices", s, glacierStartBattle);
    SLOT("modes::ModeServices", s, glacierBattleInfo);
    SLOT("modes::ModeServices", s, glacierSeason);
    // checkPopGift occurs in four sets: hero::HeroScreenServices, the panels group of
    // home::HomeServices, this one and camp::CampServices. A gift check installed in one of them
    // is not seen through the other three, and each has its own flag in the list.
    SLOT("modes::ModeServices", s, checkPopGift);
    SLOT("modes::ModeServices", s, giftMinTime);
    SLOT("modes::ModeServices", s, openPopGift);
    SLOT("modes::ModeServices", s, passHadFreeItem);
    SLOT("modes::ModeServices", s, passChanged);
    SLOT("modes::ModeServices", s, openBattlePass);
    SLOT("modes::ModeServices", s, openBuyDialog);
    SLOT("modes::ModeServices", s, hasActiveWallSkill);
    SLOT("modes::ModeServices", s, wallSkillOf);
    SLOT("modes::ModeServices", s, openWallSkillSelect);
    // This row is not a member of the set bound in this block and does not use `s`, so it could
    // stand outside the braces unchanged. modes::IdleScene itself is the neutral class here:
    // Current() has to return an object of another type, such as one derived from it, to turn the
    // flag true.
    HOOK("modes::IdleScene::Install", (Replaced<modes::IdleScene>(modes::IdleScene::Current())));
  }
  // ---- camp ----
  {
    auto& s = camp::CampServices::Get();
    SLOT("camp::CampServices", s, pointToBuilding);
    SLOT("camp::CampServices", s, playOneShot);
    SLOT("camp::CampServices", s, stopOneShot);
    SLOT("camp::CampServices", s, remainTrainHelpedTimes);
    SLOT("camp::CampServices", s, isInHelp);
    SLOT("camp::CampServices", s, hadFriendOrClan);
    SLOT("camp::CampServices", s, helpedTimes);
    SLOT("camp::CampServices", s, hadFriend);
    SLOT("camp::CampServices", s, homeTalentMaxLevel);
    SLOT("camp::CampServices", s, homeTalentLevel);
    SLOT("camp::CampServices", s, homeFrontBuildingConditions);
    SLOT("camp::CampServices", s, homeBuildingLevel);
  }
  // activity::ActivityServices has draw.hadDrawNum, which starts with a small letter and is
  // another slot. This one is a static of gear::RelicHelper and needs its own installation.
  HOOK("gear::RelicHelper::HadDrawNum", gear::RelicHelper::HadDrawNum);
  // ---- daily modes: temples ----
  {
    auto& s = modes::ModeServices::Get();
    SLOT("modes::ModeServices", s, templeCardRewardWaiting);
    SLOT("modes::ModeServices", s, templeAchievementComplete);
    SLOT("modes::ModeServices", s, templePrivilegeActive);
  }
  // ---- gear: pet cells ----
  {
    auto& s = gear::PetCellServices::Get();
    SLOT("gear::PetCellServices", s, setHeadIcon);
  }
  // ---- the babel tower ----
  {
    auto& s = modes::BabelTowerServices::Get();
    // openBuyDialog also exists in modes::ModeServices and, as draw.openBuyDialog, in
    // activity::ActivityServices. A true row for one of them does not mean that the tower's
    // purchase can be opened; this field has to be filled for that.
    SLOT("modes::BabelTowerServices", s, openBuyDialog);
    SLOT("modes::BabelTowerServices", s, openCombat);
  }
  // ---- commerce: purchase counters ----
  {
    auto& s = item::RedDotSources::Get();
    // A block for one row is a matter of form: SLOT can take the accessor itself, as the single
    // camp::CampServices rows below do. Both forms test the same field and give the same name.
    SLOT("item::RedDotSources", s, payInfos);
  }
  // ---- quest: the running activities ----
  {
    auto& s = quest::QuestServices::Get();
    SLOT("quest::QuestServices", s, activityTime);
  }
  // ---- gear: equipment screens ----
  HOOK("battle::HeroHelper::jumpToHeroUpgradeDialog", battle::HeroHelper::jumpToHeroUpgradeDialog);
  // ---- gear: artifact contract slot purchase ----
  HOOK("gear::ArtifactContractHelper::MakePay", gear::ArtifactContractHelper::MakePay);
  // ---- item: the reward road's notices, draws and digs ----
  {
    auto& s = item::ItemShowServices::Get();
    SLOT("item::ItemShowServices", s, currentPool);
    SLOT("item::ItemShowServices", s, poolCount);
    SLOT("item::ItemShowServices", s, heroEverOwned);
    SLOT("item::ItemShowServices", s, relicNotObtained);
    SLOT("item::ItemShowServices", s, openNewHeroDialog);
    SLOT("item::ItemShowServices", s, openNewRelicDialog);
    SLOT("item::ItemShowServices", s, openTenGoodsDialog);
    // addAutoDigItems, autoDigItems and clearAutoDigItems are installed one by one and so have a
    // row each. item::ItemShowData::treasureAutoDig, near the top of the list, is a static hook
    // apart from this set.
    SLOT("item::ItemShowServices", s, addAutoDigItems);
    SLOT("item::ItemShowServices", s, autoDigItems);
    SLOT("item::ItemShowServices", s, clearAutoDigItems);
  }
  // ---- camp: base scene and skins ----
  HOOK("config::CampSkinModels::SetSource", config::CampSkinModels::Installed());
  {
    auto& s = camp::CampSkinServices::Get();
    SLOT("camp::CampSkinServices", s, homeBuildings);
    SLOT("camp::CampSkinServices", s, homeBuildingsChanged);
    SLOT("camp::CampSkinServices", s, homeBuildingUnlock);
  }
  // Without a block the accessor is written into each row. That gives
  // "camp::CampServices.assignPlayerHead", the same kind of name as a row made with `s`, and
  // declares no variable, so such rows can stand directly in the function's own scope.
  SLOT("camp::CampServices", camp::CampServices::Get(), assignPlayerHead);
  SLOT("camp::CampServices", camp::CampServices::Get(), infoFlowPointToID);
  SLOT("camp::CampServices", camp::CampServices::Get(), setInfoFlowPointToID);
  // ---- world map in play: the camp's trained beast soldiers ----
  {
    auto& s = worldmap::SlgBuildingHelper::Get();
    // This is a namesake of modes::TeamScreenServices.beastTrainCount below. The map helper and
    // the team screens each need the slot filled in their own set; if one is forgotten, its row
    // alone stays false.
    SLOT("worldmap::SlgBuildingHelper", s, beastTrainCount);
  }
  // ---- the fight replay ----
  {
    auto& s = replay::ReplayServices::Get();
    SLOT("replay::ReplayServices", s, reqSelfRank);
    SLOT("replay::ReplayServices", s, initChatBtn);
  }
  // The row is named after Set(), which installs, and tested with Get(), which reads. What Get()
  // returns is converted to bool, so a null or empty result reads as not installed.
  HOOK("replay::CombatAudio::Set", replay::CombatAudio::Get());
  // worldmap::ModelHelper above is another class with the same short name, so the namespace in the
  // string matters. Both rows ask for a factory, there through DefaultFactory() and here through
  // SceneFactory().
  HOOK("replay::ModelHelper::SetSceneFactory", replay::ModelHelper::SceneFactory());
  // ---- team screens: mining pages and world-map march teams ----
  {
    auto& s = modes::TeamScreenServices::Get();
    SLOT("modes::TeamScreenServices", s, lodePlanFree);
    SLOT("modes::TeamScreenServices", s, coachInfo);
    SLOT("modes::TeamScreenServices", s, coachChanged);
    SLOT("modes::TeamScreenServices", s, soldierSumInfo);
    SLOT("modes::TeamScreenServices", s, beastTrainCount);
    SLOT("modes::TeamScreenServices", s, beastForceData);
    SLOT("modes::TeamScreenServices", s, beastChanged);
    SLOT("modes::TeamScreenServices", s, adjustCar);
    SLOT("modes::TeamScreenServices", s, formatDuration);
    SLOT("modes::TeamScreenServices", s, drawCoachIcon);
    SLOT("modes::TeamScreenServices", s, drawBeastItem);
  }
  // The social state.
  HOOK("social::ChatViewHelper::arenaTurn", social::ChatViewHelper::arenaTurn);
  // ---- the season frame: what it needs of the pass, summoning, card, rank and single-activity features ----
  {
    auto& s = activity::ActivityServices::Get();
    // This is the first of nine blocks for activity::ActivityServices. Groups keep the features
    // apart, here pass, draw, card, rank, dots and quest; the later blocks add other groups, for
    // instance play and rescue.
    SLOT("activity::ActivityServices", s, pass.getInfo);
    SLOT("activity::ActivityServices", s, pass.componentVisible);
    SLOT("activity::ActivityServices", s, pass.openSeasonPass);
    SLOT("activity::ActivityServices", s, draw.getInfo);
    SLOT("activity::ActivityServices", s, draw.hadDrawNum);
    SLOT("activity::ActivityServices", s, draw.consumeRowOf);
    SLOT("activity::ActivityServices", s, draw.openBuyDialog);
    SLOT("activity::ActivityServices", s, card.foreverCardActive);
    SLOT("activity::ActivityServices", s, rank.reqList);
    SLOT("activity::ActivityServices", s, dots.millionaireRedPoint);
    SLOT("activity::ActivityServices", s, dots.chickenRedPoint);
    SLOT("activity::ActivityServices", s, dots.treasureFloor);
    SLOT("activity::ActivityServices", s, dots.totemDrawNum);
    SLOT("activity::ActivityServices", s, quest.sendShareReport);
    // `s` is already taken in this block, so the second set gets a reference with a name of its
    // own. That name does not show in the row, which is "widget::ActivityEndTimes.seasonLoopEnd";
    // recordEnd of the same set follows near the end.
    auto& ends = widget::ActivityEndTimes::Get();
    SLOT("widget::ActivityEndTimes", ends, seasonLoopEnd);
  }
  // ---- gear: the artifact contract screen's purchase and VIP check ----
  {
    auto& s = gear::ArtifactScreenServices::Get();
    SLOT("gear::ArtifactScreenServices", s, payInfoChanged);
    SLOT("gear::ArtifactScreenServices", s, openVipLevelUp);
  }
  HOOK("ui::ArtifContItemDragDropManager::showInfo", ui::ArtifContItemDragDropManager::showInfo);
  // ---- the social state: world-map mails and rank rewards ----
  HOOK("social::MailWorldFacts::castleFullName", social::MailWorldFacts::castleFullName);
  // The MailWorldFacts hooks are statics and not fields of a set, so there is no object to bind,
  // and each row repeats the class in its string as well as in the expression. Both have to be
  // changed when a hook moves to another class, and the compiler checks the expression alone.
  HOOK("social::MailWorldFacts::monsterName", social::MailWorldFacts::monsterName);
  HOOK("social::MailWorldFacts::formatPos", social::MailWorldFacts::formatPos);
  HOOK("social::RankSetting::questHasAward", social::RankSetting::questHasAward);
  HOOK("social::RegionRedPacketHelper::newYearGetRedPacketLimit", social::RegionRedPacketHelper::newYearGetRedPacketLimit);
  HOOK("social::InfoFlowHelper::goToWorld", social::InfoFlowHelper::goToWorld);
  HOOK("social::InfoFlowHelper::refreshFeed", social::InfoFlowHelper::refreshFeed);
  HOOK("widget::IconLoader::placementOf", widget::IconLoader::placementOf);
  HOOK("social::UnitHead::openPlayerInfo", social::UnitHead::openPlayerInfo);
  // ---- summoning: the standard pool's advert component ----
  {
    auto& s = commerce::GachaServices::Get();
    SLOT("commerce::GachaServices", s, assignAd);
    SLOT("commerce::GachaServices", s, setAdTitle);
  }
  {
    auto& s = commerce::TenGoodsServices::Get();
    SLOT("commerce::TenGoodsServices", s, activityPool);
    SLOT("commerce::TenGoodsServices", s, activityEnoughBuy);
    SLOT("commerce::TenGoodsServices", s, activityDrawCard);
  }
  // ---- quest jumps, the tutorial and the quest screens ----
  {
    auto& s = quest::QuestServices::Get();
    SLOT("quest::QuestServices", s, friendInviteActivityId);
    SLOT("quest::QuestServices", s, trackMiniGameJoin);
    SLOT("quest::QuestServices", s, enterGuideMiniGame);
    SLOT("quest::QuestServices", s, showGiftItems);
  }
  {
    auto& s = modes::ModeServices::Get();
    SLOT("modes::ModeServices", s, inGuideGameMode);
  }
  // ---- the decoration screen's preview ----
  HOOK("social::HeadBoxInfo::campLevel", social::HeadBoxInfo::campLevel);
  HOOK("social::HeadBoxInfo::clanAndPlayerName", social::HeadBoxInfo::clanAndPlayerName);
  // ---- the activity road: what the season entry reads of activities built later ----
  {
    auto& s = activity::ActivityServices::Get();
    SLOT("activity::ActivityServices", s, entry.othersChanged);
    SLOT("activity::ActivityServices", s, entry.collRedPoint);
  }
  // ---- the cash store: the season loops the season card reads ----
  {
    auto& s = commerce::MonthCardServices::Get();
    SLOT("commerce::MonthCardServices", s, activityLoops);
  }
  // ---- the battle screens' slots filled from above them ----
  {
    auto& s = battle::BattleScreenServices::Get();
    SLOT("battle::BattleScreenServices", s, wallIdBySkill);
  }
  // ---- replay results: the arena's and the mining contest's rewards and scores, the player heads ----
  {
    auto& s = replay::GameOverServices::Get();
    // Rewards and scores have a slot each for the arena and the lode, four in all. Filling just
    // the arena pair leaves takeLodeRewards and lodeScoreRender false, so the list tells which
    // contest still lacks its part.
    SLOT("replay::GameOverServices", s, takeArenaRewards);
    SLOT("replay::GameOverServices", s, takeLodeRewards);
    SLOT("replay::GameOverServices", s, arenaScoreRender);
    SLOT("replay::GameOverServices", s, lodeScoreRender);
    SLOT("replay::GameOverServices", s, assignHead);
  }
  // ---- the activity road's pages: the treasure dig, the flip-card game and the team adventure ----
  {
    auto& s = activity::ActivityServices::Get();
    SLOT("activity::ActivityServices", s, tab.digOnAutoDig);
    SLOT("activity::ActivityServices", s, hub.deadlinePassed);
  }
  // ---- the dice board's dialogs: the cell previews of the board's cell widget ----
  HOOK("activity::MillionaireDialogHooks::previewGrid", activity::MillionaireDialogHooks::previewGrid);
  // ---- the other player's profile: medal, housekeeper and visit of later features ----
  HOOK("social::PlayerInfoPanel::seasonLivenessIcon", social::PlayerInfoPanel::seasonLivenessIcon);
  // Being static, the hook is set or not set for the whole program, so one row is enough however
  // many panels are open. The panel's three hooks are still filled one at a time.
  HOOK("social::PlayerInfoPanel::assignHousekeeper", social::PlayerInfoPanel::assignHousekeeper);
  HOOK("social::PlayerInfoPanel::visitPlayer", social::PlayerInfoPanel::visitPlayer);
  // ---- friend invites: the receiver of accepted invitations ----
  HOOK("sdk::SDKHelper::OnWxInviteAuth", sdk::SDKHelper::OnWxInviteAuth);
  // ---- mini-games: the battle settings' progress and grid-room events ----
  {
    auto& s = modes::ModeServices::Get();
    SLOT("modes::ModeServices", s, miniGameInt);
    SLOT("modes::ModeServices", s, miniGameCallSer);
    SLOT("modes::ModeServices", s, trackEvilEvent);
  }
  // ---- the camp building screens: the home base's help changes they refresh on ----
  SLOT("camp::CampServices", camp::CampServices::Get(), helpDataChanged);
  // ---- the base screen's chapter panel: the quest node's changes ----
  SLOT("camp::CampServices", camp::CampServices::Get(), questsChanged);
  // ---- the home research's speed-up screen: the home research rules ----
  {
    auto& s = camp::CampServices::Get();
    // The research slots of this set are told apart by their long names and not by a group, unlike
    // those of home::HomeServices. A new one must therefore be unique in camp::CampServices by its
    // own name.
    SLOT("camp::CampServices", s, homeSpeedItemList);
    SLOT("camp::CampServices", s, homeResearchEndTime);
    SLOT("camp::CampServices", s, homeAutoSpeedUp);
    SLOT("camp::CampServices", s, homeSpeedUpMinutes);
    SLOT("camp::CampServices", s, reqHomeTalentSpeedUp);
    SLOT("camp::CampServices", s, homeResearchChanged);
    SLOT("camp::CampServices", s, assignResearchIcon);
  }
  // ---- the home building widgets of the base screen: the home base's building and research rules ----
  HOOK("camp::HomeBuildingRules::Install", (Replaced<camp::HomeBuildingRules>(camp::HomeBuildingRules::Current())));
  // ---- the view layer below it: the dialogs' main camera ----
  HOOK("ui::UIDialogManager::MainCamera", ui::UIDialogManager::MainCamera);
  // ---- the base screen: its chat ticker and the timed gift ----
  {
    auto& s = camp::CampServices::Get();
    SLOT("camp::CampServices", s, showLobbyChat);
    SLOT("camp::CampServices", s, checkPopGift);
  }
  // ---- fights on the map and castle repair: the title's heads, the alliance's castles ----
  SLOT("worldmap::SlgHudServices", worldmap::SlgHudServices::Get(), assignCombatHead);
  SLOT("worldmap::SlgHudServices", worldmap::SlgHudServices::Get(), cardFrame);
  {
    auto& s = clan::UnionServices::Get();
    // The order of the rows is not an order of calls. These names read like steps of one set-up,
    // but the list only records that each slot is filled; when and in what sequence they run is up
    // to the code that uses the set.
    SLOT("clan::UnionServices", s, initPartData);
    SLOT("clan::UnionServices", s, initCastleList);
    SLOT("clan::UnionServices", s, initDayBox);
    SLOT("clan::UnionServices", s, useUnion);
  }
  // ---- the friends screen: its server range text's template variables ----
  HOOK("social::FriendsDialog::setTextVars", social::FriendsDialog::setTextVars);
  // ---- battle passes and the season: the season framework's and the buildings' answers ----
  {
    auto& s = commerce::BattlePassServices::Get();
    SLOT("commerce::BattlePassServices", s, seasonBattlePassId);
    // contest::ChatList::seasonActivityId, near the end, is a static hook with the same last part.
    // The double colon before it there and the dot here tell the two rows apart even when the
    // class is left out of a search.
    SLOT("commerce::BattlePassServices", s, seasonActivityId);
    SLOT("commerce::BattlePassServices", s, showSeasonBattlePass);
    SLOT("commerce::BattlePassServices", s, buildingAllLevel);
    SLOT("commerce::BattlePassServices", s, activityRewardState);
    SLOT("commerce::BattlePassServices", s, activityMultiRewardState);
  }
  {
    auto& s = commerce::SeasonServices::Get();
    SLOT("commerce::SeasonServices", s, questList);
    SLOT("commerce::SeasonServices", s, loopInfo);
    SLOT("commerce::SeasonServices", s, startTime);
    SLOT("commerce::SeasonServices", s, isDuringActivity);
    SLOT("commerce::SeasonServices", s, parseSeasonId);
    SLOT("commerce::SeasonServices", s, previewReceivedDays);
    SLOT("commerce::SeasonServices", s, barNumRichText);
    SLOT("commerce::SeasonServices", s, claimGroupQuest);
    SLOT("commerce::SeasonServices", s, jumpTo);
    SLOT("commerce::SeasonServices", s, questListByType);
    SLOT("commerce::SeasonServices", s, questListByGroup);
    SLOT("commerce::SeasonServices", s, claimQuestList);
    // questsChanged is also a field of social::FriendInviteQuests, of camp::CampServices and of
    // the panels group in home::HomeServices. These are four separate fields, so code that wants
    // to cover all of them has to be connected to each.
    SLOT("commerce::SeasonServices", s, questsChanged);
  }
  // ---- the invite screen: the player's quests and the quest cell ----
  {
    auto& s = social::FriendInviteQuests::Get();
    SLOT("social::FriendInviteQuests", s, hadQuestType);
    SLOT("social::FriendInviteQuests", s, questsOfGroup);
    SLOT("social::FriendInviteQuests", s, questsOfType);
    SLOT("social::FriendInviteQuests", s, groupHasReward);
    SLOT("social::FriendInviteQuests", s, typeHasReward);
    SLOT("social::FriendInviteQuests", s, questsChanged);
    SLOT("social::FriendInviteQuests", s, assignQuestCell);
  }
  // ---- the rank and building screens: quests, temples, pets, flags and the research screen ----
  {
    auto& s = social::RankScreenServices::Get();
    SLOT("social::RankScreenServices", s, regionQuestInfo);
    SLOT("social::RankScreenServices", s, claimRegionQuest);
    SLOT("social::RankScreenServices", s, regionQuestsChanged);
    SLOT("social::RankScreenServices", s, todayTempleRank);
    SLOT("social::RankScreenServices", s, petShowModel);
    SLOT("social::RankScreenServices", s, showPetInCell);
    SLOT("social::RankScreenServices", s, assignFlagAttr);
  }
  {
    auto& s = home::BuffSelectServices::Get();
    SLOT("home::BuffSelectServices", s, openStudySuccess);
    SLOT("home::BuffSelectServices", s, openOneKeyStudy);
  }
  // ---- the grid room: the battle setting's view of the mode ----
  {
    auto& s = modes::ModeServices::Get();
    // The sixth and last modes::ModeServices block. trackEvilEvent, which is close to these by
    // name, is in the fifth, so these four rows are not the only ones with that word in the set.
    SLOT("modes::ModeServices", s, evilGameId);
    SLOT("modes::ModeServices", s, evilCurLevel);
    SLOT("modes::ModeServices", s, evilHeroInfos);
    SLOT("modes::ModeServices", s, openEvilMainDialog);
  }
  // ---- the camp screens: the queue purchase and the hospital's event-feed mark ----
  {
    auto& s = camp::CampServices::Get();
    // gear::ArtifactContractHelper::MakePay, listed above with a capital, is a static hook; this
    // makePay is a field of camp::CampServices. A search that minds letter case finds just one of
    // the two.
    SLOT("camp::CampServices", s, makePay);
    SLOT("camp::CampServices", s, viewHospitalFeed);
    SLOT("camp::CampServices", s, isFriend);
    SLOT("camp::CampServices", s, assignDecorationHead);
  }
  // ---- the chat lines: the home base's research help; the clan's red packet screen ----
  HOOK("social::ChatListHelper::canHelp", social::ChatListHelper::canHelp);
  // The help hooks of the chat list are set one at a time, so canHelp could be filled while
  // reqTalentHelp is still empty. Separate rows make such a gap visible, which one row for the
  // class would not.
  HOOK("social::ChatListHelper::talentName", social::ChatListHelper::talentName);
  HOOK("social::ChatListHelper::reqTalentHelp", social::ChatListHelper::reqTalentHelp);
  HOOK("social::ChatListHelper::researchChanged", social::ChatListHelper::researchChanged);
  HOOK("social::ChatListHelper::techHelpRaised", social::ChatListHelper::techHelpRaised);
  HOOK("clan::ClanHelper::openRedPacket", clan::ClanHelper::openRedPacket);
  // ---- the clan boss's fight details: the battle statistics screen ----
  HOOK("clan::ClanBossData::openBattleStat", clan::ClanBossData::openBattleStat);
  // ---- the grid room mode's opening (game 65) from the entrance and at login ----
  HOOK("minigame::MiniGameHelper::ModeOpenings", minigame::MiniGameHelper::ModeOpenings.contains(65));
  // ---- the world-map report screens ----
  HOOK("social::MailReportScreens::openOtherSoldierList", social::MailReportScreens::openOtherSoldierList);
  // ---- the companions: the travel board's activity season ----
  {
    auto& s = companion::CompanionServices::Get();
    SLOT("companion::CompanionServices", s, activitySeasonId);
    SLOT("companion::CompanionServices", s, seasonQuests);
  }
  // ---- the camp building HUDs: the flag slot screens and the war college's research result ----
  {
    auto& s = camp::CampServices::Get();
    SLOT("camp::CampServices", s, assignFlagSlot);
    SLOT("camp::CampServices", s, assignPartPanel);
    SLOT("camp::CampServices", s, assignGateFlags);
    SLOT("camp::CampServices", s, assignFlagOverview);
  }
  // ---- the world screen: the rankings and quest changes it reads ----
  {
    auto& s = mapscreens::WorldScreenServices::Get();
    SLOT("mapscreens::WorldScreenServices", s, requestRank);
    SLOT("mapscreens::WorldScreenServices", s, rankList);
    SLOT("mapscreens::WorldScreenServices", s, rankChanged);
    SLOT("mapscreens::WorldScreenServices", s, questChanged);
    SLOT("mapscreens::WorldScreenServices", s, assignHead);
    SLOT("mapscreens::WorldScreenServices", s, card2Icon);
    SLOT("mapscreens::WorldScreenServices", s, openPlayerInfo);
    SLOT("mapscreens::WorldScreenServices", s, headDefaultClick);
    SLOT("mapscreens::WorldScreenServices", s, headIconId);
    SLOT("mapscreens::WorldScreenServices", s, titleDescInfo);
    SLOT("mapscreens::WorldScreenServices", s, assignRankAward);
  }
  // ---- the world map's tool screens: the warnings' feed notices ----
  {
    auto& s = mapscreens::MapToolsServices::Get();
    SLOT("mapscreens::MapToolsServices", s, viewWarning);
  }
  // ---- the idle rewards: the quick claim's advert button ----
  {
    auto& s = home::TrainingQuickServices::Get();
    // A set with a single row here still gives its full name,
    // "home::TrainingQuickServices.assignAd". commerce::GachaServices.assignAd above is a separate
    // field, and filling it does not turn this row true.
    SLOT("home::TrainingQuickServices", s, assignAd);
  }
  // ---- the halidom engraving screen: the camp's total score ----
  {
    auto& s = gear::HalidomScreenServices::Get();
    SLOT("gear::HalidomScreenServices", s, campTotalScore);
  }
  // ---- the team adventure: its phase and entry dot, read by the adventure entry handlers ----
  {
    auto& s = activity::ActivityServices::Get();
    SLOT("activity::ActivityServices", s, teamAdventure.getState);
    SLOT("activity::ActivityServices", s, teamAdventure.checkBambooSwordRedNum);
  }
  // ---- the war college's home mode: the home research rules and cell ----
  {
    auto& s = camp::WarCollegeServices::Get();
    SLOT("camp::WarCollegeServices", s, assignHomeResearchCell);
    SLOT("camp::WarCollegeServices", s, homeFrontSkillConditions);
    SLOT("camp::WarCollegeServices", s, homeFrontSkillCosts);
    SLOT("camp::WarCollegeServices", s, homeOneClickSeconds);
    SLOT("camp::WarCollegeServices", s, homeBuildingName);
    SLOT("camp::WarCollegeServices", s, reqHomeQuickLearn);
  }
  // ---- the visits to other players' bases: the season medal ----
  {
    auto& s = camp::CampVisitServices::Get();
    SLOT("camp::CampVisitServices", s, seasonLivenessIcon);
  }
  // ---- the season card: the month cards and the season's sale ----
  {
    auto& s = camp::SeasonCardServices::Get();
    SLOT("camp::SeasonCardServices", s, active);
    SLOT("camp::SeasonCardServices", s, drawn);
    SLOT("camp::SeasonCardServices", s, rewardEnded);
    SLOT("camp::SeasonCardServices", s, cardsChanged);
    SLOT("camp::SeasonCardServices", s, buyEndTime);
    SLOT("camp::SeasonCardServices", s, claim);
  }
  // ---- the season entry variants: the farm, collection, gift chain and season preview ----
  {
    auto& s = activity::ActivityServices::Get();
    SLOT("activity::ActivityServices", s, variants.chickenChecked);
    SLOT("activity::ActivityServices", s, variants.collectionRewardsRedDot);
    SLOT("activity::ActivityServices", s, variants.collectionChanged);
    SLOT("activity::ActivityServices", s, variants.giftChainAllRewardGot);
    SLOT("activity::ActivityServices", s, variants.giftChainHadFreeItem);
    SLOT("activity::ActivityServices", s, variants.giftChainChanged);
    SLOT("activity::ActivityServices", s, variants.seasonPreviewRedDot);
    SLOT("activity::ActivityServices", s, variants.seasonPreviewChanged);
  }
  // ---- the combined season entries: pawn shop, board game, rescue and card flip ----
  {
    auto& s = activity::ActivityServices::Get();
    SLOT("activity::ActivityServices", s, combined.pawnShopStaminaFull);
    SLOT("activity::ActivityServices", s, combined.boardHasNewGame);
    SLOT("activity::ActivityServices", s, combined.rescueBoxRedDot);
    SLOT("activity::ActivityServices", s, combined.rescueMonsterAwardRedDot);
    SLOT("activity::ActivityServices", s, combined.flipCardRedDot);
  }
  // ---- the rescue entry: report, play window, node change and hero selection ----
  {
    auto& s = activity::ActivityServices::Get();
    SLOT("activity::ActivityServices", s, rescue.isReport);
    SLOT("activity::ActivityServices", s, rescue.inPlayTime);
    SLOT("activity::ActivityServices", s, rescue.changed);
    SLOT("activity::ActivityServices", s, rescue.openHeroSelect);
  }
  // ---- the world tab's contest facts: arena, glacier expedition, mining contest ----
  {
    auto& s = home::WorldTabServices::Get();
    SLOT("home::WorldTabServices", s, arenaTimes);
    SLOT("home::WorldTabServices", s, glacierSeason);
    SLOT("home::WorldTabServices", s, glacierEndTime);
    SLOT("home::WorldTabServices", s, glacierHasMopUpNum);
    SLOT("home::WorldTabServices", s, requestGlacierData);
    SLOT("home::WorldTabServices", s, lodeShowEndTime);
    SLOT("home::WorldTabServices", s, callMiningInfo);
  }
  // ---- the new-year monster page's season facts ----
  {
    auto& s = quest::NianShouServices::Get();
    SLOT("quest::NianShouServices", s, parseArgs);
    SLOT("quest::NianShouServices", s, isInSlgState);
    SLOT("quest::NianShouServices", s, springMonsterChanged);
    SLOT("quest::NianShouServices", s, dropsChanged);
    SLOT("quest::NianShouServices", s, dropsReq);
    SLOT("quest::NianShouServices", s, dropsNum);
    SLOT("quest::NianShouServices", s, endTime);
  }
  // ---- the play activity entries: draw wheel, digit-flip lottery, card flip, wealth-god board, cooking, monster hunt ----
  {
    auto& s = activity::ActivityServices::Get();
    // The play group puts several activities side by side, so its members carry the activity in
    // their own name: drawWheelChanged, flipDigitChanged, flipCardChanged. A bare `changed`, as
    // the rescue group has, would not tell which activity it belongs to.
    SLOT("activity::ActivityServices", s, play.drawWheelChanged);
    SLOT("activity::ActivityServices", s, play.drawWheelRedDot);
    SLOT("activity::ActivityServices", s, play.flipDigitChanged);
    SLOT("activity::ActivityServices", s, play.flipDigitCanDraw);
    SLOT("activity::ActivityServices", s, play.flipDigitRemainAdCount);
    SLOT("activity::ActivityServices", s, play.flipDigitCheckedAd);
    SLOT("activity::ActivityServices", s, play.flipCardChanged);
    SLOT("activity::ActivityServices", s, play.wealthBoardWindow);
    SLOT("activity::ActivityServices", s, play.wealthBoardRedDot);
    SLOT("activity::ActivityServices", s, play.wealthBoardChanged);
    SLOT("activity::ActivityServices", s, play.cookingWindow);
    SLOT("activity::ActivityServices", s, play.cookingRedDot);
    SLOT("activity::ActivityServices", s, play.cookingMatchRedDot);
    SLOT("activity::ActivityServices", s, play.cookingChanged);
    SLOT("activity::ActivityServices", s, play.monsterChallengesLeft);
    SLOT("activity::ActivityServices", s, treasureBowl.baseChanged);
  }
  // ---- the seven-day rank events' end times ----
  {
    auto& ends = widget::ActivityEndTimes::Get();
    SLOT("widget::ActivityEndTimes", ends, recordEnd);
  }
  // ---- the arena screens' ranking cells and ranking rewards ----
  {
    auto& s = contest::ArenaServices::Get();
    SLOT("contest::ArenaServices", s, assignRankItem);
    SLOT("contest::ArenaServices", s, rankItemHadRank);
    SLOT("contest::ArenaServices", s, openRankRewardList);
  }
  // ---- the chat's opener of the championship bet-amount dialog ----
  HOOK("social::ChatViewHelper::guessDialog", social::ChatViewHelper::guessDialog);
  // ---- the championship chat panel's season for the liveness medals ----
  HOOK("contest::ChatList::seasonActivityId", contest::ChatList::seasonActivityId);
  // ---- the new-hero diary's trial line-up ----
  {
    auto& s = activity::ActivityServices::Get();
    SLOT("activity::ActivityServices", s, newHero.openHeroTestGroup);
  }
  // No row is skipped on the way here: none of them stands under a condition, so two calls give
  // the same names in the same order and differ at most in the flags. That makes two lists
  // comparable row by row, for instance one taken before a start-up and one after it.
  return out;
}

#undef SLOT
#undef HOOK

}  // namespace game
