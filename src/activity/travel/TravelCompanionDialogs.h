// The travel board's companion screens: the companion picker of a moon elder event, the
// companion list and the option list of a whorehouse event, the intimacy-gain popup and the
// companions a grid can bring with their meeting progress. The pickers send the player's choice
// as a travel choice request; the server applies it and pushes the outcome.
//
//   auto picker = co_await ui::UIHelper::OpenDialog<activity::TravelSelectDialog>("TravelSelectDialog");
//   picker->Assign();                                  // closing unchosen asks, then sends the first
//   girls->Assign({3, 5, 8});                          // TravelGirlsDialog -> TravelGirlsSelectDialog
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/beauty.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class Beauty;
}
namespace platform {
class Controller;
}
namespace widget {
class IconLoader;
class UnitConsumeAsset;
}  // namespace widget

namespace activity {

// The help and close buttons every companion screen of the board has.
class TravelCompanionDialogBase : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  // The help button shows the dialog's help; the close button runs onClose.
  void WireHelpAndClose(std::function<void()> onClose);

  platform::GButton* _help = nullptr;
  platform::GButton* _btnClose = nullptr;
};

class TravelSelectDialog : public TravelCompanionDialogBase {
 public:
  class Item : public platform::GComponent, public ui::IBindable {
   public:
    using GComponent::GComponent;
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "TravelSelectDialog.Item"; }
    void Assign(const pbproto::BeautyInfo* info, std::function<void(Item&)> onClicked);

    platform::GButton* _btnSelect = nullptr;
    platform::GTextField* _unitName = nullptr;
    platform::GTextField* _value = nullptr;
    platform::GObject* _item = nullptr;
    std::function<void(Item&)> _onClicked;
  };
  static constexpr const char* kItemUrl = "ui://Travel/Unit_SelectItem";

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelSelectDialog"; }
  void InitComponent() override;
  void Assign();
  // With a choice: sends it and closes; without: asks, and OK sends the first companion.
  void DoClose();
  void SendReq();
  void OnItemRender(int index, platform::GObject* item);

  platform::GList* _list = nullptr;
  std::vector<pbproto::BeautyInfo> _beautyInfos;
  std::int32_t _selectIndex = -1;
};

class TravelGirlsDialog : public TravelCompanionDialogBase {
 public:
  class Item : public platform::GButton, public ui::IBindable {
   public:
    using GButton::GButton;
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "TravelGirlsDialog.Item"; }
    void Assign(std::int32_t id);
    void SetClickAction(std::function<void(Item&)> action) { OnClickAction = std::move(action); }

    platform::GTextField* name = nullptr;
    platform::GTextField* num = nullptr;
    std::function<void(Item&)> OnClickAction;
    std::int32_t ID = 0;
  };
  static constexpr const char* kItemUrl = "ui://Travel/Unit_GirlItem";

  void InitComponent() override;
  void OnClickMask() override {}
  std::string BindClassName() const override { return "TravelGirlsDialog"; }
  void Assign(const std::vector<std::int32_t>& beautyIDs);
  void Refresh();
  // Opens the option list of the tapped companion and closes this list.
  void OnClickItem(Item& item);

  std::vector<Item*> items;
  std::vector<std::int32_t> _beautyIDs;
  std::int32_t _selectID = 0;
};

class TravelGirlsSelectDialog : public TravelCompanionDialogBase {
 public:
  class Item : public platform::GComponent, public ui::IBindable {
   public:
    using GComponent::GComponent;
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "TravelGirlsSelectDialog.Item"; }
    void Assign(std::int32_t value, std::int32_t itemID, std::int32_t itemNum);
    // Short of the cost: the cost item's sources; else the option's action.
    void OnClickBtn();

    platform::GTextField* num = nullptr;
    platform::GButton* btn = nullptr;
    std::shared_ptr<widget::UnitConsumeAsset> asset;
    std::function<void()> OnClickAction;
    std::int32_t _itemID = 0;
    std::int32_t _itemNum = 0;
  };
  static constexpr const char* kItemUrl = "ui://Travel/Unit_GirlsSelectItem";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelGirlsSelectDialog"; }
  void InitComponent() override;
  void Assign(std::int32_t beautyID);
  void OnItemRender(int index, platform::GObject* item);

  platform::GTextField* _title = nullptr;
  std::shared_ptr<widget::IconLoader> _loader;
  platform::GList* _list = nullptr;
  std::int32_t _beautyID = 0;
  std::vector<std::string> _datas;
};

class TravelIntimacyDialog : public TravelCompanionDialogBase {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelIntimacyDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t beautyID, std::int64_t numValue);

  platform::GObject* item = nullptr;
  platform::GTextField* num = nullptr;
};

class TravelBeautyGridInfoDialog : public TravelCompanionDialogBase {
 public:
  class Item : public platform::GComponent, public ui::IBindable {
   public:
    using GComponent::GComponent;
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "TravelBeautyGridInfoDialog.Item"; }
    void Assign(const config::Beauty* cfg, std::function<void(Item&)> onClicked);

    platform::GButton* _btnSelect = nullptr;
    platform::GTextField* _unitName = nullptr;
    platform::GTextField* _value = nullptr;
    platform::GTextField* _meetTime = nullptr;
    platform::GTextField* _tip = nullptr;
    platform::GTextField* _barNum = nullptr;
    platform::GObject* _unitItem = nullptr;
    platform::GProgressBar* _bar = nullptr;
    platform::Controller* _state = nullptr;
    std::function<void(Item&)> _onClicked;
  };
  static constexpr const char* kItemUrl = "ui://Travel/Unit_GridInfoItem";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TravelBeautyGridInfoDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // The rows of the ids listed at the player's season, obtained first, by intimacy.
  void Assign(const std::vector<std::int32_t>& beautyIDs);
  void OnItemRender(int index, platform::GObject* item);

  platform::GList* _list = nullptr;
  // The listed companions' ids in display order; each cell looks its row up when drawn, so a reload
  // of the companion table is read afresh.
  std::vector<std::int32_t> _beautyIds;
};

// Registers the list items of the companion screens for their package items.
void RegisterTravelCompanionItems();

}  // namespace activity
