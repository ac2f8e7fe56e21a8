// What the camp rules need of the subsystems built after them, filled at start-up by
// those that own it: the camp screen's focus on a building (SLBDialog.PointToID) and
// the one-shot effects of the base scene (ModelHelper.PlayOneShot) and the help
// counts and changes (HelpHelper, HelpData). An empty slot gives the neutral answer:
// no camp screen, no effect, no help left.
//
//   camp::CampServices::Get().pointToBuilding = [](std::int32_t id) { return slb && slb->PointToID(id); };
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pbproto {
class AccelerateItem;
class CampFlagSlotInfo;
enum class HelpType : std::int32_t;
}  // namespace pbproto
namespace platform {
class GObject;
}
namespace ui {
class UIDialog;
}

namespace camp {

// A camp screen that can point at a building (SLBDialog.PointToID): the feed and chat links
// open the screen by its row name and point it through this view.
class IBuildingPointer {
 public:
  virtual ~IBuildingPointer() = default;
  virtual void PointToID(std::int32_t buildingId) = 0;
};

struct CampServices {
  // Tells the open camp screen to focus the building; false when the screen is not open.
  std::function<bool(std::int32_t buildID)> pointToBuilding;
  // Plays a one-shot effect at a position for `duration` seconds (not looping when
  // `loop` is false), replaying from `replayFraction` of its length.
  std::function<void(const std::string& name, float x, float y, float z, float duration, bool loop, float replayFraction)>
      playOneShot;
  // Stops that effect.
  std::function<void(const std::string& name)> stopOneShot;
  // The training helps the player may still receive (HelpHelper.GetRemainTrainHelpedTimes).
  std::function<std::int32_t()> remainTrainHelpedTimes;
  // The player's open help requests hold this one (HelpHelper.IsInHelp).
  std::function<bool(pbproto::HelpType type, std::int32_t id)> isInHelp;
  // The player has a friend or a clan (HelpHelper.HadFriendOrClan).
  std::function<bool()> hadFriendOrClan;
  // The help answers received for the current request of the type (HelpHelper.GetHelpedTimes).
  std::function<std::int32_t(pbproto::HelpType type)> helpedTimes;
  // The player has a friend (FriendsHelper.HadFriend).
  std::function<bool()> hadFriend;
  // The home base's research tree (TalentTable.MaxLevel, TalentHelper.GetLevel,
  // TalentHelper.GetFrontBuildingConditionList) and building levels (BuildingHelper.GetLevel).
  std::function<std::int32_t(std::int32_t talentId)> homeTalentMaxLevel;
  std::function<std::int32_t(std::int32_t talentId)> homeTalentLevel;
  std::function<std::vector<std::int32_t>(std::int32_t talentId, std::int32_t level)> homeFrontBuildingConditions;
  std::function<std::int32_t(std::int32_t buildingId)> homeBuildingLevel;

  // Shows the player's head with frame and title in a head control (UnitHead.Assign of the
  // player's decoration, with the title, one title only).
  std::function<void(platform::GObject* head)> assignPlayerHead;

  // The build id the info feed waits to point at on the base scene (InfoFlowHelper.PointToID),
  // -1 for none; and its setter.
  std::function<std::int32_t()> infoFlowPointToID;
  std::function<void(std::int32_t)> setInfoFlowPointToID;

  // The home base's help node (HelpData) changed in this frame; false when unfilled.
  std::function<bool()> helpDataChanged;
  // The quest node (QuestData) changed in this frame: the base screen's chapter panel follows the
  // chapter quests. False when unfilled.
  std::function<bool()> questsChanged;

  // The home research's speed-up (TalentHelper, BuildingHelper): the general speed-up items,
  // the end of the talent's research (-1 when it is not the one in research), the automatic
  // choice for a research ending at a Unix second and its minutes, the speed-up request with
  // items, and whether the home research or building node changed in this frame.
  std::function<std::vector<std::int32_t>()> homeSpeedItemList;
  std::function<std::int64_t(std::int32_t talentId)> homeResearchEndTime;
  std::function<std::vector<pbproto::AccelerateItem>(std::int64_t endTime)> homeAutoSpeedUp;
  std::function<std::int64_t(const std::vector<pbproto::AccelerateItem>& list)> homeSpeedUpMinutes;
  std::function<void(std::int32_t talentId, const std::vector<pbproto::AccelerateItem>& items)> reqHomeTalentSpeedUp;
  std::function<bool()> homeResearchChanged;
  // Shows a research's icon in its icon widget (BuffSimpleItem.Assign(talentId, 0)).
  std::function<void(platform::GObject* buff, std::int32_t talentId)> assignResearchIcon;

  // The base screen's neighbours: the chat ticker on the lobby channel (ChatShowWarp.Show) and
  // the timed-gift check (TimeGiftHelper.CheckPopGift, may open a pop-up gift).
  std::function<void(platform::GObject& ticker)> showLobbyChat;
  std::function<void()> checkPopGift;

  // Starts the cash purchase of a pay store's goods (PayHelper.MakePay with PayDefault); the
  // purchases live above the camp. Empty: nothing is bought.
  std::function<void(const std::string& goodsId)> makePay;

  // Marks the event feed's hospital entry read (InfoFlowHelper.ViewHospital). Empty: nothing marked.
  std::function<void()> viewHospitalFeed;

  // The player's friends (FriendsData.IsFriend); empty: nobody is a friend.
  std::function<bool(const std::string& uid)> isFriend;
  // Shows a player's head from its decoration value in a head control (UnitHead.Assign(decoration,
  // true)). Empty: the head stays as it is.
  std::function<void(platform::GObject* head, const std::string& decoration)> assignDecorationHead;

  // The flag screens of a town-gate slot, opened by row name ("SlgPlantFlagDialog",
  // "SlgFlagInfoDialog"): shows the slot in the open dialog (its Assign(slot)). Empty: the dialog
  // shows nothing of it.
  std::function<void(ui::UIDialog& dialog, const pbproto::CampFlagSlotInfo& slot)> assignFlagSlot;

  // The parts panel of the barracks screen (SlgPart.Assign(campId, first, changeBtnDone)): shows
  // the camp's parts in the panel control; `changeBtnDone` gets the camp the panel switches to.
  // Empty: the panel stays as it is.
  std::function<void(platform::GObject& part, std::int32_t campId, bool first,
                     std::function<void(std::int32_t buildingId)> changeBtnDone)>
      assignPartPanel;

  // The town gate's flag slots panel (SlgTownGateFlag.Assign(curPeek, preSelectFlagId, none)).
  // Empty: the panel stays as it is.
  std::function<void(platform::GObject& flags, std::int32_t curPeek, std::int32_t preSelectFlagId)> assignGateFlags;
  // The town gate's flag overview popup (SlgFlagOverviewPopup.Assign()). Empty: it stays as it is.
  std::function<void(platform::GObject& popup)> assignFlagOverview;

  static CampServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = CampServices{}; }
};

}  // namespace camp
