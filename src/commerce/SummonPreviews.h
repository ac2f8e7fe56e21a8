// Read-only views of what a draw can give. ChanceDialog lists one chance table (ChanceCamp)
// per pool and a rules row after them; RolePreviewDialog previews the heroes of one race pool,
// one RolePreItem row per line of the pool's description with the hero cells that line covers.
//
//   auto chances = co_await ui::UIHelper::OpenDialog<commerce::ChanceDialog>();
//   chances->Assign(title, {2, 1}, config::ClientParameterTable::DefaultDrawRule);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class DrawPool;
}

namespace commerce {

class ChanceCamp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChanceCamp"; }
  // A pool's chance table; nothing without its row.
  void Assign(std::int32_t poolId);
  // The rules row.
  void Assign(const std::string& title, const std::string& content);

  // The pool's id (0 for the rules row); its row is looked up when a line is drawn, so a reload of
  // the pool table is read afresh.
  std::int32_t _poolId = 0;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _content = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;
};

class ChanceDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ChanceDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(const std::string& title, std::vector<std::int32_t> poolId, std::vector<std::string> content);

  std::vector<std::int32_t> _pools;
  std::vector<std::string> _lastContent;
  platform::GTextField* _title = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _backBtn = nullptr;

 private:
  void Render(int index, platform::GObject* item);
  std::map<platform::GObject*, std::shared_ptr<ChanceCamp>> camps_;
};

class RolePreItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RolePreItem"; }
  void Assign(const config::DrawPool* pool, const std::string& desc, std::int32_t index);
  // The hero items of a preview row: for row 0 the produce of every third RandomList entry
  // (0, 3, ...), for later rows the produce of BaseId; a missing produce row ends the walk.
  static std::vector<std::int32_t> HeroItems(const config::DrawPool& pool, std::int32_t index);

  const config::DrawPool* _pool = nullptr;
  std::int32_t _index = 0;
  std::string _desc;
  std::vector<std::int32_t> _heroList;
  platform::GTextField* desc = nullptr;
  platform::GList* list = nullptr;

 private:
  void RenderHero(int index, platform::GObject* cell);
};

class RolePreviewDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "RolePreviewDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t poolId);

  // The pool's id; its row is looked up when a row is drawn, so a reload of the pool table is read
  // afresh.
  std::int32_t _id = 0;
  platform::GList* _list = nullptr;
  platform::GButton* _backBtn = nullptr;

 private:
  void Render(int index, platform::GObject* item);
  std::map<platform::GObject*, std::shared_ptr<RolePreItem>> rows_;
};

}  // namespace commerce
