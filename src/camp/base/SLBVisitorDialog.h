// The visit to another player's base, opened from a player's profile: the base scene shows the
// visited base built from the tables and the profile's building skins (no levels or states), with
// visitor HUD items where only the message board building names itself; the head bar shows the
// player's head, name, power, season medal and popularity, and a like button. A tap on the
// message board building opens that player's board. Nothing is asked of the server for the base.
//
//   camp::SLBVisitorDialog::Visit(profile).Forget();     // the profile panel's visit button
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "camp/base/SLBVisitorBaseDialog.h"
#include "net/messages/building.pb.h"
#include "net/messages/camp.pb.h"
#include "net/messages/player.pb.h"

namespace platform {
class Controller;
class GButton;
class GComponent;
class GLoader;
class GObject;
class GTextField;
}  // namespace platform

namespace camp {

class SLBHUDBaseItem;

// What the visit needs of the season activities, built after the camp. Filled at start-up; an
// empty slot shows no medal.
struct CampVisitServices {
  // The medal icon of a season-liveness value in the current season activity
  // (SeasonHelper.GetSeasonLivenessIconByValue); empty hides the medal.
  std::function<std::string(std::int32_t seasonLiveness)> seasonLivenessIcon;

  static CampVisitServices& Get();
  static void Reset() { Get() = CampVisitServices{}; }
};

class SLBVisitorDialog : public SLBVisitorBaseDialog {
 public:
  SLBVisitorDialog();
  ~SLBVisitorDialog() override;

  platform::GObject* _head = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GTextField* _popularity = nullptr;
  platform::GButton* _btnLike = nullptr;
  platform::Controller* _liked = nullptr;
  platform::GLoader* _medal = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::optional<pbproto::PlayerDetailInfo> _detailInfo;

  // The profile's visit: asks for the player's message board, then, outside the battle scenes,
  // opens the screen with its resources, waits a frame and shows the record; in a battle scene
  // the tip RejectVisit and nothing opens.
  static platform::Task<> Visit(pbproto::PlayerDetailInfo info);

  std::string BindClassName() const override { return "SLBVisitorDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void Update() override;

  void Assign(const pbproto::PlayerDetailInfo& detailInfo);
  void OnRefresh() override;
  void RefreshHead();
  void RefreshLikeArea();
  void ClickOnSlgBuild(SLBHUDBaseItem* item);
  platform::Task<> ClickOnMsgBoard();
  void OnClickLike();

  bool HasInfo() const override { return _detailInfo.has_value(); }
  bool ShowsOwnBase() const override { return false; }
  const pbproto::CampInfo* GetCampInfo(std::int32_t id) override;
  const pbproto::BuildingInfo* GetBuildingInfo(std::int32_t id) override;
  void HandleConfigOnCreate_Building(config::Building& config) override;
  void HandleConfigOnCreate_Camp(config::Camp& config) override;

 private:
  // Liked: the board record says so, or a like sent from this client still waits for its push.
  bool Liked() const;
  std::uint64_t CachedPopularity() const;

  // The records made from the profile's skins, by id; the world points at them.
  std::map<std::int32_t, pbproto::BuildingInfo> homeRecords_;
  std::map<std::int32_t, pbproto::CampInfo> campRecords_;
  int onClickHandler_ = 0;
};

}  // namespace camp
