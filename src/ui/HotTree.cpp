/*
 * Keeps red-dot counts in trees and mirrors them on UI controllers. SetHotNum is the centre: it
 * passes the change to the father first, then updates the node's own dot, so one call on a leaf
 * refreshes the path up to the root. HotRote maps names to trees; registering a tree builds it
 * through its initialiser, and the check functions later recompute counts by calling SetHotNum on
 * its nodes. Checks and initialisers may register trees themselves, so the code holds roots by
 * shared pointer and looks entries up again after such calls.
 */
#include "ui/HotTree.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/uitk/GObject.h"

namespace ui {

HotTree::~HotTree() {
  for (auto& [id, child] : childs) {
    // AddTree on another node may have given the child a new father since; that link must stay.
    if (child && child->father == this) child->father = nullptr;
  }
}

void HotTree::SetHotNum(int value) {
  if (value < 0) {
    platform::Debug::LogError("[HotTree] refused negative red-dot count " + std::to_string(value) + " (count " +
                              std::to_string(_hotNum) + ", arg \"" + arg + "\")");
    return;
  }
  const int current = _hotNum;
  if (value != current) {
    if (father) {
      // Only the difference travels up. With a father at 5, a child going from 3 to 0 gives 5 + 0
      // - 3 = 2, and the father then passes its own change of -3 on. The sum is made in 64 bits so
      // it cannot overflow before it is capped at INT32_MAX. A sum below zero is passed as -1,
      // which the father refuses, keeping its count.
      const long long sum = static_cast<long long>(father->_hotNum) + value - current;
      father->SetHotNum(sum < 0 ? -1 : static_cast<int>(std::min<long long>(sum, INT32_MAX)));
    }
    // The flag flips only when the count reaches or leaves zero; going from 2 to 5 keeps it lit.
    if (value == 0) {
      isShow = false;
    } else if (current == 0) {
      isShow = true;
    }
    if (showHot) showHot(isShow);
    SetItemPages();
  }
  // Stored last, because the difference above needs the old count. A showHot callback that reads
  // hotNum() therefore still sees the old value and should rely on its argument.
  _hotNum = value;
}

void HotTree::SetItemPages() {
  // Uses isShow rather than the count, which SetHotNum has not stored yet at this point. Page 0 is
  // off and page 1 is on.
  const int page = isShow ? 1 : 0;
  for (auto& item : hotItems) {
    // The controller is a raw pointer, valid only while its owner lives, so this test must come
    // before any use of it.
    if (item.Empty()) continue;
    if (item.controller->PageCount() > page) item.controller->SetSelectedIndex(page);
  }
}

HotTree* HotTree::AddTree(const std::string& id, std::shared_ptr<HotTree> child) {
  auto it = childs.find(id);
  if (it != childs.end()) return it->second.get();
  if (!child) child = std::make_shared<HotTree>();
  // Only the link is made: a count the child already has is not added here, so a reused node
  // should join at 0 for the sums to match.
  child->father = this;
  HotTree* raw = child.get();
  childs.emplace(id, std::move(child));
  return raw;
}

void HotTree::ZeroSubtree() {
  for (auto& [id, child] : childs) {
    if (child) child->ZeroSubtree();
  }
  // By now the children have taken their shares away, and only a count set on this node itself is
  // left. With children at 3 and 4 under a node at 7, the node goes 7, 4, 0 and this call changes
  // nothing.
  SetHotNum(0);
}

void HotTree::RemoveTree(const std::string& id) {
  auto it = childs.find(id);
  if (it == childs.end() || !it->second) return;
  it->second->ZeroSubtree();
}

void HotTree::AddhotItems(platform::Controller* controller, bool isClearItem, const std::string& /*id*/) {
  if (controller) {
    const bool listed =
        std::any_of(hotItems.begin(), hotItems.end(), [controller](const HotItem& h) { return h.controller == controller; });
    if (!listed) {
      HotItem item;
      item.controller = controller;
      // A controller without an owner leaves this pointer empty, so the entry counts as empty and
      // later updates skip it.
      if (controller->Owner()) item.owner = controller->Owner()->weak_from_this();
      hotItems.push_back(std::move(item));
    }
    // A controller bound late shows the present state at once instead of waiting for the next
    // change.
    const int page = _hotNum > 0 ? 1 : 0;
    if (controller->PageCount() > page) controller->SetSelectedIndex(page);
  }
  if (isClearItem) CleaNullhotItems();
}

void HotTree::CleaNullhotItems() {
  hotItems.erase(std::remove_if(hotItems.begin(), hotItems.end(), [](const HotItem& h) { return h.Empty(); }), hotItems.end());
}

HotRoteData::HotRoteData(std::string name, std::function<void(HotTree*)> initTree, HotTreeCheckDelegate checkTree)
    : TreeName(std::move(name)), root(std::make_shared<HotTree>()), InitFunc(std::move(initTree)) {
  root->isRoot = true;
  if (checkTree) CheckFunc.push_back(std::move(checkTree));
}

void HotRoteData::Set(std::function<void(HotTree*)> initTree, HotTreeCheckDelegate checkTree) {
  InitFunc = std::move(initTree);
  CheckFunc.clear();
  if (checkTree) CheckFunc.push_back(std::move(checkTree));
  // Dropping the old root frees it unless someone still holds it; its surviving children are then
  // unhooked by the destructor.
  root = std::make_shared<HotTree>();
  root->isRoot = true;
}

void HotRoteData::Add(HotTreeCheckDelegate checkTree) {
  if (checkTree) CheckFunc.push_back(std::move(checkTree));
}

void HotRoteData::CheckAll() {
  // A check may add checks; run over a copy, holding the root it was given.
  auto checks = CheckFunc;
  auto held = root;
  for (auto& check : checks) {
    if (check.func) check.func(held.get());
  }
}

void HotRote::AddTree(const std::string& treeName, std::function<void(HotTree*)> initTree, HotTreeCheckDelegate checkTree) {
  auto it = allHot.find(treeName);
  const bool hasInit = static_cast<bool>(initTree);
  if (it != allHot.end()) {
    platform::Debug::LogError("警告重复添加了红点树" + treeName);
    // The initialiser is copied, not moved, because it is called further down.
    it->second.Set(initTree, std::move(checkTree));
  } else {
    it = allHot.emplace(treeName, HotRoteData(treeName, initTree, std::move(checkTree))).first;
  }
  // Runs after the entry is stored, so the initialiser can find its own tree by name. The local
  // shared pointer keeps the root alive even if the initialiser registers the same name again. The
  // check is only stored here, unlike in AddTreeCheckFunc, which runs it immediately.
  if (hasInit) {
    auto root = it->second.root;
    initTree(root.get());
  }
}

void HotRote::AddTreeCheckFunc(const std::string& treeName, HotTreeCheckDelegate checkTree) {
  if (!checkTree) return;
  auto it = allHot.find(treeName);
  if (it == allHot.end()) {
    platform::Debug::LogError("警告红点树" + treeName + "还未生成");
    return;
  }
  for (const auto& existing : it->second.CheckFunc) {
    if (existing.method == checkTree.method) {
      platform::Debug::LogError("警告重复添加了红点树Check方法" + treeName + " " + existing.method);
      return;
    }
  }
  auto root = it->second.root;
  checkTree.func(root.get());
  // The check may have registered trees; look the entry up again.
  it = allHot.find(treeName);
  if (it != allHot.end()) it->second.Add(std::move(checkTree));
}

void HotRote::CheckHotRote() {
  // Names are collected first, so the map is not walked while checks add to it; trees added during
  // this pass wait for the next one.
  std::vector<std::string> names;
  names.reserve(allHot.size());
  for (const auto& [name, data] : allHot) names.push_back(name);
  for (const auto& name : names) CheckOne(name);
}

void HotRote::CheckOne(const std::string& treeName) {
  auto it = allHot.find(treeName);
  if (it == allHot.end()) return;
  it->second.CheckAll();
}

HotTree* HotRote::GetTree(const std::string& treeName) {
  auto it = allHot.find(treeName);
  if (it == allHot.end()) {
    platform::Debug::LogError("警告红点树" + treeName + "还未生成");
    return nullptr;
  }
  return it->second.root.get();
}

void HotRote::AddhotItems(const std::string& treeName, platform::Controller* controller, bool isClearItem) {
  HotTree* root = GetTree(treeName);
  if (root) root->AddhotItems(controller, isClearItem);
}

void HotRote::EmailInit() {
  EmailRead = std::make_shared<HotTree>();
  EmailAward = std::make_shared<HotTree>();
  // The initialiser captures copies of the pointers, so it keeps these two nodes alive as long as
  // the entry stores it.
  auto read = EmailRead;
  auto award = EmailAward;
  AddTree("Email",
          [read, award](HotTree* root) {
            root->AddTree("0", read);
            root->AddTree("1", award);
          },
          {});
  CheckNewEmail(nullptr);
}

void HotRote::CheckNewEmail(HotTree* root) {
  if (!root) {
    auto it = allHot.find("Email");
    if (it == allHot.end()) return;
    root = it->second.root.get();
  }
  for (const char* id : {"0", "1"}) {
    // Uses find because operator[] would insert a null child for a missing id.
    auto child = root->childs.find(id);
    if (child != root->childs.end() && child->second) child->second->SetHotNum(0);
  }
}

}  // namespace ui
