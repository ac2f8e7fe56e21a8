/*
 * Fills an object's members by name: the object describes its fields as closures over the members
 * themselves, and BindFields runs those closures against the controls gathered below a root.
 * Controllers and transitions are asked of the root directly, while controls and wrappers are
 * matched against the gathered list, which then goes to the attached handlers. The handlers, the
 * last id and the pooled lists are process-wide statics without a lock, so binding belongs on one
 * thread.
 */
#include "ui/UIControlBinding.h"

#include <map>

#include "core/Log.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "ui/UIDialog.h"

namespace ui {

namespace detail_UIControlBinding {
// Ordered by id, so handlers run in the order they were attached and the next one can be found
// even after the current id is erased.
std::map<int, UIControlBinding::CustomDataHandler>& Handlers() {
  static std::map<int, UIControlBinding::CustomDataHandler> handlers;
  return handlers;
}
int& LastId() {
  static int id = 0;
  return id;
}
// Folds only ASCII letters; other bytes must match exactly. "BtnClose" equals "btnclose".
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
// Pooled lists: binding allocates only the wrappers it creates.
struct Pools {
  // Emptied vectors that keep their capacity. A binding takes its lists out of the pool, so one
  // started inside another (from a wrapper's set-up) works on lists of its own.
  std::vector<std::vector<platform::GObject*>> controls;
  std::vector<BindFieldList> fields;
};
Pools& ThePools() {
  static Pools pools;
  return pools;
}
}  // namespace detail_UIControlBinding

// The closures hold a reference to the member, so the described object must outlive them. A name
// the root does not know leaves the field null.
void BindFieldList::Controller(std::string name, platform::Controller*& field) {
  Field f{std::move(name), "Controller", Kind::Controller, {}, {}, {}, {}, false, {}};
  f.isSet = [&field] { return field != nullptr; };
  f.fromRoot = [&field](platform::GComponent& root, std::string_view n) {
    if (auto* c = root.GetController(n)) field = c;
  };
  fields_.push_back(std::move(f));
}

void BindFieldList::Transition(std::string name, platform::Transition*& field) {
  Field f{std::move(name), "Transition", Kind::Transition, {}, {}, {}, {}, false, {}};
  f.isSet = [&field] { return field != nullptr; };
  f.fromRoot = [&field](platform::GComponent& root, std::string_view n) {
    if (auto* t = root.GetTransition(n)) field = t;
  };
  fields_.push_back(std::move(f));
}

void UIControlBinding::GetChildControls(platform::GComponent& parent, std::vector<platform::GObject*>& out) {
  for (int i = 0; i < parent.NumChildren(); ++i) out.push_back(parent.GetChildAt(i));
}

// `out` is both result and work queue: a root with A (holding A1) and B gives A, B, A1. It must
// start empty, or entries already in it are expanded too. The loop goes by index because push_back
// may move the elements.
void UIControlBinding::GetAllControls(platform::GComponent& root, std::vector<platform::GObject*>& out) {
  GetChildControls(root, out);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (auto* com = out[i]->AsCom()) GetChildControls(*com, out);
  }
}

void UIControlBinding::BindFields(IBindable* obj, platform::GObject* rootObj) {
  using namespace detail_UIControlBinding;
  if (!obj || !rootObj) return;
  platform::GComponent* root = rootObj->AsCom();
  if (!root) return;
  auto* dialog = dynamic_cast<UIDialog*>(obj);
  auto* wrapOwner = dynamic_cast<IUIObjectWrap*>(obj);
  auto& pools = ThePools();
  BindFieldList fields;
  if (!pools.fields.empty()) {
    fields = std::move(pools.fields.back());
    pools.fields.pop_back();
  }
  std::vector<platform::GObject*> controls;
  if (!pools.controls.empty()) {
    controls = std::move(pools.controls.back());
    pools.controls.pop_back();
  }
  fields.Clear();
  controls.clear();
  obj->DescribeFields(fields);
  bool regather = false;
  GetAllControls(*root, controls);
  for (auto& f : fields.Fields()) {
    // A field already set is kept, so binding again fills only the gaps.
    if (f.isSet()) continue;
    std::string_view name = f.name;
    // Drops one underscore only: "_title" looks for "title", "__title" for "_title".
    if (!name.empty() && name.front() == '_') name.remove_prefix(1);
    if (f.kind == BindFieldList::Kind::Controller || f.kind == BindFieldList::Kind::Transition) {
      f.fromRoot(*root, name);
      continue;
    }
    for (platform::GObject* control : controls) {
      if (!EqualsIgnoreCase(control->Name(), name)) continue;
      if (f.kind == BindFieldList::Kind::Wrap) {
        auto wrap = f.makeWrap();
        // The first control of the name decides for a wrapper. A refusal is logged, yet the
        // wrapper stays in its field and is still added as a child.
        if (!wrap->SetPayload(control)) {
          core::Log::Error(obj->BindClassName() + "绑定[" + wrap->BindClassName() + "  " + f.name + "]时，其同名UI控件" +
                           control->Name() + "的类型<" + control->TypeName() + ">不是所指定类型<" + wrap->ContentType() +
                           ">\n可能导致逻辑错误，请检查代码或UI工程中界面使用的控件类型");
        }
        if (dialog)
          dialog->AddChild(wrap);
        else if (wrapOwner)
          wrapOwner->AddChild(wrap);
        regather = true;
        break;
      }
      // A control of the right name but another class does not end the search; a later one may
      // still fit.
      if (f.accept(control)) {
        if (f.isUpdate && dialog) {
          // The pointer shares ownership of the control but points at its IUIUpdate part, so the
          // child list keeps the control alive.
          auto* update = dynamic_cast<IUIUpdate*>(control);
          dialog->AddChild(std::shared_ptr<IUIUpdate>(control->shared_from_this(), update));
        }
        break;
      }
    }
    // A wrapper's set-up may change the tree it stands in (a page that drops the buttons this
    // build does not offer disposes them): the controls are gathered again after each wrapper,
    // so that no later field and no handler meets a control that is gone.
    if (regather) {
      regather = false;
      controls.clear();
      GetAllControls(*root, controls);
    }
  }
  // The handlers attached when the raise begins, each looked up again by id: a handler may attach
  // or detach handlers (itself too) while it runs, which would leave a held iterator dangling.
  const int lastAttached = LastId();
  for (auto it = Handlers().begin(); it != Handlers().end() && it->first <= lastAttached;) {
    const int id = it->first;
    // Copied, because a handler that detaches itself would otherwise destroy the function while it
    // runs.
    const UIControlBinding::CustomDataHandler handler = it->second;
    if (handler) handler(controls);
    it = Handlers().upper_bound(id);
  }
  // Cleared before pooling, so that no closure over obj and no control pointer outlives this call.
  fields.Clear();
  controls.clear();
  pools.fields.push_back(std::move(fields));
  pools.controls.push_back(std::move(controls));
}

// Ids start at 1 and are not reused after a removal.
int UIControlBinding::AddCustomDataHandle(CustomDataHandler handler) {
  const int id = ++detail_UIControlBinding::LastId();
  detail_UIControlBinding::Handlers().emplace(id, std::move(handler));
  return id;
}

void UIControlBinding::RemoveCustomDataHandle(int id) { detail_UIControlBinding::Handlers().erase(id); }

}  // namespace ui
