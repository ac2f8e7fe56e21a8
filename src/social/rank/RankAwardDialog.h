// The server-wide milestones of one ranking: RankAwardDialog lists them (RankAwardItem cells:
// rewards, pending / claimable / claimed, the first finishers), RankAwardMorePlayerDialog lists
// every first finisher of one milestone. GiftBtn is the small reward strip of a quest.
// A milestone is claimable when the server reports it finished and the claim counter
// (PlayerValueRegionQuestAwarded of the rank type) is below its quest id.
//
//   auto d = co_await ui::UIHelper::OpenDialog<social::RankAwardDialog>("RankAwardDialog");
//   d->Assign(pbproto::RankType::RankForce);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "net/messages/enums.pb.h"
#include "net/messages/quest.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}
namespace item {
class ItemWrapInfo;
}

namespace social {

class UnitHead;

enum class MilestoneState : std::int32_t { Pending = 0, Claimable = 1, Claimed = 2 };

// The client parameter RankAwardState: the page of the award screen's look per rank type (its
// built-in map while the data give none).
const std::unordered_map<pbproto::RankType, std::int32_t>& RankAwardStates();

// The state of one milestone of a rank type.
MilestoneState GetMilestoneState(std::int32_t questId, pbproto::RankType type);

class RankAwardItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RankAwardItem"; }

  void Assign(std::int32_t questId, pbproto::RankType type);
  void ClickGet();
  void ClickMore();

  platform::Controller* _more = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _getBtn = nullptr;
  platform::GButton* _btnLookMore = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _serviceName = nullptr;
  std::int32_t _questId = 0;
  pbproto::RankType _type{};
  std::vector<std::int32_t> _questAward;
  std::optional<pbproto::RegionQuestInfo> _questInfo;
};

class RankAwardDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "RankAwardDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(pbproto::RankType type);
  void Show();

  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;
  std::vector<std::int32_t> _quests;
  pbproto::RankType _rankType{};
};

class RankAwardMorePlayerDialog : public ui::UIDialog {
 public:
  // The nested cell of one first finisher.
  class Item : public platform::GComponent, public ui::IBindable {
   public:
    static void Register(const std::string& url);
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "RankAwardMorePlayerDialog.Item"; }
    void Assign(const pbproto::RegionQuestPlayerInfo& info);

    platform::GTextField* playerName = nullptr;
    UnitHead* player = nullptr;
    platform::GTextField* serviceName = nullptr;
    platform::Controller* hasSID = nullptr;
    std::optional<pbproto::RegionQuestPlayerInfo> _info;
  };

  std::string BindClassName() const override { return "RankAwardMorePlayerDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(const std::vector<pbproto::RegionQuestPlayerInfo>& list);

  std::vector<pbproto::RegionQuestPlayerInfo> _datas;
  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
};

// A reward strip: one item cell per entry of the list it was given (kept by reference, so a
// caller's later change shows at the next redraw).
class GiftBtn : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "GiftBtn"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Init(const std::vector<item::ItemWrapInfo>& list);

  platform::GList* _list = nullptr;
  // A copy: the caller's list is rebuilt when its screen redraws. Shared with the list's renderer,
  // which outlives a wrapper made for one call (the quest bar's bubble keeps only its list).
  std::shared_ptr<std::vector<item::ItemWrapInfo>> _itemWrapInfos = std::make_shared<std::vector<item::ItemWrapInfo>>();
};

}  // namespace social
