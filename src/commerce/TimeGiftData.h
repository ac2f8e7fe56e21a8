// Pop-up gifts: time-limited cash offers the server opens when something happens in play.
// TimeGiftData keeps the player's open gifts (PopUpPayNotify) and which instances he has
// seen; TimeGiftHelper asks the server for a gift of a type (after its cool-down and
// enough cleared sections) and opens the "PopGiftDialog" row when an unseen gift waits.
//
//   commerce::TimeGiftHelper::TriggerPop(agent, pbproto::PopGiftType::PopGiftBuilding, 0);
//   commerce::TimeGiftHelper::CheckPopGift(agent);     // per frame, from a screen's update
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/enums.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/pay.pb.h"
#include "platform/tasks/Task.h"

namespace core {
class GameAgentBase;
}
namespace ui {
class UIDialog;
}

namespace commerce {

// What the pop-up gift dialog (the "PopGiftDialog" row) offers to its openers.
class IPopGiftDialog {
 public:
  virtual ~IPopGiftDialog() = default;
  // Shows the one gift instance.
  virtual void Assgin(const std::string& id) = 0;
  // Lists only the gifts of the type.
  virtual void Assgin2(pbproto::PopGiftType type) = 0;
};

class TimeGiftData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Merges the gifts; a gift instance not seen before is recorded unshown (and becomes
  // ShowNewId) unless the push is the full list, which never counts as new.
  void OnPopUpPayNotify(const pbproto::PopUpPayNotify& notify);
  // A draw's rare seated hero asks for the rare-hero gift.
  void ItemShowNotifyEvent(const pbproto::ItemShowNotify& notify);
  // Marks a known gift instance as shown.
  void ReadIds(const std::string& key);
  void OnReset() override;

  std::vector<pbproto::PopPayInfo> Infos;
  // Every gift instance seen in a push, in id order; false = not yet shown to the player.
  std::map<std::string, bool> showIds;
  // The last gift instance that arrived unseen; emptied at the end of the frame.
  std::string ShowNewId;

 protected:
  void OnClearDirty() override;
};

class TimeGiftHelper {
 public:
  // Sends PopGiftOpenRequest when the type's cool-down has passed and the first PopGift row
  // of the type has its cleared sections.
  static void TriggerPop(core::GameAgentBase& agent, pbproto::PopGiftType popType, std::int64_t param);
  // Opens the pop-up gift dialog when some gift is unseen (not on iOS when switched off
  // there, never in a battle scene).
  static void CheckPopGift(core::GameAgentBase& agent);
  // The same for the first unseen gift of the type.
  static void CheckPopGift(core::GameAgentBase& agent, pbproto::PopGiftType giftType);
  // The gift that arrived this frame, when it is of the type: opened on that instance.
  static platform::Task<> ShowPopGift(core::GameAgentBase& agent, pbproto::PopGiftType giftType);
  // The dialog listing only the gifts of the type.
  static platform::Task<std::shared_ptr<ui::UIDialog>> OpenPopGiftDialog(pbproto::PopGiftType type);
  // The soonest closing time of the live gifts with purchases left (of the type); 0 for none.
  static std::int64_t GetGiftMinTime(core::GameAgentBase& agent);
  static std::int64_t GetGiftMinTime(core::GameAgentBase& agent, pbproto::PopGiftType giftType);
  // The id of that gift (the later one on equal times); empty for none.
  static std::string GetGiftMinId(core::GameAgentBase& agent, pbproto::PopGiftType giftType);
  static void SendPopGiftOpenRequest(core::GameAgentBase& agent, pbproto::PopGiftType gifttype, std::int64_t param);
  // The gift's PopGift row is of the type; false without the row.
  static bool IsGiftOfType(const pbproto::PopPayInfo& info, pbproto::PopGiftType type);
};

}  // namespace commerce
