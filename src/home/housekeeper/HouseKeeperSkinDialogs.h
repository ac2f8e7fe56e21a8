// Small views of one housekeeper skin: the notice of a newly received skin (HouseKeeperNewSkinDialog,
// chained by HouseKeeperSkinViewHelper: closing it hands the skins still to announce back), the
// detail at full star (HouseKeeperSkinDetailDialog; star 0 for a limited skin), the full-screen
// preview with the tap reactions (HouseKeeperSkinPreviewDialog), and the small figure of a player's
// information panel (HouseKeeperInMassage), whose tap opens the worn skin's detail.
//
//   auto detail = co_await ui::UIHelper::OpenDialog<home::HouseKeeperSkinDetailDialog>("HouseKeeperSkinDetailDialog");
//   detail->Assign(skinId);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/housekeeper/HouseKeeperSkinViewHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttriAdd.h"
#include "ui/UIDialog.h"

namespace config {
class HousekeeperSkin;
class HousekeeperSkinStar;
}  // namespace config
namespace hero {
class UnitStarQuality;
}
namespace platform {
class Controller;
}

namespace home {

class HouseKeeperSkinLoader;
class HouseKeeperSkinInterLoader;

class HouseKeeperNewSkinDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "HouseKeeperNewSkinDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClose() override;

  void Assign(const HouseKeeperNewSkin& skinInfo, std::function<void(std::vector<HouseKeeperNewSkin>)> onFinish,
              std::vector<HouseKeeperNewSkin> ids);
  void DoClose();
  void OnClickSwitch();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _skinName = nullptr;
  platform::GComponent* _skinRank = nullptr;
  platform::GTextField* _limitDay = nullptr;
  platform::GTextField* _countDown = nullptr;
  platform::Controller* _limit = nullptr;
  platform::Controller* _skinType = nullptr;
  platform::GLoader* _bg = nullptr;
  std::shared_ptr<HouseKeeperSkinLoader> _loader;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _switch = nullptr;
  platform::GButton* _globalView = nullptr;

  std::int32_t _skinID = 0;
  std::int32_t _itemId = 0;
  bool _isLimit = false;
  std::vector<HouseKeeperNewSkin> _ids;
  std::function<void(std::vector<HouseKeeperNewSkin>)> OnFinish;

 private:
  void Refresh();
  void LoadModel();
};

class HouseKeeperSkinDetailDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "HouseKeeperSkinDetailDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void OnClose() override;

  void Assign(std::int32_t skinId);
  void OnClickSwitch();
  void RenderAttr(int index, platform::GObject* cell);

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<HouseKeeperSkinLoader> _loader;
  platform::GLoader* _bg = nullptr;
  platform::GLoader* _qBg = nullptr;
  platform::GLoader* _smallBg = nullptr;
  platform::GLoader* _raceIcon = nullptr;
  platform::GTextField* _skinName = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _limitDay = nullptr;
  platform::GComponent* _skinRank = nullptr;
  hero::UnitStarQuality* _stars = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _switch = nullptr;
  platform::GButton* _globalView = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _skinType = nullptr;
  platform::Controller* _skinTypeInner = nullptr;
  platform::Controller* _limit = nullptr;
  platform::GComponent* _heroInfo = nullptr;

  std::int32_t _skinId = 0;
  const config::HousekeeperSkin* _skinTable = nullptr;
  // The star whose row lists the skin's attributes (0 for a limited skin, else the top star); the
  // row is looked up on each draw of the list, so a reload of the star table is read afresh.
  std::int32_t _skinStar = 0;
  std::vector<player::AttriAdd> _attrDataList;

 private:
  // The skin's star row as the table holds it now; none when gone.
  const config::HousekeeperSkinStar* SkinStarRow() const;
  void InitData();
  void Draw();
};

class HouseKeeperSkinPreviewDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "HouseKeeperSkinPreviewDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClose() override;

  void Assign(std::int32_t skinId);

  platform::GComponent* _widget = nullptr;
  platform::GLoader* _bg = nullptr;
  std::shared_ptr<HouseKeeperSkinInterLoader> _loader;
  platform::Controller* _skinType = nullptr;
  platform::GButton* _backBtn = nullptr;
};

// Opens the preview of a skin (the skin screen's and the detail's full-screen button).
void OpenHouseKeeperSkinPreview(std::int32_t skinId);

class HouseKeeperInMassage : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperInMassage"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HouseKeeperInMassage"; }

  void Assign(std::int32_t skinId);
  std::int32_t SkinId() const { return _skinId; }

  platform::GComponent* _smallRole = nullptr;
  platform::GTextField* _name = nullptr;

 private:
  std::int32_t _skinId = 0;
};

}  // namespace home
