// The short-tip stack: each tip enters with its "in" transition, lives 1.75 seconds and leaves
// with "out"; at most six stay (the oldest gives way). UIHelper::ShowTip opens it (an open one is
// reused, so its tips live on) and adds the text.
//
//   co_await ui::UIHelper::ShowTip("Saved");   // joins the list of the one open tip dialog
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace quest {

// One live tip; the countdown lives here, so a re-render keeps a tip's remaining time.
struct TipInfo {
  std::string tip;
  float duration = 0;  // seconds left; 0 or less: expired
};

// The list's item: rich text "text" and transitions "in", "reset", "out".
class TipItem {
 public:
  void Bind(platform::GComponent* root);
  void ShowTip(std::shared_ptr<TipInfo> info, bool ani);
  // The frame's countdown: at 0 the item forgets its tip and plays "out".
  void Tick(float dt);
  void StopAllAni();

  platform::GTextField* _text = nullptr;
  platform::Transition* _in = nullptr;
  platform::Transition* _reset = nullptr;
  platform::Transition* _out = nullptr;
  std::shared_ptr<TipInfo> _info;
};

class SystemTipDialog : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  static constexpr float defaultDuration = 1.75f;
  static constexpr std::size_t maxCount = 6;

  void SetText(const std::string& text) override;
  void ShowTip(const std::string& tip, float duration);
  void InitComponent() override;
  void OnTipRender(int idx, platform::GObject* item);
  void OnUpdate() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SystemTipDialog"; }

  // The live tips, oldest first.
  std::vector<TipInfo> Tips() const;
  platform::GList* List() const { return _list; }
  // The item a list cell is; null for a cell never rendered.
  const TipItem* ItemOf(platform::GObject* cell) const;

 private:
  void DropExpired();

  platform::GList* _list = nullptr;
  std::vector<std::shared_ptr<TipInfo>> _dataSource;
  bool _new = false;
  std::map<platform::GObject*, TipItem> items_;
};

}  // namespace quest
