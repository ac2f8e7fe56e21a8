// The hero altar: three pages (heroes, equipment, gemstones) over the same list of altar cells,
// where the player unlocks cells, speeds up their timers, activates them, seats a hero and takes
// one off. Every change comes from the server's altar and hero pushes; the screen only sends
// requests. HeroAltarSuccessDialog is the result that opens one frame after a hero was seated.
//
//   auto altar = co_await ui::UIHelper::OpenDialog<hero::HeroAltarDialog>();
//   altar->_page->SetSelectedIndex(static_cast<int>(hero::HeroAltarDialog::Page::Equip));
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/messages/altar.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace pbproto {
class HeroInfo;
}
namespace widget {
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace hero {

class HeroData;

class HeroAltarDialog : public ui::UIDialog {
 public:
  enum class Page : std::int32_t { Role = 0, Equip = 1, Gemstone = 2 };

  // One hero of the altar with its equipment piece or gemstone.
  class Brand : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "HeroAltarDialog.Brand"; }
    // Leaves the brand as it was when the hero is not owned.
    void Assign(const std::string& heroUID, const std::string& equipUID, const std::string& GemstoneUID);

    platform::GLoader3D* _modelLoader = nullptr;
    platform::GTextField* _level = nullptr;
    platform::GComponent* _equip = nullptr;
    platform::GComponent* _gemstone = nullptr;
    platform::Controller* _state = nullptr;
    std::string _modelRes;
    std::string heroUID;
    // The pieces the cells show and open when tapped (empty when none).
    struct Shown {
      std::string equip;
      std::string gemstone;
    };
    const Shown& shown() const { return *shown_; }

   private:
    void BindCellTaps();
    // Shared with the cells' tap listeners, which may outlive the brand.
    std::shared_ptr<Shown> shown_ = std::make_shared<Shown>();
    bool tapsBound_ = false;
  };

  // One list item: a closed cell or one of the player's cells.
  class Slot : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "HeroAltarDialog.Slot"; }
    void InitComponent() override;
    void Update() override;
    void AssignClose(std::int32_t newClosetID);
    void Assign(const pbproto::AltarCellInfo& cell, std::shared_ptr<pbproto::HeroInfo> hero, bool nodeChanged);
    void OnClicked();

    platform::Controller* _redDot = nullptr;
    platform::Controller* _state = nullptr;
    platform::GTextField* _time = nullptr;
    platform::GComponent* _role = nullptr;
    std::shared_ptr<widget::TimeFieldCountDown> _timer;
    std::shared_ptr<std::vector<std::string>> _selected = std::make_shared<std::vector<std::string>>();
    std::optional<pbproto::AltarCellInfo> _info;
    static constexpr std::array<int, 5> _stateToCtrlMap{0, 2, 3, 4, 1};
    std::int32_t _newClosetID = 0;
    std::shared_ptr<pbproto::HeroInfo> _heroInfo;
    // The list item the slot wraps: a shorter list disposes it, and the page then drops the slot.
    std::weak_ptr<platform::GObject> _item;

   private:
    void SendCellRequest(pbproto::AltarCellRequestType type) const;
    void ShowCostBox(const std::vector<std::int32_t>& cost, const char* title, const char* formatKey,
                     pbproto::AltarCellRequestType type) const;
    void StartHeroSelection();
    void StartTakeOff();
  };

  // A page: the altar level, the brands and the list of cells.
  class AltarPage : public ui::UIObjectWrap<platform::GComponent> {
   public:
    explicit AltarPage(Page kind) : kind_(kind), _brands(kind == Page::Role ? 5 : 4) {}
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "HeroAltarDialog.AltarPage"; }
    void InitComponent() override;
    // Steps and disposes the slots of the items the list still holds; the others are dropped.
    void Update() override;
    void Dispose() override;
    void Refresh();

    platform::GTextField* _level = nullptr;
    platform::GList* _list = nullptr;
    HeroData* _heroData = nullptr;
    bool _nextCanOpen = false;
    // Empty entries where the package has no brand of that name.
    const std::vector<std::shared_ptr<Brand>>& brands() const { return _brands; }
    // The slot of a shown list item (made on its first render).
    std::shared_ptr<Slot> SlotOf(platform::GObject* item);

   private:
    void RefreshBrands();
    void RenderItem(int index, platform::GObject* item);
    Page kind_;
    std::vector<std::shared_ptr<Brand>> _brands;
    // The live slots of the list's items (made on their first render).
    std::vector<std::shared_ptr<Slot>> LiveSlots();
    std::unordered_map<platform::GObject*, std::shared_ptr<Slot>> slots_;
  };
  class RolePage : public AltarPage {
   public:
    RolePage() : AltarPage(Page::Role) {}
  };
  class EquipPage : public AltarPage {
   public:
    EquipPage() : AltarPage(Page::Equip) {}
  };
  class GemstonePage : public AltarPage {
   public:
    GemstonePage() : AltarPage(Page::Gemstone) {}
  };

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroAltarDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();
  AltarPage* CurrentPage() const;

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _unlockgem = nullptr;
  std::shared_ptr<RolePage> _heroPage;
  std::shared_ptr<EquipPage> _equipPage;
  std::shared_ptr<GemstonePage> _gemPage;
};

class HeroAltarSuccessDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroAltarSuccessDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(const std::string& heroUID);
  void Refresh();

  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _list2 = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GTextField* _level1 = nullptr;
  platform::GTextField* _level2 = nullptr;
  platform::Controller* _state = nullptr;
  std::string _heroUID;
  std::string _modelRes;
  std::vector<std::string> _equips;
  std::vector<std::string> _gemstrons;
};

}  // namespace hero
