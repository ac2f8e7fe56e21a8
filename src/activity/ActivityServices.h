// What the season rules need of features built after them or not yet landed, one group per
// feature, filled at start-up by those that own it. An empty slot gives the neutral answer
// written beside it: no pass record, no draw made, no card, nothing requested, no red dot.
//
//   activity::ActivityServices::Get().pass.getInfo = [](std::int32_t id) { return BattlePassData::GetInfo(id); };
//   activity::ActivityServices::Get().card.foreverCardActive = [] { return MonthCardHelper::InActiveBuyForeverCard(); };
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "net/messages/battlepass.pb.h"
#include "net/messages/draw.pb.h"
#include "net/messages/enums.pb.h"

namespace config {
class ActivitySeason;
}  // namespace config

namespace activity {

// The start and end (unsigned seconds) of an activity's own push; an absent bound reads 0.
struct PushWindow {
  PushWindow(std::uint32_t start, std::uint32_t end) : startTime(start), endTime(end) {}
  std::uint32_t startTime = 0;
  std::uint32_t endTime = 0;
};

struct ActivityServices {
  // The pass model (BattlePassData, BattlePassComponent).
  struct Pass {
    // BattlePassData.GetInfo: the player's record of a pass id. Empty: null (no record).
    std::function<const pbproto::BattlePassInfo*(std::int32_t id)> getInfo;
    // The pass screen BattlePassComponent is shown. Empty: false.
    std::function<bool()> componentVisible;
    // Opens BattlePassComponent on the season pass (AssignSeasonBP(BattlePassSeason)). Empty: nothing opens.
    std::function<void()> openSeasonPass;
  } pass;
  // The summoning model (DrawCardData, DrawCardHelper).
  struct Draw {
    // The draw record of a pool (DrawCardData.DrawInfos by drawId). Empty: null (no record).
    std::function<const pbproto::DrawInfo*(std::int32_t poolId)> getInfo;
    // DrawCardHelper.GetHadDrawNum: the draws made on a pool. Empty: 0.
    std::function<std::int32_t(std::int32_t poolId)> hadDrawNum;
    // DrawCardHelper.IsEnoughConsume(itemId, 1, 1): the Consume row (1 or more) that sells the
    // item. Empty: 0 (none sells it).
    std::function<std::int32_t(std::int32_t itemId)> consumeRowOf;
    // DrawCardHelper.OpenBuyDialog(1, drawCount, none, 0, 0): the draw-ticket purchase. Empty: nothing.
    std::function<void(std::int32_t drawCount)> openBuyDialog;
  } draw;
  // The month cards (MonthCardHelper).
  struct Card {
    // InActiveBuyForeverCard: the permanent card is active. Empty: false.
    std::function<bool()> foreverCardActive;
  } card;
  // The rankings (RankHelper).
  struct Rank {
    // RankHelper.ReqList(rankType, activityId, turn): sends RankActivityRequest. Empty: nothing sent.
    std::function<void(pbproto::RankType rankType, std::int32_t activityId, std::int32_t turn)> reqList;
  } rank;
  // The red dots and counters of single activities (board, farm, treasure dig, totems).
  struct Dots {
    // MillionaireHelper.CheckRedPoint(seasonId). Empty: false.
    std::function<bool(std::int32_t seasonId)> millionaireRedPoint;
    // ChickenPlayHelper.HadRedPoint(seasonId). Empty: false.
    std::function<bool(std::int32_t seasonId)> chickenRedPoint;
    // DigTreasureData.TreasureFloor. Empty: 0.
    std::function<std::int32_t()> treasureFloor;
    // CollectionData.DrawData[totemId].totalNum. Empty: 0.
    std::function<std::int32_t(std::int32_t totemId)> totemDrawNum;
  } dots;
  // What the season entry of the main screen reads of activities built later.
  struct Entry {
    // The pass, treasure-dig or paradise nodes changed this frame (BattlePassData,
    // DigTreasureData, ParadiseData). Empty: false.
    std::function<bool()> othersChanged;
    // ParadiseHelper.GetCollRedPointState(seasonId): the collection dot of a season. Empty: false.
    std::function<bool(std::int32_t seasonId)> collRedPoint;
  } entry;
  // What the activity tab bar reads of the treasure dig.
  struct Tab {
    // DigTreasureData.DigTreasureOnAutoDig: the dig runs on auto (the bar is covered). Empty: false.
    std::function<bool()> digOnAutoDig;
  } tab;
  // What the season hub tells the flip-card game.
  struct Hub {
    // Marks FlipCardData changed when the hub's deadline countdown runs out. Empty: nothing.
    std::function<void()> deadlinePassed;
  } hub;
  // The quest model's share report.
  struct Quest {
    // QuestHelper.SendQuestRequestShare: the share report after its delay. Empty: nothing sent.
    std::function<void()> sendShareReport;
  } quest;
  // The team adventure (BambooSwordHelper), read by the adventure entry handlers and its rank pages.
  struct TeamAdventure {
    // BambooSwordHelper.GetState(seasonId): the phase (None 0, Team 1, Explore 2, Show 3, End 4).
    // Empty: 0.
    std::function<std::int32_t(std::int32_t seasonId)> getState;
    // BambooSwordHelper.CheckBambooSwordRedNum(seasonId): the entry's red dot. Empty: false.
    std::function<bool(std::int32_t seasonId)> checkBambooSwordRedNum;
  } teamAdventure;
  // What the season entry variants read of the farm, collection, gift chain and season preview.
  struct Variants {
    // ChickenPlayHelper.IsCheck = true: the farm's dot stops counting free places. Empty: nothing.
    std::function<void()> chickenChecked;
    // CollectionHelper.GetRewardsRedDot(season row). Empty: false.
    std::function<bool(const config::ActivitySeason& season)> collectionRewardsRedDot;
    // CollectionData changed this frame. Empty: false.
    std::function<bool()> collectionChanged;
    // GiftChainHelper.AllRewardGot(seasonId): every reward of the chain taken. Empty: false.
    std::function<bool(std::int32_t seasonId)> giftChainAllRewardGot;
    // GiftChainHelper.HadFreeItem(seasonId). Empty: false.
    std::function<bool(std::int32_t seasonId)> giftChainHadFreeItem;
    // GiftChainData changed this frame. Empty: false.
    std::function<bool()> giftChainChanged;
    // SeasonHelper.GetSeasonPreviewDailyAwardRedDot(seasonId). Empty: false.
    std::function<bool(std::int32_t seasonId)> seasonPreviewRedDot;
    // SeasonPreviewData changed this frame. Empty: false.
    std::function<bool()> seasonPreviewChanged;
  } variants;
  // What the combined season entries read of their linked activities (pawn shop, board game,
  // rescue, card flip).
  struct Combined {
    // PawnShopData.Stamina >= PawnShopHelper.StaminaMax(seasonId). Empty: false.
    std::function<bool(std::int32_t seasonId)> pawnShopStaminaFull;
    // Carrot2048Data.HaveNewGame(): a new board game waits. Empty: false.
    std::function<bool()> boardHasNewGame;
    // SaveAQiuHelper.CheckBoxRedDot(seasonId). Empty: false.
    std::function<bool(std::int32_t seasonId)> rescueBoxRedDot;
    // SaveAQiuHelper.CheckMonsterAwardRedDot(). Empty: false.
    std::function<bool()> rescueMonsterAwardRedDot;
    // FlipCardHelper.IsRedDot(seasonId). Empty: false.
    std::function<bool(std::int32_t seasonId)> flipCardRedDot;
  } combined;
  // What the rescue entry reads of the node-path rescue (SaveAQiuData, SaveAQiuHelper).
  struct Rescue {
    // The last rescue notify held has IsReport set. Empty: false.
    std::function<bool()> isReport;
    // SaveAQiuHelper.inPlayTime(): now inside the daily play window. Empty: false.
    std::function<bool()> inPlayTime;
    // SaveAQiuData changed this frame. Empty: false.
    std::function<bool()> changed;
    // Opens SaveAQiuHeroSelectDialog with the page argument (season, sub id, extra id), not
    // awaited. Empty: nothing opens.
    std::function<void(std::int32_t seasonId, std::int32_t subId, std::int32_t extraId)> openHeroSelect;
  } rescue;

  // What the play entries read of the draw wheel, digit-flip lottery, card flip, wealth-god
  // board, cooking game and New Year monster hunt.
  struct Play {
    // DrawWheelData changed this frame. Empty: false.
    std::function<bool()> drawWheelChanged;
    // DrawWheelActivityWrap of the season: its pay task in state 1, or CanDraw. Empty: false.
    std::function<bool(std::int32_t seasonId)> drawWheelRedDot;
    // FlipDigitLotteryData changed this frame. Empty: false.
    std::function<bool()> flipDigitChanged;
    // FlipDigitLotteryActivityWrap of the season: CanDraw. Empty: false.
    std::function<bool(std::int32_t seasonId)> flipDigitCanDraw;
    // FlipDigitLotteryActivityWrap of the season: GetRemainAdCount. Empty: 0.
    std::function<std::int32_t(std::int32_t seasonId)> flipDigitRemainAdCount;
    // FlipDigitLotteryData.CheckedAd. Empty: false.
    std::function<bool()> flipDigitCheckedAd;
    // FlipCardData changed this frame. Empty: false.
    std::function<bool()> flipCardChanged;
    // The (StartTime, EndTime) of ChoiSanDauData.Info, the wealth-god board. Empty or no push: none.
    std::function<std::optional<PushWindow>()> wealthBoardWindow;
    // ChoiSanDauHelper.ShowRed(seasonId). Empty: false.
    std::function<bool(std::int32_t seasonId)> wealthBoardRedDot;
    // ChoiSanDauData changed this frame. Empty: false.
    std::function<bool()> wealthBoardChanged;
    // The (StartTime, EndTime) of CuisineData.cookingInfo. Empty or no push: none.
    std::function<std::optional<PushWindow>()> cookingWindow;
    // CuisineHelper.GetRedDot(). Empty: false.
    std::function<bool()> cookingRedDot;
    // CuisineMatchHelper.ShowRed() or ShowRecordRed(seasonId). Empty: false.
    std::function<bool(std::int32_t seasonId)> cookingMatchRedDot;
    // CuisineData or CuisineMatchData changed this frame. Empty: false.
    std::function<bool()> cookingChanged;
    // SlgData.GetSelfTeamDailyChallengeRemindTimesByTag(tag); -1: no daily limit. Empty: 0.
    std::function<std::int32_t(std::int32_t tag)> monsterChallengesLeft;
  } play;
  // What the treasure bowl's entry reads of its node.
  struct TreasureBowl {
    // TreasureBowlData changed this frame with the flag Base. Empty: false.
    std::function<bool()> baseChanged;
  } treasureBowl;
  // What the new-hero diary opens outside the activity library.
  struct NewHero {
    // Opens HeroTestGroupDialog assigned the hero-trial battle (type 5), not awaited. Empty:
    // nothing opens.
    std::function<void()> openHeroTestGroup;
  } newHero;

  static ActivityServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = ActivityServices{}; }
};

}  // namespace activity
