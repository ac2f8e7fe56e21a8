// What the battle screens ask of features built later (the month-card offer,
// the advert widget, the pop-up gifts, the tutorial's skip-advert choice,
// the result screens of the clan boss and of the damage variant, the report
// and line-up bonus dialogs, the chat entry and the region red packets). Each
// slot is filled at start-up by its owner; an empty slot gives the neutral
// answer beside it.
//
//   battle::BattleScreenServices::Get().openMonthCard = [] { commerce::OpenMonthCardComponent(); };
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class GComponent;
class GObject;
}  // namespace platform

namespace battle {

class BattleWorld;

struct BattleScreenServices {
  // TimeGiftHelper.TriggerPop(PopGiftHeroLevel) after a lost battle. Empty: nothing.
  std::function<void()> triggerHeroLevelGift;
  // GuideUIHelper.SkipBattleAd: the player ticked "don't remind me". Empty: the screens' own flag.
  std::function<bool()> skipBattleAd;
  // GuideUIHelper.SetSelect: stores that tick for the rest of the run. Empty: the screens' own flag.
  std::function<void(bool ticked)> setSkipBattleAd;
  // Asks a card holder whether to leave without the advert reward; `onOk` leaves. Empty: the
  // notice box with the texts "CommonTip" and "GameOverAdTip".
  std::function<void(std::function<void()> onOk)> askAdReminder;
  // Opens the month-card offer (MonthCardComponent). Empty: nothing.
  std::function<void()> openMonthCard;
  // The result screens' advert widget (the season library's AdComponent on the component
  // `adComp`). Empty: the widget shows and does nothing.
  struct AdWidget {
    // AdComponent.Assign(adCount, totalCount, adUnitId, award): its page from the count against
    // the allowance and the cards; `award` runs once per assigned count when a video was watched
    // or a month-card holder tapped.
    std::function<void(platform::GComponent& adComp, std::int32_t adCount, std::int32_t totalCount, const std::string& adUnitId,
                       std::function<void()> award)>
        assign;
    // AdComponent.WatchAd(): the watch without a tap (a card holder gets the reward at once).
    std::function<void(platform::GComponent& adComp)> watch;
    // AdComponent.SetMarkBreakAutoCallBack: runs when the player presses the advert or its
    // month-card link.
    std::function<void(platform::GComponent& adComp, std::function<void()> onBreak)> setBreakAction;
  } adWidget;
  // The month-card node changed this frame. Empty: false.
  std::function<bool()> monthCardChanged;
  // Opens another result screen ("GameOverTribeDialog", "GameOverDamageDialog") and assigns it
  // the battle. False when there is none. Empty: false.
  std::function<bool(const std::string& name, BattleWorld& world, bool isWin, std::function<void(bool)> onExit)> openResultByName;
  // WallHelper.GetWallIdBySkill: the wall skin that carries a wall skill. Empty: 0 (none).
  std::function<std::int32_t(std::int32_t skillId)> wallIdBySkill;

  // The battle screen's chat entry. The player's choice of a chat button over the ticker
  // (ChatSettingDialog.ChatBtnType is Show); empty: the ticker.
  std::function<bool()> chatButtonChosen;
  // ChatShowWarp.Show(ChatChannelLobby) of the ticker. Empty: the ticker stays as it is.
  std::function<void(platform::GObject& ticker)> showLobbyChat;
  // ChatViewHelper.OpenChatDialog(ChatChannelLobby). Empty: nothing opens.
  std::function<void()> openLobbyChat;
  // ChatHelper.HadAllNewMessage, the chat button's red dot. Empty: false.
  std::function<bool()> hadAllNewMessage;
  // The chat node changed this frame; and changed with its Btn flag (the button choice). Empty: false.
  std::function<bool()> chatChanged;
  std::function<bool()> chatBtnChanged;
  // The region red packets the player can still draw; the cell shows the first and the count.
  // Empty: none.
  std::function<int()> drawableRedPackets;
  std::function<void(platform::GObject& cell, int count)> showRedPacket;
  // The region red packet node changed this frame. Empty: false.
  std::function<bool()> redPacketsChanged;
  // RegionRedPacketHelper.CheckOpenRegionRedPacketDialog. Empty: nothing.
  std::function<void()> checkOpenRegionRedPacketDialog;

  static BattleScreenServices& Get();
  static void Reset() { Get() = BattleScreenServices{}; }
};

}  // namespace battle
