// The camp skin screens. CampSkinSelectDialog shows the player's base in a world of its own with
// the skins of one building or camp, or of one skin set, over it: choosing a skin previews it on
// the scene, the buttons save (wear) or activate it, preview a whole set, open where its item
// comes from and step to the neighbouring building or set. Previews live only on copies of the
// records in the screen's world; closing it opens the decorate screen. CampSkinSelectItem is its
// list cell. CampSkinDetailDialog is the item tip of a camp skin: name, icon, quality, bonuses and
// the skins of its set.
//
//   camp::CampSkinHelper::OpenCampSkinSelectDialog({10301, 0}).Forget();
//   camp::CampDialogs::Open("CampSkinDetailDialog", skinId).Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camp/base/SLBVisitorBaseDialog.h"
#include "camp/skins/CampSkinParam.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GList;
class GLoader3D;
class GObject;
class GTextField;
class GButton;
class GComponent;
class EventContext;
}  // namespace platform
namespace widget {
class UnitConsumeAsset;
}

namespace camp {

class SLBHUDBaseItem;

class CampSkinSelectItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_SkinSelectItem";
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "CampSkinSelectItem"; }
  std::string BindClassName() const override { return "CampSkinSelectItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(std::int32_t skinId, bool isSelect);
  void RefreshRedDot();

  platform::Controller* _wear = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _rank = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _skinDesc = nullptr;
  platform::GLoader3D* _icon = nullptr;
  std::int32_t _skinId = 0;
  bool _isSuit = false;
  std::string _model;
};

class CampSkinSelectDialog : public SLBVisitorBaseDialog, public ICampSkinSelectDialog {
 public:
  CampSkinSelectDialog();
  ~CampSkinSelectDialog() override;

  CampSkinParam _skinParam;
  std::vector<std::int32_t> _skins;
  std::int32_t _selectSkin = 0;
  std::vector<std::int32_t> _fakeSkins;

  platform::Controller* _state = nullptr;
  platform::Controller* _conSt = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::GButton* _previewBtn = nullptr;
  platform::GButton* _getPathBtn = nullptr;
  platform::GButton* _activeBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _downBtn = nullptr;
  platform::GButton* _upBtn = nullptr;
  platform::GButton* _saveBtn = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GList* _skinList = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _skinNum = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _request;
  platform::GComponent* _widget = nullptr;

  std::string BindClassName() const override { return "CampSkinSelectDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;

  void InitHudPanel() override;
  void OnRefresh() override;
  void RefreshToTrueWorld() override;
  bool HasInfo() const override { return !(_skinParam == CampSkinParam{}); }
  // The screen's copy of the player's record (one per id, brought up to date from the record on
  // every call; the world keeps pointers to them); null when the player has none.
  const pbproto::CampInfo* GetCampInfo(std::int32_t id) override;
  const pbproto::BuildingInfo* GetBuildingInfo(std::int32_t id) override;
  // Reads the player's record without touching the copies.
  bool HasCampInfo(std::int32_t id) override;
  std::size_t CopyCount() const { return homeCopies_.size() + campCopies_.size(); }

  void Assign(CampSkinParam skinParam) override;
  void SetSkinParam(CampSkinParam param);
  void ResetSkin(CampSkinParam param);
  void InitData();
  void RefreshUI();
  void RefreshBtnArea();
  void RefreshRequestConsume();
  void RefreshRedDot();
  void RenderItem(int index, platform::GObject* item);
  void ClickItem(platform::EventContext& context);
  void ClickActive();
  void ClickSave();
  void ClickPreview();
  void ClickGetPath();
  void ClickUp();
  void ClickDown();
  void ClickLeft();
  void ClickRight();
  void OnClickBuild(SLBHUDBaseItem* item);
  void FakeDecorateCampSkin(std::int32_t cfgId, std::int32_t skinId);
  void FakeDecorateCampSkin(const std::vector<std::int32_t>& skins);
  void ClearFakeDecorateCampSkin();

 private:
  bool SetMode() const { return _skinParam.suit >= 1; }
  // Shows a copy of the player's record of the building or camp with the skin; nothing when the
  // player has none.
  void ShowSkin(std::int32_t cfgId, std::int32_t skinId);

  // One record copy per id, alive with the screen: the world keeps pointers to them.
  std::map<std::int32_t, std::unique_ptr<pbproto::BuildingInfo>> homeCopies_;
  std::map<std::int32_t, std::unique_ptr<pbproto::CampInfo>> campCopies_;
  int onClickHandler_ = 0;
};

class CampSkinDetailDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "CampSkinDetailDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // The skin id (std::int32_t) is the open's argument: opened without it, nothing is shown.
  bool NeedsOpenArgument() const override { return true; }
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override { OnCreate(args); }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnClickMask() override { Close(); }

  std::int32_t _skinId = 0;
  std::vector<std::pair<std::string, std::string>> _attrs;
  platform::GComponent* _widget = nullptr;
  platform::GLoader3D* _skinIcon = nullptr;
  platform::GComponent* _quality = nullptr;
  platform::GButton* _sameSetListBnt = nullptr;
  platform::GComponent* _sameSetList = nullptr;
  platform::GTextField* _skinName = nullptr;
  platform::GList* _additionList = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _listShowController = nullptr;

 private:
  void FillAttrs();
  void FillSameSet();
};

// Builds the screens' cells for their package items ("ui://SlbSkin/...").
void RegisterCampSkinScreens();

}  // namespace camp
