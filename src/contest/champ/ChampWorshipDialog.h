// The podium of a finished championship: the best eight players, each on a WorshipItem (model or
// head, name, region, the round reached, how often worshipped) with a worship button limited per
// day. The member list is fetched on every opening; the salute counts follow ChampHotData and
// the player's own daily count ChampData.
//
//   home::DialogByName::Open("ChampWorshipDialog").Forget();
//   // a worship tap: ChampHelper::SendWorshipRequest(pid), or the "ChampReachWorshipMaxNum" tip
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/champ.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace social {
class UnitHead;
}

namespace contest {

class WorshipItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "WorshipItem"; }

  // Member `roundIndex` of the list (0 the champion): rounds 1, 2, 4, 4, 8, ...; a missing member
  // leaves the item as it is.
  void Assign(const pbproto::ChampPlayerInfo* info, std::int32_t roundIndex);
  void Refresh();
  void ShowText();
  void ShowState();
  void ShowModel();
  void ShowHead();
  void OnClickWorship();
  void OnClickPlayer();

  platform::GLoader3D* _modelLoader = nullptr;
  platform::GLoader* _headLoader = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _round = nullptr;
  platform::Controller* _type = nullptr;
  platform::GButton* _btn = nullptr;
  social::UnitHead* head = nullptr;

  std::optional<pbproto::ChampPlayerInfo> playerInfo;
  std::int32_t roundNum = 0;
};

class ChampWorshipDialog : public ui::UIDialog {
 public:
  static constexpr std::size_t Capacity = 8;
  std::string BindClassName() const override { return "ChampWorshipDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void ReOpen(const Args& args) override;
  void OnUpdate() override;

  void OnGetWorshipInfos(const std::vector<pbproto::ChampPlayerInfo>& list);
  void ShowAllWorshipInfo();
  void ShowState();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _closeBtn = nullptr;
  platform::GButton* _rankBtn = nullptr;
  platform::GButton* _crossRankBtn = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<WorshipItem*> worshipList;
  std::optional<std::vector<pbproto::ChampPlayerInfo>> champWorshipInfos;

 private:
  void Fetch();
};

}  // namespace contest
