// What the line-ups, battle start and end and the PvE modes ask of features
// built after them or not built yet (the wall's skills and skin, relics, the
// strategy layer's coaches, month cards, heart purchases, analytics, the skip
// and next-chapter dialogs, the idle battle behind the home screen). Each slot
// is filled at start-up by the part that owns the answer; an empty slot gives
// the neutral answer written beside it.
//
//   modes::ModeServices::Get().monthCardActive = [] { return commerce::MonthCardHelper::InActiveBuyMonthCard(); };
//   bool busy = modes::ModeServices::Get().IsCoachBusy(10801);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace config {
class ActivityHero;
}
namespace platform {
class GComponent;
}
namespace pbproto {
class GlacierCellInfo;
class HeroInfo;
}  // namespace pbproto
namespace battle {
struct BattleInitData;
struct GlacierBattleInfo;
}  // namespace battle

namespace modes {

class IGroupOperateData;

struct ModeServices {
  // WallHelper.GetEquippedSkill: the wall's three equipped skill slots. Empty: none.
  std::function<std::vector<std::int32_t>()> wallEquippedSkills;
  // RelicHelper.GetSuitSkill. Empty: none.
  std::function<std::vector<std::int32_t>()> relicSuitSkills;
  // SlgBuildingHelper.IsCoachBusy(campID). Empty: not busy.
  std::function<bool(std::int32_t campId)> coachBusy;
  // MonthCardHelper.InActiveBuyMonthCard / InActiveBuyForeverCard. Empty: not active.
  std::function<bool()> monthCardActive;
  std::function<bool()> foreverCardActive;
  // Opens BattleSkipDialog for (mapId, type) with its two actions; not awaited. Empty: the skip
  // offer is not shown and the battle starts as the enter action does.
  std::function<void(std::int32_t mapId, std::int32_t battleType, std::function<void()> onSkip, std::function<void()> onEnter)>
      openSkipDialog;
  // Closes every popup before the skip offer (UIHelper.CloseAllPopup). Empty: nothing.
  std::function<void()> closeAllPopups;
  // TrainingUpHelper: the section just skipped, for the idle-reward increase. Empty: nothing.
  std::function<void(std::int32_t sectionId)> rememberSkippedSection;
  // IdleHelper.Refresh(battleType, 0, 0) of the idle battle behind the home screen. Empty: nothing.
  std::function<void(std::int32_t battleType)> refreshIdle;
  // Opens NextChapterDialog; `onClose` runs when it closes. False when it cannot open. Empty: false.
  std::function<bool(std::function<void()> onClose)> openNextChapter;
  // Opens the game-over dialog of a skipped battle as a win; `onExit` is its exit callback.
  // Empty: nothing opens (the callback is not called).
  std::function<void(std::int32_t battleType, std::function<void(bool)> onExit)> openSkipResult;
  // Switches to the battle scene once a battle's start data is ready. Empty: SceneHelper's
  // switch to the Battle scene, not awaited.
  std::function<void()> enterBattleScene;
  // Returns to the home scene after a battle. Empty: SceneHelper's home scene, not awaited.
  std::function<void()> enterHomeScene;
  // The state of a quest (QuestStateType: 3 complete, 4 awarded). Empty: 0.
  std::function<std::int32_t(std::int32_t questId)> questState;
  // The home screen's chapter type: 7 shows the hard track. `force` reads it again from the
  // device's per-player storage; otherwise the cached value. Empty: 1.
  std::function<std::int32_t(bool force)> homeChapterType;
  // Shows the SystemTip text of a key (the key itself without a row) with its arguments.
  // Empty: the short-tip dialog with that text.
  std::function<void(const std::string& key, const std::vector<std::string>& args)> showTip;
  // The second analytics service's level report of a finished chapter. Empty: nothing.
  std::function<void(std::int32_t chapterId)> reportChapterLevel;

  // ---- The mode screens ----
  // The month-card node (MonthCardData) changed in this frame. Empty: false.
  std::function<bool()> monthCardChanged;
  // ArtifactContractHelper.GetTeammateUid: the contract teammate of a hero. Empty: none ("").
  std::function<std::string(const std::string& heroUid)> contractTeammate;
  // The artifact contract node (ArtifactContractData) changed in this frame. Empty: false.
  std::function<bool()> contractChanged;
  // Opens RecommendDialog, not awaited. Empty: nothing opens.
  std::function<void()> openRecommend;
  // The ranking service (RankHelper, RankData): the rows of a ranking's last push in order
  // (player name, ranking value). Empty: none arrived.
  std::function<std::vector<std::pair<std::string, std::int64_t>>(std::int32_t rankType)> rankList;
  // RankHelper.GetContentByType: a ranking value as its ranking shows it. Empty: the decimal number.
  std::function<std::string(std::int32_t rankType, std::int64_t value)> rankContent;
  // The rank node changed in this frame. Empty: false.
  std::function<bool()> rankChanged;
  // Opens RankListDialog on a ranking, not awaited. Empty: nothing opens.
  std::function<void(std::int32_t rankType)> openRankList;
  // MonthCardItem.Assign(cardId, goodsId) of the tower card offer's widget. Empty: nothing drawn.
  std::function<void(platform::GComponent& widget, std::int32_t cardId, const std::string& goodsId)> assignMonthCard;
  // The pay-info or month-card node changed in this frame. Empty: false.
  std::function<bool()> payInfoChanged;
  // The season's hero test (ActivityTemplateHelper): the highest stage recorded (0 without one),
  // the ActivityID of the current season's ActivitySeason row (none without a row), the MapID of
  // its ActivityHeroMap row of a level (0 without a row), the closing time of its activity loop
  // (Unix seconds, 0 without one), and the line-up of the next hero-test battle.
  std::function<std::int32_t()> heroTestLevel;
  std::function<std::optional<std::int32_t>()> heroTestActivityId;
  std::function<std::int32_t(std::int32_t level)> heroTestMapId;
  std::function<std::int64_t()> heroTestOverTime;
  std::function<void(const std::vector<pbproto::HeroInfo>& heroes)> setHeroTestHeroes;
  // What the hero-test battle reads of the season (ActivityTemplateHelper): the line-up held for
  // the battle (heroInfos; none when absent), the season's test-hero rows of the next stage
  // (GetHeroGroup; none without the season or its map row) and the system jump after the battle
  // (HeroTestJump of the season's ActivityParameterTable; none without a season or table).
  // Empty: no line-up, no rows, no jump.
  std::function<const std::vector<pbproto::HeroInfo>*()> heroTestHeroes;
  std::function<std::vector<const config::ActivityHero*>()> heroTestGroup;
  std::function<std::optional<std::int32_t>()> heroTestJump;
  // ArtifactHelper.GetArtifactSkill(agent, heroUid): the artifact skills a hero's line-up seat
  // carries into battle. Empty: none.
  std::function<std::vector<std::int32_t>(const std::string& heroUid)> artifactSkills;
  // HeroTestBattle.ToBattleInitData: the start data the battle reads of a locally built test
  // battle. Empty: none (the battle cannot start).
  std::function<std::shared_ptr<const battle::BattleInitData>(const battle::BattleInitData& data)> testBattleInitData;
  // MiniGameHelper.TrackMiniGameEvent(event, gameId, level). Empty: nothing.
  std::function<void(const std::string& event, std::int32_t gameId, std::int32_t level)> trackMiniGameEvent;
  // Leaves a mini-game's line-up for its level choice (GotoGame: MiniGameChooseTemplateDialog with
  // the game row and the level dialog of the game's UIName); mixedGameId 0 unless a mixed game.
  // Empty: nothing opens.
  std::function<void(std::int32_t miniGameId, std::int32_t mixedGameId)> gotoMiniGame;
  // MiniGameHelper.GetInt(reqType, id) (the stored mini-game progress), CallSer(reqType, id, level)
  // (sent only above it) and TrackEvilEvent(level, state, wave). Empty: 0, nothing sent or tracked.
  std::function<std::int32_t(std::int32_t reqType, std::int32_t id)> miniGameInt;
  std::function<void(std::int32_t reqType, std::int32_t id, std::int32_t level)> miniGameCallSer;
  std::function<void(std::int32_t level, std::int32_t state, std::int32_t wave)> trackEvilEvent;
  // The tower screen's neighbours: TimeGiftHelper.CheckPopGift (may open the pop-up gift) and
  // GetGiftMinTime (earliest end of a running gift offer, Unix seconds, 0 when none); PopGiftDialog;
  // BattlePassHelper.HadFreeItem and BattlePassComponent of a pass; DrawCardHelper.OpenBuyDialog
  // of a Consume row. Empty: nothing happens, no offer, no free item.
  std::function<void()> checkPopGift;
  std::function<std::int64_t()> giftMinTime;
  std::function<void()> openPopGift;
  std::function<bool(std::int32_t passType)> passHadFreeItem;
  // The battle-pass node (BattlePassData) changed in this frame. Empty: false.
  std::function<bool()> passChanged;
  std::function<void(std::int32_t passType)> openBattlePass;
  std::function<void(std::int32_t consumeId, std::int32_t count, std::int32_t made, std::int32_t allowed)> openBuyDialog;
  // The wall's skills for the team screens (WallHelper, WallData, WallSkillSelectDialog): whether
  // any wall skill is active, the skill id of a wall (0 for none), and the choice dialog for slot
  // `slot` (1 to 3) given the skills the mode's other teams use, with its unload and equip actions;
  // the dialog's slot buttons show the wall skills of `lineUp`. Empty: no active skill, skill 0,
  // nothing opens.
  std::function<bool()> hasActiveWallSkill;
  std::function<std::int32_t(std::int32_t wallId)> wallSkillOf;
  std::function<void(std::int32_t slot, const std::map<std::int32_t, std::int32_t>& otherSkills, bool isPvp,
                     std::function<void(std::int32_t slot)> unload,
                     std::function<void(std::int32_t wallId, std::int32_t slot)> equip,
                     std::shared_ptr<IGroupOperateData> lineUp)>
      openWallSkillSelect;
  // GlacierHelper.RequestSelectCell(index) and RequestStartBattle(cell). Empty: nothing is sent.
  std::function<void(std::int32_t cellIndex)> glacierSelectCell;
  std::function<void(const pbproto::GlacierCellInfo& cell)> glacierStartBattle;
  // What the glacier battle setting carries over from GlacierData.BattleInfo (Health,
  // PlayerLevel, PlayerExp, SkillBuildCount) and the season number (SeasonInfo.Season).
  // Empty: the neutral answers of battle::BattleSettingServices (full health, season 0).
  std::function<battle::GlacierBattleInfo()> glacierBattleInfo;
  std::function<std::int32_t()> glacierSeason;

  // ---- Temples ----
  // The temple privilege card's daily reward waits to be claimed (MonthCardHelper, by the goods
  // MonthTempleCardGoodId). Empty: false.
  std::function<bool()> templeCardRewardWaiting;
  // A temple achievement quest (QuestTempleAchievement, 108) is complete (QuestHelper). Empty: false.
  std::function<bool()> templeAchievementComplete;
  // MonthCardHelper.InActiveTemplePrivilegeCard: the card TemplePrivilegeCardId is active. Empty: false.
  std::function<bool()> templePrivilegeActive;
  // The player is still in the first-battle tutorial (GuideHelper.InGuideGameMode): the battle
  // settings' InGuideGameMode. Empty: false.
  std::function<bool()> inGuideGameMode;

  // ---- The grid room ----
  // EvilMainHelper's GameId, CurLevel and heroInfos (the final battle's heroes; none when absent),
  // and the opening of EvilMainDialog. Empty: 0, 0, none, nothing opens.
  std::function<std::int32_t()> evilGameId;
  std::function<std::int32_t()> evilCurLevel;
  std::function<const std::vector<pbproto::HeroInfo>*()> evilHeroInfos;
  std::function<void()> openEvilMainDialog;

  static ModeServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = ModeServices{}; }

  bool IsCoachBusy(std::int32_t campId) const { return coachBusy && coachBusy(campId); }
  bool MonthCardActive() const { return monthCardActive && monthCardActive(); }
  bool ForeverCardActive() const { return foreverCardActive && foreverCardActive(); }
  static void ShowTip(const std::string& key, const std::vector<std::string>& args = {});
};

}  // namespace modes
