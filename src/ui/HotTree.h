// Red-dot trees: a HotTree node counts pending things and lights the dots of
// the controllers bound to it; a change of a node's count is added up through
// all its ancestors. HotRote keeps named trees with their initialiser and
// check functions, and a ready-made "Email" tree.
//
//   ui::HotRote rote;
//   rote.AddTree("Mail", [](ui::HotTree* root) { root->AddTree("0"); }, {});
//   rote.GetTree("Mail")->childs["0"]->SetHotNum(3);   // the root now counts 3
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/Controller.h"

namespace platform {
class GObject;
}

namespace ui {

class HotTree {
 public:
  HotTree() = default;
  // A node's children point back at it: a copy would leave them pointing at the original.
  HotTree(const HotTree&) = delete;
  HotTree& operator=(const HotTree&) = delete;
  // Unhooks the children that still name this node as their father, so that a child held
  // elsewhere (HotRote::EmailRead after its tree was registered again) never reaches freed memory.
  ~HotTree();

  bool isRoot = false;
  HotTree* father = nullptr;  // the node that holds this one under its childs; cleared when it goes
  std::function<void(bool)> showHot;
  std::string arg;
  std::string arg2;
  int argInt = 0;
  std::map<std::string, std::shared_ptr<HotTree>> childs;
  bool isShow = false;
  int Id = 0;

  // A controller showing the dot; the entry is empty once its component is gone.
  struct HotItem {
    std::weak_ptr<platform::GObject> owner;
    platform::Controller* controller = nullptr;
    bool Empty() const { return controller == nullptr || owner.expired(); }
  };
  std::vector<HotItem> hotItems;

  int hotNum() const { return _hotNum; }
  // Propagates the change v - count to every ancestor and updates the dots.
  // A negative count is refused with an error line, so the sums stay exact.
  void SetHotNum(int value);

  // Stores `child` (a new node when null) under id unless id is taken; gives the stored node.
  HotTree* AddTree(const std::string& id, std::shared_ptr<HotTree> child = nullptr);
  // Zeroes the child's subtree depth first, then the child; the nodes stay.
  void RemoveTree(const std::string& id);
  void AddhotItems(platform::Controller* controller, bool isClearItem = false, const std::string& id = {});
  void CleaNullhotItems();

 private:
  void ZeroSubtree();
  void SetItemPages();

  int _hotNum = 0;
};

// A check callback with the name of its method: two callbacks are the same
// check when their method names are equal.
struct HotTreeCheckDelegate {
  std::string method;
  std::function<void(HotTree*)> func;
  explicit operator bool() const { return static_cast<bool>(func); }
};

class HotRoteData {
 public:
  HotRoteData(std::string name, std::function<void(HotTree*)> initTree, HotTreeCheckDelegate checkTree);
  // New initialiser, check functions (only checkTree) and a new empty root.
  void Set(std::function<void(HotTree*)> initTree, HotTreeCheckDelegate checkTree);
  void Add(HotTreeCheckDelegate checkTree);
  void CheckAll();

  std::string TreeName;
  std::shared_ptr<HotTree> root;
  std::function<void(HotTree*)> InitFunc;
  std::vector<HotTreeCheckDelegate> CheckFunc;
};

class HotRote {
 public:
  void AddTree(const std::string& treeName, std::function<void(HotTree*)> initTree, HotTreeCheckDelegate checkTree);
  void AddTreeCheckFunc(const std::string& treeName, HotTreeCheckDelegate checkTree);
  void CheckHotRote();
  void CheckOne(const std::string& treeName);
  // The root, or null with a warning for an unregistered name.
  HotTree* GetTree(const std::string& treeName);
  void AddhotItems(const std::string& treeName, platform::Controller* controller, bool isClearItem = false);
  void EmailInit();
  // Zeroes the "Email" tree's children "0" and "1" (of that tree's root when root is null).
  void CheckNewEmail(HotTree* root);

  std::map<std::string, HotRoteData> allHot;
  std::shared_ptr<HotTree> EmailRead;
  std::shared_ptr<HotTree> EmailAward;
};

}  // namespace ui
