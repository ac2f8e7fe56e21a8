// What the battle screens ask of features built later (the month-card offer,
// the advert service, the pop-up gifts, the tutorial's skip-advert choice,
// the result screens of the clan boss and of the damage variant, the report
// and line-up bonus dialogs). Each slot is filled at start-up by its owner; an
// empty slot gives the neutral answer beside it.
//
//   battle::BattleScreenServices::Get().openMonthCard = [] { commerce::OpenMonthCardComponent(); };
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace battle {

class BattleWorld;

struct BattleScreenServices {
  // TimeGiftHelper.TriggerPop(PopGiftHeroLevel) after a lost battle. Empty: nothing.
  std::function<void()> triggerHeroLevelGift;
  // GuideUIHelper.SkipBattleAd: the player ticked "don't remind me". Empty: the screens' own flag.
  std::function<bool()> skipBattleAd;
  // Asks a card holder whether to leave without the advert reward; `onOk` leaves. Empty: the
  // notice box with the texts "CommonTip" and "GameOverAdTip".
  std::function<void(std::function<void()> onOk)> askAdReminder;
  // Opens the month-card offer (MonthCardComponent). Empty: nothing.
  std::function<void()> openMonthCard;
  // Shows a rewarded advert; `onAward` runs when it was watched. Empty: no advert.
  std::function<void(std::function<void()> onAward)> showAdvert;
  // The month-card node changed this frame. Empty: false.
  std::function<bool()> monthCardChanged;
  // Opens another result screen ("GameOverTribeDialog", "GameOverDamageDialog") and assigns it
  // the battle. False when there is none. Empty: false.
  std::function<bool(const std::string& name, BattleWorld& world, bool isWin, std::function<void(bool)> onExit)>
      openResultByName;
  // WallHelper.GetWallIdBySkill: the wall skin that carries a wall skill. Empty: 0 (none).
  std::function<std::int32_t(std::int32_t skillId)> wallIdBySkill;

  static BattleScreenServices& Get();
  static void Reset() { Get() = BattleScreenServices{}; }
};

}  // namespace battle
