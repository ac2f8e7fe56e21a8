// The awakening screen of one hero's artifact: the step, one row per awakening attribute with
// five pips of the current step (UnitHeroAwakeCampItem), the step's own attributes with their
// gain at the next step (UnitHeroAwakeAttrLine), the cost, and the upgrade (one attribute
// level, or the breakthrough once every attribute filled the step), reset, forge, help and
// the jump to a contract partner. Awakening opens once ArtifactAwakeCount artifacts reach
// ArtifactAwakeStarNeed stars. After a pushed level-up the upgrade effect flies to the pip
// just filled. Every action is one ArtifactRequest; the screen redraws from the push.
//
//   hero::OpenDialogAs<gear::IArtifactAwakeDialog>("ArtifactAwakeDialog", [&](auto& d) { d.Assign(hero); });
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gear/artifacts/ui/HeroArtifactRiseDialog.h"
#include "net/messages/hero.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class GTweener;
class TimerHandle;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

// The item forge (WallExtraGetDialog), opened by row name: Assign(refactor type, forge money ids,
// forge recipe ids); the artifact awakening's type is 1.
class IRefactorForgeDialog {
 public:
  virtual ~IRefactorForgeDialog() = default;
  virtual void Assign(std::int32_t refactorType, const std::vector<std::int32_t>& money,
                      const std::vector<std::int32_t>& ids) = 0;
};

// One pip of an awakening attribute's step.
class UnitHeroAwakeProgressItem : public platform::GComponent, public ui::IBindable {
 public:
  ~UnitHeroAwakeProgressItem() override;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitHeroAwakeProgressItem"; }
  std::string BindClassName() const override { return "UnitHeroAwakeProgressItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // The light plays once for 0.5 s and the pip fills.
  void PlayVfxLight();
  void ShowAddState(bool show);
  void Dispose() override;

  platform::Controller* _state = nullptr;
  platform::GLoader3D* _vfxLight = nullptr;
};

// One awakening attribute: name, value and five pips.
class UnitHeroAwakeCampItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr int kPips = 5;
  ~UnitHeroAwakeCampItem() override;
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitHeroAwakeCampItem"; }
  std::string BindClassName() const override { return "UnitHeroAwakeCampItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // The value is written at once with refreshAll, else 200 ms later (after the flying effect).
  void SetAttr(const std::string& attrName, const player::AttrValue& cur, bool refreshAll);
  void SetProgress(std::int32_t virtualLevel, bool isMaxStep);
  void PlayVfxRefresh();
  UnitHeroAwakeProgressItem* Pip(int index) const;
  void Dispose() override;

  platform::GTextField* _attrName = nullptr;
  platform::GTextField* _txtAfterValue = nullptr;
  platform::GList* _listProgress = nullptr;
  platform::GLoader3D* _vfxRefresh = nullptr;
  std::int32_t virtualLevel = 0;
  bool isMaxStep = false;

 private:
  std::shared_ptr<platform::TimerHandle> valueLater_;
};

// One attribute of the step block: current value and the gain at the next step.
class UnitHeroAwakeAttrLine : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitHeroAwakeAttrLine"; }
  std::string BindClassName() const override { return "UnitHeroAwakeAttrLine"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetAttr(const std::string& attrName, const player::AttrValue& cur, const player::AttrValue& next, bool isMaxStep);

  platform::GTextField* _attrName = nullptr;
  platform::GTextField* _cur = nullptr;
  platform::GTextField* _next = nullptr;
  platform::Controller* _state = nullptr;
};

class ArtifactAwakeDialog : public ui::UIDialog, public IArtifactAwakeDialog {
 public:
  // The controls inside the dialog's child component "widget".
  struct Widget : ui::IBindable {
    std::string BindClassName() const override { return "ArtifactAwakeDialog.widget"; }
    void DescribeFields(ui::BindFieldList& f) override;
    platform::GButton* btnClose = nullptr;
    platform::GButton* helpBtn = nullptr;
    std::shared_ptr<widget::ButtonWithRedDot> btnUpgrade;
    platform::GButton* btnRemark = nullptr;
    platform::GButton* btnCurel = nullptr;
    platform::GObject* go = nullptr;
    platform::GList* listAttr = nullptr;
    platform::GList* listProp = nullptr;
    platform::GLoader* bigIcon = nullptr;
    platform::GLoader3D* vfxUpgrade = nullptr;
    platform::Controller* altar = nullptr;
    platform::Controller* state = nullptr;
    platform::Controller* btnState = nullptr;
    platform::Controller* itemNum = nullptr;
    platform::GTextField* contract = nullptr;
    platform::GTextField* awakeName = nullptr;
    platform::GTextField* showCount = nullptr;
    std::shared_ptr<widget::MoneyResWidget> money;
    std::shared_ptr<widget::UnitConsumeAsset> asset1, asset2;
  };

  ~ArtifactAwakeDialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ArtifactAwakeDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Assign(const pbproto::HeroInfo& hero) override;
  void Refresh();
  void RefreshCost();
  void OnUpgrade();
  void OnReset();
  void OnForge();
  void OnPartner();

  platform::GComponent* _widget = nullptr;
  Widget w;
  pbproto::HeroInfo heroInfo;
  std::int32_t awakeStep = 0;
  std::int32_t lastAwakeStep = -1;
  bool isAltar = false;
  bool isCanAwake = false;
  bool isMaxStep = false;
  bool refreshAll = true;
  bool isReset = false;
  float initX = 0, initY = 0;
  std::vector<std::int32_t> showCostList;
  std::vector<player::AttrCell> attrLevelList;
  std::vector<player::AttrCell> attrAwakeList;
  std::map<std::int32_t, std::int32_t> attrDict;

 private:
  void StoreLevels();
  void PlayUpgrade();
  void RenderLevel(int index, platform::GObject* obj);
  void RenderStep(int index, platform::GObject* obj);
  std::shared_ptr<platform::GTweener> fly_;
};

// Makes the awakening widgets the classes built for their "ui://Artifact/..." addresses.
void RegisterArtifactAwakeWidgets();

}  // namespace gear
