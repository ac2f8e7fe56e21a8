/*
 * Checks the class-typed side of UIHelper, then the UIObjectWrap wrappers that bind C++ fields to
 * controls. The dialog tests take a class to its template row, open it through the dialog manager
 * and step the TestPlayer until the task completes. The wrapper tests need no manager: they build
 * small control trees by hand and bind wrappers to them. Those wrappers write to one global log,
 * which must be cleared before a sequence is compared.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GScrollComponent.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIObjectWrap.h"

namespace ui {

class TypedBagDialog : public UIDialog {
 public:
  std::string BindClassName() const override { return "TypedBagDialog"; }
  // Counting reopens lets a test tell an instance that was brought back from one that was merely
  // found.
  void ReOpen(const Args& args) override { ++reopens; }
  int reopens = 0;
};
// A subclass registered under the base's row counts as another class.
class TypedBagSkinDialog : public TypedBagDialog {};
// Has neither a template row nor a registration, so it drives the failure path of the typed calls.
class TypedNoRowDialog : public UIDialog {
 public:
  std::string BindClassName() const override { return "TypedNoRowDialog"; }
};
// Three cases of URL lookup: a class with its own declaration, one without, and a subclass of the
// declared one.
class TypedCell {};
class TypedPlainCell {};
class TypedSubCell : public TypedCell {};
template <>
struct ComponentUrlOf<TypedCell> {
  // A template specialization applies to exactly the type it names, so TypedSubCell does not
  // inherit this URL.
  static constexpr const char* value = "ui://Typed/Cell";
};

namespace {

class TypedAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
    UIHelper::Reset();
    auto pkg = platform::UIPackage::AddPackage("Typed");
    platform::ObjectDesc panel;
    pkg->AddComponentDesc("Panel", panel);
    pkg->AddComponentDesc("Cell", panel);
    pkg->AddComponentDesc("Other", panel);
    // The second package offers a component of the same name, "Panel", so a dialog whose package
    // is replaced still finds its component.
    platform::UIPackage::AddPackage("TypedSkin")->AddComponentDesc("Panel", panel);
    UITemplateRow& r = rows_["TypedBagDialog"];
    r.Name = "TypedBagDialog";
    r.Package = {"Typed"};
    r.Component = "Panel";
    r.Layer = DialogLayer::Popop;
    UITemplateSource::SetLookup([this](std::string_view n) -> const UITemplateRow* {
      auto it = rows_.find(std::string(n));
      return it == rows_.end() ? nullptr : &it->second;
    });
    UIHelper::InstallHooks();
    UIDialogManager::Instance().Init({MakeDialogType<TypedBagDialog>("TypedBagDialog")}, {});
  }
  void TearDown() override {
    UITemplateSource::SetLookup(nullptr);
    // Package replacements are static state that SetUp does not clear. Left in place, the "Typed"
    // to "TypedSkin" mapping would reach the next test.
    UIPkgReplaceHelper::Clear();
    UIHelper::Reset();
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
  }
  // Steps at most the given number of frames, by default 5 of 0.02 s, and stops as soon as the
  // task completes. Null can mean an unfinished task, which also records a failure, or a finished
  // open that produced no dialog. EXPECT is used because the ASSERT macros cannot be used in a
  // function that returns a value.
  template <class T>
  std::shared_ptr<T> Finish(platform::Task<std::shared_ptr<T>>& task, int frames = 5) {
    for (int i = 0; i < frames && !task.IsCompleted(); ++i) player_.Step(0.02);
    EXPECT_TRUE(task.IsCompleted());
    return task.IsCompleted() ? task.Result() : nullptr;
  }

  platform::TestPlayer player_;
  std::map<std::string, UITemplateRow> rows_;
};

TEST_F(TypedAccessTest, OpenFindAndCloseByClass) {
  EXPECT_EQ(UIHelper::DialogClassName<TypedBagDialog>(), "TypedBagDialog");
  auto task = UIHelper::OpenDialog<TypedBagDialog>();
  EXPECT_TRUE(UIHelper::IsOpeningOrOpend<TypedBagDialog>());  // from the start of the open
  // The open has begun but no frame has run, so the dialog counts as opening without being
  // visible.
  EXPECT_FALSE(UIHelper::IsDialogVisible<TypedBagDialog>());
  auto bag = Finish(task);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(UIHelper::GetDialog<TypedBagDialog>(), bag);
  EXPECT_TRUE(UIHelper::IsDialogVisible<TypedBagDialog>());
  EXPECT_TRUE(UIHelper::IsAcitveStackTopeast<TypedBagDialog>(true));
  // The open dialog is a TypedBagDialog, so asking for its subclass must fail.
  EXPECT_FALSE(UIHelper::IsAcitveStackTopeast<TypedBagSkinDialog>(false));
  EXPECT_EQ(bag->Params.dialogType.name, "TypedBagDialog");

  // A single instance is brought back with the new arguments; allowMultiple makes another.
  auto again = UIHelper::OpenDialog<TypedBagDialog>(UIDialog::Args(std::string("tab2")), false);
  // The same pointer together with a reopen count of 1 shows that the existing instance was reused
  // and given the new arguments.
  EXPECT_EQ(Finish(again), bag);
  EXPECT_EQ(bag->reopens, 1);
  auto second = UIHelper::OpenDialog<TypedBagDialog>(UIDialog::Args{}, false, true);
  auto other = Finish(second);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, bag);

  // Two instances are open at this point; the check below covers the first one. The shared pointer
  // keeps it readable after it has closed.
  UIHelper::CloseDialog<TypedBagDialog>();
  player_.StepFrames(3, 0.02);
  EXPECT_EQ(bag->state, State::Close);
}

// Opened by its name alone, a screen is the class registered for the name; a name with a row but
// no class is a plain dialog of its package.
TEST_F(TypedAccessTest, AScreenOpenedByNameIsItsRegisteredClass) {
  // The template argument only sets the static type of the result. The cast below shows that the
  // object itself is of the class registered for the name.
  auto task = UIHelper::OpenDialog<UIDialog>("TypedBagDialog");
  auto bag = Finish(task);
  ASSERT_NE(bag, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TypedBagDialog>(bag), nullptr);
  UIHelper::CloseDialog("TypedBagDialog", true);
  player_.Step(0.02);

  // Adding a row while the lookup is installed is enough to make the name known, since the lookup
  // reads the live map. The copy brings the package, component and layer along, and Name is then
  // changed to match the new key.
  UITemplateRow& plain = rows_["TypedPlainDialog"];
  plain = rows_["TypedBagDialog"];
  plain.Name = "TypedPlainDialog";
  auto plainTask = UIHelper::OpenDialog<UIDialog>("TypedPlainDialog");
  auto opened = Finish(plainTask);
  ASSERT_NE(opened, nullptr);
  // A failed cast proves that the copied row did not carry the bag's class over; the class follows
  // the name, not the row's contents.
  EXPECT_EQ(std::dynamic_pointer_cast<TypedBagDialog>(opened), nullptr);
}

TEST_F(TypedAccessTest, ASubclassOnTopIsNotTheClass) {
  // The skin subclass opens under the base's row (a configuration with its class).
  UIConfig config = UIHelper::GetConfig<TypedBagDialog>();
  // Only the class is swapped. The configuration keeps the row's name, so the skin is opened and
  // later found as "TypedBagDialog".
  config.dialogType = MakeDialogType<TypedBagSkinDialog>("TypedBagDialog");
  auto task = UIHelper::OpenDialog<TypedBagDialog>(config, UIDialog::Args{});
  auto skin = Finish(task);
  ASSERT_NE(skin, nullptr);
  // The test for the top of the stack compares the exact class, whereas GetDialog below accepts a
  // subclass found under the row's name.
  EXPECT_FALSE(UIHelper::IsAcitveStackTopeast<TypedBagDialog>(false));
  EXPECT_TRUE(UIHelper::IsAcitveStackTopeast<TypedBagSkinDialog>(false));
  EXPECT_EQ(UIHelper::GetDialog<TypedBagDialog>(), skin);         // found by the row's name, and it is a TypedBagDialog
  EXPECT_EQ(UIHelper::GetDialog<TypedBagSkinDialog>(), nullptr);  // its row names another dialog
}

TEST_F(TypedAccessTest, AClassWithoutARowAndAReplacedPackage) {
  // Capturing must start before GetConfig, because the missing row is reported during that call.
  core::LogCapture log;
  UIConfig config = UIHelper::GetConfig<TypedNoRowDialog>();
  ASSERT_EQ(log.OfType(platform::LogType::Error).size(), 1u);
  EXPECT_EQ(log.OfType(platform::LogType::Error)[0].message, "[UIHelper] 未能在UITemplate对应的配置 TypedNoRowDialog");
  // Without a row the configuration still carries the class and its name, while the fields that
  // come from a row stay empty.
  EXPECT_TRUE(config.dialogType);
  EXPECT_EQ(config.dialogType.name, "TypedNoRowDialog");
  EXPECT_TRUE(config.DialogName.empty());
  EXPECT_TRUE(config.PackageName.empty());
  EXPECT_TRUE(config.ComponentName.empty());
  EXPECT_EQ(config.Layer, UILayer::None);

  // Clearing drops the line from GetConfig, so the search below sees only what the open itself
  // logs.
  log.Clear();
  auto task = UIHelper::OpenDialog<TypedNoRowDialog>();
  EXPECT_EQ(Finish(task), nullptr);
  // An open may log more than one error, so the loop looks for the manager's line anywhere among
  // them. Calling rfind with position 0 tests for a prefix.
  bool managerLine = false;
  for (const auto& line : log.OfType(platform::LogType::Error))
    managerLine = managerLine || line.message.rfind("[UIDialogManager] Open Error : ", 0) == 0;
  EXPECT_TRUE(managerLine);
  EXPECT_EQ(UIHelper::GetDialog<TypedNoRowDialog>(), nullptr);
  EXPECT_FALSE(UIHelper::IsDialogVisible<TypedNoRowDialog>());
  UIHelper::CloseDialog<TypedNoRowDialog>();  // nothing to close

  // The replacement is applied when a configuration is built. The stored row keeps "Typed", as the
  // check on rows_ shows, so clearing the replacement restores the old package.
  UIPkgReplaceHelper::ReplacePkg("Typed", "TypedSkin");
  EXPECT_EQ(UIHelper::GetConfig<TypedBagDialog>().PackageName, (std::vector<std::string>{"TypedSkin"}));
  EXPECT_EQ(rows_["TypedBagDialog"].Package, (std::vector<std::string>{"Typed"}));
  auto skinned = UIHelper::OpenDialog<TypedBagDialog>();
  auto bag = Finish(skinned);
  ASSERT_NE(bag, nullptr);
  ASSERT_FALSE(bag->packages().empty());
  EXPECT_EQ(bag->packages()[0]->Name(), "TypedSkin");
}

TEST_F(TypedAccessTest, ComponentUrlsAndItemProviders) {
  EXPECT_EQ(UIHelper::GetComponentUrl<TypedCell>(), "ui://Typed/Cell");
  EXPECT_EQ(UIHelper::GetComponentUrl<TypedPlainCell>(), "");
  // The function returns a reference, and equal addresses show that the empty string behind it
  // persists between calls and is not a temporary.
  EXPECT_EQ(&UIHelper::GetComponentUrl<TypedPlainCell>(), &UIHelper::GetComponentUrl<TypedPlainCell>());  // kept
  EXPECT_EQ(UIHelper::GetComponentUrl<TypedSubCell>(), "");  // the base's declaration does not count

  platform::GList list("list");
  list.SetDefaultItem("ui://Typed/Cell");
  // The three entries cover a URL from the provider ("other") and two empty answers, which fall
  // back to the default item. Index 3 has no data at all and must also get the default.
  std::vector<std::string> data = {"other", "", "plain"};
  UIHelper::SetItemProvider<std::string>(
      list, &data, [](const std::string& d) { return d == "other" ? std::string("ui://Typed/Other") : std::string(); });
  list.SetNumItems(4);  // one more item than data
  ASSERT_NE(list.GetItemAt(3), nullptr);
  EXPECT_EQ(list.GetItemAt(0)->ResourceURL(), "ui://Typed/Other");
  EXPECT_EQ(list.GetItemAt(1)->ResourceURL(), "ui://Typed/Cell");
  EXPECT_EQ(list.GetItemAt(2)->ResourceURL(), "ui://Typed/Cell");
  EXPECT_EQ(list.GetItemAt(3)->ResourceURL(), "ui://Typed/Cell");

  platform::GList empty("empty");
  empty.SetDefaultItem("ui://Typed/Cell");
  // With null data the provider has nothing to be called with. Its answer "x" would show up as a
  // wrong URL if it were used.
  UIHelper::SetItemProvider<std::string>(empty, nullptr, [](const std::string&) { return std::string("x"); });
  empty.SetNumItems(2);
  ASSERT_NE(empty.GetItemAt(1), nullptr);
  EXPECT_EQ(empty.GetItemAt(1)->ResourceURL(), "ui://Typed/Cell");
}

// ---- Sub-widget wrappers ----

std::vector<std::string> g_wrapLog;

// Logs its calls under a tag. The default argument matters: binding creates the wrapper without
// arguments, so "leaf" marks one made by binding, while a test can pass its own tag.
class WrapLeaf : public UIObjectWrap<platform::GButton> {
 public:
  explicit WrapLeaf(std::string tag = "leaf") : tag_(std::move(tag)) {}
  void Update() override {
    // Logging before the base call puts a parent ahead of its children in the log.
    g_wrapLog.push_back("update:" + tag_);
    UIObjectWrap::Update();
  }
  void Dispose() override {
    g_wrapLog.push_back("dispose:" + tag_);
    UIObjectWrap::Dispose();
  }
  void InitComponent() override { g_wrapLog.push_back("init:" + tag_); }
  std::string BindClassName() const override { return "WrapLeaf"; }
  std::string tag_;
};

// Implements the update interface alone, so a parent has no Dispose to call on it.
class WrapUpdatable : public IUIUpdate {
 public:
  void Update() override { g_wrapLog.push_back("update:plain"); }
};

class WrapBar : public UIObjectWrap<platform::GComponent> {
 public:
  // Field names match control names without the leading underscore: "_gold" binds the control
  // "gold" and "_label" binds "label".
  void DescribeFields(BindFieldList& f) override {
    f.Wrap("_gold", _gold);
    f.Control("_label", _label, "GTextField");
  }
  void Update() override {
    g_wrapLog.push_back("update:bar");
    // The base call is what carries the update on to the children; without it the log would stop
    // at "update:bar".
    UIObjectWrap::Update();
  }
  void Dispose() override {
    g_wrapLog.push_back("dispose:bar");
    UIObjectWrap::Dispose();
  }
  std::string BindClassName() const override { return "WrapBar"; }
  std::shared_ptr<WrapLeaf> _gold;
  // A plain pointer into the control tree, valid only as long as the tree lives. The wrapper in
  // _gold is shared instead.
  platform::GTextField* _label = nullptr;
};

// Builds a "money" component with the children "gold" and "label". Passing "button" makes gold the
// GButton that WrapLeaf expects; another string makes it a text field and so provokes the type
// mismatch.
std::shared_ptr<platform::GComponent> WrapTree(const char* goldType) {
  auto bar = std::make_shared<platform::GComponent>("money");
  // One branch is converted explicitly because shared pointers to two different control classes
  // have no common type for the conditional operator.
  std::shared_ptr<platform::GObject> gold = std::string(goldType) == "button"
                                                ? std::shared_ptr<platform::GObject>(std::make_shared<platform::GButton>("gold"))
                                                : std::make_shared<platform::GTextField>("gold");
  bar->AddChild(gold);
  bar->AddChild(std::make_shared<platform::GTextField>("label"));
  return bar;
}

TEST(UIObjectWrapTest, BindsNestedWrappersUpdatesAndDisposesDepthFirst) {
  g_wrapLog.clear();
  auto tree = WrapTree("button");
  auto bar = UIObjectWrap<platform::GComponent>::Create<WrapBar>(tree.get());
  EXPECT_EQ(bar->Content(), tree.get());
  ASSERT_NE(bar->_gold, nullptr);
  EXPECT_EQ(bar->_gold->Content()->Name(), "gold");
  ASSERT_NE(bar->_label, nullptr);
  // WrapBar does not log its own InitComponent, so the single entry comes from the nested leaf.
  EXPECT_EQ(g_wrapLog, (std::vector<std::string>{"init:leaf"}));

  // A child added twice is held once; a plain updatable child is updated but never disposed.
  auto plain = std::make_shared<WrapUpdatable>();
  bar->AddChild(bar->_gold);
  bar->AddChild(plain);
  EXPECT_EQ(bar->Children().size(), 2u);
  g_wrapLog.clear();
  bar->Update();
  EXPECT_EQ(g_wrapLog, (std::vector<std::string>{"update:bar", "update:leaf", "update:plain"}));

  int clicks = 0;
  // The listener is there to be removed: Dispose must leave the click event empty while the
  // control itself stays alive.
  tree->OnClick().Add([&](platform::EventContext&) { ++clicks; });
  g_wrapLog.clear();
  bar->Dispose();
  EXPECT_EQ(g_wrapLog, (std::vector<std::string>{"dispose:bar", "dispose:leaf"}));
  EXPECT_TRUE(tree->OnClick().IsEmpty());
  EXPECT_FALSE(tree->IsDisposed());  // the component goes with its screen

  // Visibility is the content's own flag.
  EXPECT_TRUE(bar->visible());
  // Dispose has already run, yet the wrapper still reaches its control, so visibility can still be
  // changed through it.
  bar->SetVisible(false);
  EXPECT_FALSE(tree->Visible());
  // Dereferencing the wrapper gives an object that converts implicitly to its control pointer.
  platform::GComponent* asControl = *bar;
  EXPECT_EQ(asControl, tree.get());
}

// A wrapper of any control, with no fields of its own.
class WrapAny : public UIObjectWrap<platform::GObject> {
 public:
  std::string BindClassName() const override { return "WrapAny"; }
};

// Dispose leaves no listener on its control, of whatever kind: the drag, touch, scroll, slider,
// focus and link events included (a listener left behind calls into the disposed wrapper).
TEST(UIObjectWrapTest, DisposeClearsEveryKindOfListener) {
  auto noop = [](platform::EventContext&) {};
  auto slider = std::make_shared<platform::GSlider>("slider");
  auto list = std::make_shared<platform::GList>("list");
  auto scroll = std::make_shared<platform::GScrollComponent>();
  auto rich = std::make_shared<platform::GRichTextField>("rich");
  auto input = std::make_shared<platform::GTextInput>("input");
  // These pointers refer to events owned by the controls, so the shared pointers above must stay
  // in scope until the final check.
  std::vector<platform::EventListener*> listeners;
  for (platform::GObject* control :
       std::initializer_list<platform::GObject*>{slider.get(), list.get(), scroll.get(), rich.get(), input.get()}) {
    // Eight events common to all controls are collected for each of the five, giving indices 0 to
    // 39; the ten specific to one kind follow as 40 to 49. A failure at "listener 17" is control
    // 17 / 8 = 2, the scroll component, and event 17 % 8 = 1, OnDragStart.
    for (platform::EventListener* l :
         {&control->OnClick(), &control->OnDragStart(), &control->OnDragMove(), &control->OnDragEnd(), &control->OnDrop(),
          &control->OnTouchBegin(), &control->OnTouchMove(), &control->OnTouchEnd()}) {
      listeners.push_back(l);
    }
  }
  listeners.insert(listeners.end(), {&slider->OnChanged(), &slider->OnGripTouchEnd(), &list->OnScroll(), &list->OnClickItem(),
                                     &scroll->GetScrollPane()->OnScroll(), &rich->OnClickLink(), &input->OnChanged(),
                                     &input->OnSubmit(), &input->OnFocusIn(), &input->OnFocusOut()});
  for (platform::EventListener* l : listeners) l->Add(noop);
  for (platform::GObject* control :
       std::initializer_list<platform::GObject*>{slider.get(), list.get(), scroll.get(), rich.get(), input.get()}) {
    // The wrapper is typed on plain GObject, so the events specific to a slider, list or input
    // must be cleared without help from its static type.
    UIObjectWrap<platform::GObject>::Create<WrapAny>(control)->Dispose();
  }
  for (std::size_t i = 0; i < listeners.size(); ++i) EXPECT_TRUE(listeners[i]->IsEmpty()) << "listener " << i;
}

TEST(UIObjectWrapTest, AControlOfAnotherClassLeavesAnEmptyWrapperAfterOneErrorLine) {
  platform::TestPlayer player;  // keeps the error line off the console
  g_wrapLog.clear();
  core::LogCapture log;
  auto tree = WrapTree("text");
  auto bar = UIObjectWrap<platform::GComponent>::Create<WrapBar>(tree.get());
  ASSERT_NE(bar->_gold, nullptr);
  // On a type mismatch the nested wrapper is still created but holds no control. It reports itself
  // invisible, and SetVisible has no effect.
  EXPECT_EQ(bar->_gold->Content(), nullptr);
  EXPECT_FALSE(bar->_gold->visible());
  bar->_gold->SetVisible(true);  // nothing to show
  ASSERT_EQ(log.Count(platform::LogType::Error), 1u);
  EXPECT_EQ(log.OfType(platform::LogType::Error)[0].message,
            "WrapBar绑定[WrapLeaf  _gold]时，其同名UI控件gold的类型<GTextField>不是所指定类型<GButton>\n"
            "可能导致逻辑错误，请检查代码或UI工程中界面使用的控件类型");
  EXPECT_EQ(g_wrapLog, (std::vector<std::string>{"init:leaf"}));  // InitComponent still ran

  // A field set before binding keeps its value.
  auto preset = std::make_shared<WrapBar>();
  // The tag and the pointer comparison below distinguish this wrapper from one that binding would
  // have created. It must be assigned before SetPayload, which does the binding.
  auto mine = std::make_shared<WrapLeaf>("mine");
  preset->_gold = mine;
  preset->SetPayload(WrapTree("button").get());
  EXPECT_EQ(preset->_gold, mine);
  // A null control still yields a wrapper, and that wrapper reports itself as not visible.
  EXPECT_FALSE(UIObjectWrap<platform::GComponent>::Create<WrapBar>(nullptr)->visible());
}

}  // namespace
}  // namespace ui
