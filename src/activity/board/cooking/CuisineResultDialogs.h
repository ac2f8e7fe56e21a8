// The dialogs that report a finished dish of the cooking board: the one-time show of a dish
// finished for the first time (CuisineMaxShowDialog, which then opens the settlement), the
// settlement with the dish, its points and the way to the contest (CuisineSettlementDialog), and
// the list of side dishes a finish without a dish brought (CuisineResultDialog). CuisineResultItem
// shows a dish or a side dish with its score; the contest screens use it too. They send nothing.
//
//   auto show = co_await ui::UIHelper::OpenDialog<activity::CuisineMaxShowDialog>("CuisineMaxShowDialog");
//   show->Assign(dish, score, seasonId, subId, [] { /* the settlement is on screen */ });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/cooking.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityDish;
class ActivitySeason;
}  // namespace config
namespace platform {
class Controller;
class GList;
}  // namespace platform

namespace activity {

// A dish (with a score, or none for a negative one) or a side dish (level and score).
class CuisineResultItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "CuisineResultItem"; }
  std::string BindClassName() const override { return "CuisineResultItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(const config::ActivityDish* info, std::int32_t score);
  void Assign(const pbproto::SideDishInfo* info, const config::ActivitySeason* table);
  void SetSelect(std::int32_t select);
  void SetIsMe(bool isMe);

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _levelTex = nullptr;
  platform::GTextField* _numTex = nullptr;
  platform::GTextField* _num2Tex = nullptr;
  platform::Controller* _level = nullptr;
  platform::Controller* _score = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _isMe = nullptr;
  platform::Controller* _color = nullptr;
};

class CuisineSettlementDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "CuisineSettlementDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const config::ActivityDish* dishInfo, std::int32_t score, std::int32_t seasonId, std::int32_t subId);
  // Shows the node's finished dish; nothing when it holds none.
  void Refresh();
  // The contest page through the season's contest entry, then closes.
  void OnClickGoToGame();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GTextField* _score2 = nullptr;
  platform::GTextField* _total = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GButton* _go = nullptr;
  platform::GButton* _close = nullptr;

  const config::ActivityDish* _dishInfo = nullptr;
  std::int32_t _seasonId = 0;
  std::int32_t _subId = 0;
  std::int32_t _scoreValue = 0;
};

class CuisineMaxShowDialog : public ui::UIDialog {
 public:
  // The show's model; its skeleton plays at this multiple of its authored speed.
  static constexpr const char* kShowRes = "SP:faguangliaoli_maxshow*1";
  static constexpr float kTimeScale = 2;

  std::string BindClassName() const override { return "CuisineMaxShowDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // The platform's 3D loaders hold a skeleton without running it: the show runs its own.
  void OnUpdate() override;
  void OnClose() override;

  void Assign(const config::ActivityDish* info, std::int32_t score, std::int32_t seasonId, std::int32_t subId,
              std::function<void()> callback);
  // Plays `anim` once on the show's skeleton. A show that cannot load (no resource, the load
  // failed, the loader is gone) goes straight on to the settlement, so the board's finish ends.
  platform::Task<> ShowFinishSpine(std::string anim);
  void FinishAnimationCompleted();
  platform::Task<> OpenSettlementDialog();

  platform::GLoader3D* _maxshow = nullptr;
  const config::ActivityDish* _dishInfo = nullptr;
  std::function<void()> _callback;
  std::int32_t _seasonId = 0;
  std::int32_t _subId = 0;
  std::int32_t _score = 0;

 private:
  bool _finished = false;
};

class CuisineResultDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "CuisineResultDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t seasonId);
  // The side dishes of the board that the previous board held by neither level nor score.
  void Refresh();

  platform::GComponent* _widget = nullptr;
  platform::GList* _resultList = nullptr;
  platform::GTextField* _score = nullptr;
  platform::Controller* _total = nullptr;
  std::vector<pbproto::SideDishInfo> _sideDishInfo;
  std::vector<pbproto::SideDishInfo> _oldSideDishInfo;
  std::vector<pbproto::SideDishInfo> _showSideDishInfo;
  // The season; the list looks its row up on each render, so a reload of the season table is read
  // on the next one.
  std::int32_t _seasonId = 0;
};

}  // namespace activity
