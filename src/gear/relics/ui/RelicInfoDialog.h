// The relic collection screen: five pages (the player's relics, the suits, the handbook of the
// seasons reached, the relics that can rise a star, the relics that can level), filtered by
// season through a combo box, with the relic count, the popup of the summed attributes and the
// one-key activation of relics whose fragments are complete. A relic tap opens the relic detail
// ("RelicDetailDialog", through IRelicDetailView) with every relic of the page; the handbook
// opens it as a preview. While another dialog covers the screen, data changes only update its
// red dots; the list follows once it is on top again.
//
//   hero::OpenDialogByName("RelicInfoDialog").Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gear/relics/RelicWrapInfo.h"
#include "gear/relics/ui/RelicInfoWidgets.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class GComboBox;
class GList;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
}

namespace gear {

// The relic detail as the relic lists open it: the relic, the page's relics to page through,
// and whether it only previews.
class IRelicDetailView {
 public:
  virtual ~IRelicDetailView() = default;
  virtual void Assgin(std::int32_t relicId, std::vector<RelicWrapInfo> list, bool isPrview) = 0;
};

class RelicInfoDialog : public ui::UIDialog {
 public:
  static constexpr const char* kDetailDialog = "RelicDetailDialog";
  static constexpr const char* kTitleUrl = "ui://Treasure/Unit_treasureTitle";
  ~RelicInfoDialog() override;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RelicInfoDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void Refresh();
  void SetRedDot();
  void SetOnekey();
  void OneKeyRelic();
  void ClickInfo();
  // A tap anywhere: closes the popup unless it is the frame of the info button's tap.
  void OnClickedMask();
  void OpenDialog(std::int32_t RelicId);
  int Page() const;

  // Groups of the page in display order (key, relics).
  std::vector<std::pair<std::int32_t, std::vector<RelicWrapInfo>>> showInfo;
  std::map<std::int32_t, std::map<std::int32_t, double>> _attData;
  std::vector<std::int32_t> keys;
  std::vector<ShowRelicListData> valuesCount;
  std::int32_t seasonType = 0;
  std::int64_t _visibleFrame = -1;
  std::map<int, std::int32_t> _Filer;
  bool needRefresh = false;

  platform::Controller* _page = nullptr;
  platform::GList* _relic = nullptr;
  platform::GList* _suit = nullptr;
  platform::GList* _addlist = nullptr;
  platform::GComboBox* _combo = nullptr;
  platform::GTextField* _count = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _addition = nullptr;
  platform::Controller* _onekeyState = nullptr;
  platform::GButton* _rule = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _onekeyBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _relicBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _risingstarBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _upgradeBtn;
  // The tab buttons of pages 2 (handbook) and 1 (suits), without red dots.
  platform::GButton* _handbookBtn = nullptr;
  platform::GButton* _suitBtn = nullptr;

 private:
  void FillPage();
  void SortShowInfo();
  void ShowInfo();
  void OnRenderItem(int i, platform::GObject* obj);
  int _maskListener = -1;
};

}  // namespace gear
