// The artifact page of the hero detail screen: the artifact of the hero selected in the hero
// data node's browse list, browsing to the previous or next hero that has an Artifact row, the
// activation and one-level level-up, the quick offer of 10 or 100 levels after a pushed
// level-up (shown for 3 s of summed fixed steps), the level reset, and the way to the rise,
// detail and master screens and to the artifact of a contract partner. A hero bound as a
// contract member uses its partner's artifact: its own cannot be levelled or reset here.
// Every action is one ArtifactRequest; the page redraws from the pushed record.
//
//   hero::OpenDialogByName("HeroArtifactDialog", {});   // the detail tab widget's artifact tab
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/artifact.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace platform {
class TimerHandle;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class ArtifactRole;

class HeroArtifactDialog : public ui::UIDialog {
 public:
  using Cost = std::vector<std::pair<std::int32_t, std::int64_t>>;

  ~HeroArtifactDialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroArtifactDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  // isAdd: the browse direction taken past a hero without an Artifact row.
  void Refresh(bool isAdd);
  void OnLevelUp();
  void OnReset();
  void OnStar();
  void OnDetail();
  void OnMaster();
  void OnPartner();
  void OnLeft();
  void OnRight();

  platform::Controller* _page = nullptr;
  platform::Controller* _limit = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _quick = nullptr;
  platform::Controller* _altar = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _unlockBtn, _levelupBtn, _starupBtn, _changeBtn, _masterBtn;
  platform::GButton* _resetbtn = nullptr;
  platform::GObject* _go = nullptr;
  platform::GLoader* _bigicon = nullptr;
  platform::GLoader* _midicon = nullptr;
  ArtifactRole* _midrole = nullptr;
  ArtifactRole* _uprole = nullptr;
  platform::GList* _Att = nullptr;
  platform::GList* _starlist = nullptr;
  platform::GList* _quicklist = nullptr;
  platform::GLoader3D* _activation = nullptr;
  platform::GLoader3D* _lvup1 = nullptr;
  platform::GLoader3D* _lvup2 = nullptr;
  platform::GLoader3D* _lvup3 = nullptr;
  platform::GLoader3D* _lvup4 = nullptr;
  platform::GTextField* _star = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _lv = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _limitdesc = nullptr;
  platform::GTextField* _contract = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset2;
  std::shared_ptr<widget::MoneyResWidget> _money;

  std::optional<pbproto::HeroInfo> _hero;
  // A copy: a push replaces the node's records.
  std::optional<pbproto::ArtifactInfo> _equipInfo;
  int _states = 0;
  std::vector<player::AttrCell> _attrDatas;
  Cost needLvItems;
  bool checkLvUpItemsOK = false;
  bool isMaxLv = false;
  bool isLvLimit = false;
  bool isAltar = false;
  std::map<std::int32_t, Cost> canLvUpLevel;
  float DeltaTime = 0;

 private:
  void BuildPage();
  void SetCost(const std::vector<std::int32_t>& needItems);
  void CheckLimit();
  void RefreshRedDots();
  void ComputeQuick(std::int32_t level);
  void RenderAttr(int index, platform::GObject* obj);
  void RenderStar(int index, platform::GObject* obj);
  void RenderQuick(int index, platform::GObject* obj);
  // The NeedMinLevel rule of the next level: count, level and how many artifacts qualify.
  bool NextLevelRule(std::int32_t& count, std::int32_t& level, std::int32_t& have) const;
};

}  // namespace gear
