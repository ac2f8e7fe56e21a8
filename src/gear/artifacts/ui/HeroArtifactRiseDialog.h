// The star screen of one hero's artifact: the activation of the star track, one star per tap
// (and every 0.5 s while the star-up button is held), the ten stars of the current stage with
// their texts, the attribute preview of the next star, the cost, the skill slot of the stage
// (or every slot from the second stage on), the star reset, clearing the chosen skills, and
// the way to the awakening and detail screens and to a contract partner. Stars come in
// stages of ten; slot i opens at star i × 10 + 10. The table's MaxStar (the last row the
// player's season allows) caps the track. The screen redraws from the pushed record.
//
//   hero::OpenDialogAs<hero::IUidAssignDialog>("HeroArtifactRiseDialog", [&](auto& d) { d.Assign(uid); });
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gear/artifacts/ui/Unit_ArtifacSkill.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace platform {
class LongPressGesture;
class TimerHandle;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class ArtifactSkillSelet;
class ArtifactStar;
class ArtifactStarDesc;
class HeroArtifactSkillTip;

// The awakening screen (ArtifactAwakeDialog), opened by row name.
class IArtifactAwakeDialog {
 public:
  virtual ~IArtifactAwakeDialog() = default;
  virtual void Assign(const pbproto::HeroInfo& hero) = 0;
};

class HeroArtifactRiseDialog : public ui::UIDialog, public hero::IUidAssignDialog, public IArtifactRiseStage {
 public:
  using Cost = std::vector<std::pair<std::int32_t, std::int64_t>>;

  HeroArtifactRiseDialog();
  ~HeroArtifactRiseDialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroArtifactRiseDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& HeroUId) override;
  void ShowStarUp() override;
  void ShowTips(std::int32_t skillId);
  // False when a check refused (then a held button stops repeating).
  bool OnStarUp();
  void OnReset();
  void OnClean();
  void OnAwake();
  void OnPartner();
  void OnBack();

  platform::Controller* _page = nullptr;
  platform::Controller* _page2 = nullptr;
  platform::Controller* _limit = nullptr;
  platform::Controller* _itemNum = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _altar = nullptr;
  platform::Controller* _stateAwake = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _unlockBtn, _btnAwake;
  platform::GButton* _resetbtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cleanBtn = nullptr;
  platform::GObject* _go = nullptr;
  ArtifactSkillSelet* _starskill = nullptr;
  ArtifactSkillSelet* _oneSkill = nullptr;
  platform::GList* _skilllist = nullptr;
  HeroArtifactSkillTip* _tips = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GLoader* _bigicon = nullptr;
  platform::GLoader3D* _activation = nullptr;
  platform::GTextField* _skilldesc = nullptr;
  platform::GTextField* _skillname = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _star = nullptr;
  platform::GTextField* _showAttr1 = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _unlockdesc = nullptr;
  platform::GTextField* _contract = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1, _asset2;
  platform::GList* _Att = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;

  std::optional<pbproto::HeroInfo> _hero;
  // A copy: a push replaces the node's records.
  std::optional<pbproto::ArtifactInfo> _equipInfo;
  int _states = 0;
  std::vector<player::AttrCell> _attrDatas;
  Cost needStarItems;
  bool checkStarItemsOK = false;
  bool isMaxStar = false;
  bool isStarLimit = false;
  bool isAltar = false;
  std::unique_ptr<platform::LongPressGesture> _holder;
  bool _init = false;
  bool showAwakeBtn = false;
  std::int32_t oldStar = -2;
  std::vector<ArtifactStar*> _starObj;
  std::vector<ArtifactStarDesc*> _attDesc;

 private:
  void StageView();
  void FirstStagePage();
  void StagePage();
  void NextStarPreview();
  void SetCost(const std::vector<std::int32_t>& needItems);
  void CheckLimit();
  bool NextStarRule(std::int32_t& count, std::int32_t& star, std::int32_t& have) const;
  void RenderAttr(int index, platform::GObject* obj);
  void RenderSkill(int index, platform::GObject* obj);
  std::int32_t SkillAt(std::int32_t index) const;
  std::int32_t PageStyle() const;
};

}  // namespace gear
