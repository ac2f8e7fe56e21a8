// The cell-class check: every component of the client's UI packages that the running client
// reaches (a list's item, a child component, an object the libraries create by its address) and
// that a test bed gives a class of its own (a package-item extension, `SetPackageItemExtension` or
// a cell's `Register(url)`) has a class registered for its address by the real start-up too, or
// docs/wiring.md lists it under "Cells without a start-up class" with its reason. A screen casts
// its cells to their class and shows nothing when the cast fails; with a class only the test bed
// registers, its tests pass while the running client's cells stay empty.
//
// The running client's registrations are read from the factory after the bare start-up (a fresh
// process: an engine, then GameStartup::Install, no test bed). The test beds' registrations are
// read from their sources (*Test.cpp, testing/ folders, *TestBed and *TestKit files), with the
// address as a literal or as a library constant (`UnitDicePlay::kUrl`).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameStartup.h"
#include "game/testing/FreshProcess.h"
#include "game/testing/SourceTree.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitSkill.h"
#include "item/UnitItem.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "widget/MoneyResWidget.h"

namespace game {
namespace cell_classes_test {
namespace {

using game::testing::InAFreshProcess;
using game::testing::ReadFile;
using game::testing::SourceDir;
using game::testing::StripComments;

constexpr std::string_view kScheme = "ui://";
constexpr const char* kIndex = "testdata/ui/client_fui.json";

bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

using game::testing::IsTestBed;

// The string literal that starts at `at` (its opening quote), without its quotes.
std::string LiteralAt(const std::string& text, std::size_t at) {
  const std::size_t end = text.find('"', at + 1);
  return end == std::string::npos ? std::string() : text.substr(at + 1, end - at - 1);
}

// The name of the class or struct whose body holds `at`, or an empty name at namespace scope.
std::string EnclosingClass(const std::string& text, std::size_t at) {
  int depth = 0;
  for (std::size_t i = at; i-- > 0;) {
    if (text[i] == '}') ++depth;
    if (text[i] != '{') continue;
    if (depth > 0) {
      --depth;
      continue;
    }
    // An opening brace with nothing closed after it: the head before it names its scope.
    const std::size_t head = text.find_last_of(";{}", i == 0 ? 0 : i - 1);
    const std::string decl =
        text.substr(head == std::string::npos ? 0 : head + 1, i - (head == std::string::npos ? 0 : head + 1));
    for (const char* keyword : {"class ", "struct "}) {
      std::size_t k = decl.find(keyword);
      if (k == std::string::npos || (k > 0 && IsIdent(decl[k - 1]))) continue;
      k += std::string_view(keyword).size();
      while (k < decl.size() && decl[k] == ' ') ++k;
      std::size_t e = k;
      while (e < decl.size() && IsIdent(decl[e])) ++e;
      return decl.substr(k, e - k);
    }
    if (decl.find('(') != std::string::npos) return {};  // a function body: a local constant
  }
  return {};
}

// What the sources say about the UI packages' addresses.
class CellSourceScan {
 public:
  // `path` relative to the source folder, generic separators.
  void Add(const std::string& path, const std::string& text) { files_[path] = StripComments(text); }

  // Each address a test bed registers a class for, with the beds that register it.
  std::map<std::string, std::set<std::string>> TestBedClasses() const {
    const std::map<std::string, std::string> constants = Constants();
    std::map<std::string, std::set<std::string>> out;
    for (const auto& [path, text] : files_) {
      // The platform stand-ins' own tests try the toolkit on packages of their own.
      if (!IsTestBed(path) || path.starts_with("src/platform/")) continue;
      for (std::size_t at = 0; (at = text.find('(', at)) != std::string::npos; ++at) {
        std::size_t nameStart = at;
        while (nameStart > 0 && IsIdent(text[nameStart - 1])) --nameStart;
        const std::string_view name(text.data() + nameStart, at - nameStart);
        if (name != "SetPackageItemExtension" && !name.starts_with("Register")) continue;
        for (const std::string& url : FirstArgument(text, at + 1, constants))
          if (url.starts_with(kScheme)) out[url].insert(path);
      }
    }
    return out;
  }

  // Every address the libraries' own code names (an object created by it, an item provider's
  // cell, a list's item set in code).
  std::set<std::string> LibraryAddresses() const {
    std::set<std::string> out;
    for (const auto& [path, text] : files_) {
      if (IsTestBed(path)) continue;
      for (std::size_t at = 0; (at = text.find("\"ui://", at)) != std::string::npos; ++at) out.insert(LiteralAt(text, at));
      // An object created by its package and name, both literals: CreateObject("Common", "Unit_Role").
      for (std::size_t at = 0; (at = text.find("CreateObject(\"", at)) != std::string::npos; ++at) {
        const std::size_t open = at + std::string_view("CreateObject(").size();
        const std::string package = LiteralAt(text, open);
        std::size_t next = open + package.size() + 2;
        while (next < text.size() && (text[next] == ',' || text[next] == ' ')) ++next;
        if (next < text.size() && text[next] == '"') out.insert(std::string(kScheme) + package + "/" + LiteralAt(text, next));
      }
    }
    return out;
  }

 private:
  // The address constants of the libraries, by `Class::Name` (and by `Name` at namespace scope).
  std::map<std::string, std::string> Constants() const {
    std::map<std::string, std::string> out;
    for (const auto& [path, text] : files_) {
      if (IsTestBed(path)) continue;
      for (std::size_t at = 0; (at = text.find("\"ui://", at)) != std::string::npos; ++at) {
        std::size_t i = at;
        while (i > 0 && text[i - 1] == ' ') --i;
        if (i == 0 || (text[i - 1] != '=' && text[i - 1] != '{')) continue;
        --i;
        while (i > 0 && text[i - 1] == ' ') --i;
        if (i >= 2 && text.compare(i - 2, 2, "[]") == 0) i -= 2;
        std::size_t start = i;
        while (start > 0 && IsIdent(text[start - 1])) --start;
        if (start == i) continue;
        const std::string name = text.substr(start, i - start);
        std::string owner;
        if (start >= 2 && text.compare(start - 2, 2, "::") == 0) {  // an out-of-class definition
          std::size_t o = start - 2;
          while (o > 0 && IsIdent(text[o - 1])) --o;
          owner = text.substr(o, start - 2 - o);
        } else {
          owner = EnclosingClass(text, start);
        }
        out[owner.empty() ? name : owner + "::" + name] = LiteralAt(text, at);
      }
    }
    return out;
  }

  // The addresses a call's first argument names: a literal, a library constant named with its
  // class, or the variable of a loop over literals (`for (const char* url : {"ui://A/B", ...})`);
  // none for anything else (another variable, a built address).
  static std::vector<std::string> FirstArgument(const std::string& text, std::size_t at,
                                                const std::map<std::string, std::string>& constants) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at >= text.size()) return {};
    std::size_t end = at;
    std::vector<std::string> values;
    if (text[at] == '"') {
      values.push_back(LiteralAt(text, at));
      end = at + values.back().size() + 2;
    } else {
      while (end < text.size() && (IsIdent(text[end]) || text[end] == ':')) ++end;
      std::string name = text.substr(at, end - at);
      const std::size_t last = name.rfind("::");
      if (last == std::string::npos) {
        values = LoopLiterals(text, at, name);
      } else {
        // The constant by its class and name: `activity::UnitDicePlay::kUrl` is `UnitDicePlay::kUrl`.
        const std::size_t owner = name.rfind("::", last - 1);
        if (owner != std::string::npos && last > 0) name = name.substr(owner + 2);
        const auto it = constants.find(name);
        if (it != constants.end()) values.push_back(it->second);
      }
    }
    while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    // A built address ("ui://SlgDetail/" + name) is no one address.
    if (end < text.size() && text[end] != ',' && text[end] != ')') return {};
    return values;
  }

  // The literals of the nearest loop before `at` whose variable is `name` and whose range is a
  // braced list (`for (const char* name : {"a", "b"})`); none when there is no such loop.
  static std::vector<std::string> LoopLiterals(const std::string& text, std::size_t at, const std::string& name) {
    if (name.empty()) return {};
    const std::string head = " " + name + " : {";
    const std::size_t found = text.rfind(head, at);
    if (found == std::string::npos) return {};
    const std::size_t loop = text.rfind("for (", found);
    if (loop == std::string::npos || text.find(';', loop) < found) return {};
    const std::size_t close = text.find('}', found);
    if (close == std::string::npos || close > at) return {};
    std::vector<std::string> out;
    for (std::size_t q = text.find('"', found); q != std::string::npos && q < close; q = text.find('"', q + 1)) {
      out.push_back(LiteralAt(text, q));
      q += out.back().size() + 1;
    }
    return out;
  }

  std::map<std::string, std::string> files_;
};

CellSourceScan ScanTree() {
  CellSourceScan scan;
  game::testing::ForEachSource([&](const std::string& path, const std::string& text) { scan.Add(path, text); });
  return scan;
}

// The client's UI packages as its index names them: every component's address with the addresses
// it names (a list's item `url`, a child's `src`).
struct Packages {
  std::map<std::string, std::set<std::string>> components;
};

void CollectNamed(const nlohmann::json& node, std::set<std::string>& named) {
  if (node.is_array()) {
    for (const auto& child : node) CollectNamed(child, named);
    return;
  }
  if (!node.is_object()) return;
  for (const auto& [key, value] : node.items()) {
    if ((key == "url" || key == "src") && value.is_string() && value.get<std::string>().starts_with(kScheme))
      named.insert(value.get<std::string>());
    else
      CollectNamed(value, named);
  }
}

Packages ReadPackages(std::string* wrong) {
  Packages out;
  const std::filesystem::path index = std::filesystem::path(SourceDir()) / kIndex;
  const nlohmann::json packages = nlohmann::json::parse(ReadFile(index), nullptr, false);
  if (!packages.is_object() || !packages.contains("packages") || !packages["packages"].is_object()) {
    *wrong += "\n" + std::string(kIndex) + " names no packages";
    return out;
  }
  for (const auto& [name, file] : packages["packages"].items()) {
    if (!file.is_string()) continue;
    const nlohmann::json package = nlohmann::json::parse(ReadFile(index.parent_path() / file.get<std::string>()), nullptr, false);
    if (!package.is_object()) {
      *wrong += "\nthe package " + name + " (" + file.get<std::string>() + ") does not read";
      continue;
    }
    if (package.contains("components") && package["components"].is_object()) {
      for (const auto& [component, desc] : package["components"].items()) {
        CollectNamed(desc, out.components[std::string(kScheme) + name + "/" + component]);
      }
    }
  }
  return out;
}

// The screens' own components: each row of the sample UITemplate.csv names its component in one
// of its packages.
std::set<std::string> ScreenComponents(const Packages& packages) {
  std::set<std::string> out;
  std::istringstream lines(ReadFile(std::filesystem::path(SourceDir()) / "testdata" / "tables" / "UITemplate.csv"));
  std::string line;
  for (int row = 0; std::getline(lines, line); ++row) {
    if (row < 4) continue;  // the header rows
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char c : line) {
      if (c == '"')
        quoted = !quoted;
      else if (c == ',' && !quoted)
        cells.emplace_back();
      else if (c != '\r')
        cells.back() += c;
    }
    if (cells.size() < 4) continue;
    std::istringstream names(cells[2]);
    for (std::string package; std::getline(names, package, ',');) {
      const std::string url = std::string(kScheme) + package + "/" + cells[3];
      if (packages.components.count(url)) out.insert(url);
    }
  }
  return out;
}

// Every component the running client reaches: the screens' components, what the libraries name,
// and what those name in turn.
std::set<std::string> Reached(const Packages& packages, const CellSourceScan& scan) {
  std::set<std::string> roots = ScreenComponents(packages);
  for (const std::string& url : scan.LibraryAddresses()) roots.insert(url);
  std::set<std::string> reached;
  std::vector<std::string> open(roots.begin(), roots.end());
  while (!open.empty()) {
    const std::string url = open.back();
    open.pop_back();
    const auto it = packages.components.find(url);
    if (it == packages.components.end() || !reached.insert(url).second) continue;
    for (const std::string& named : it->second) open.push_back(named);
  }
  return reached;
}

// The listed cells of docs/wiring.md ("- `ui://...`: reason" under "## Cells without a start-up class").
std::map<std::string, std::string> ReadListedCells(std::string* wrong) {
  std::vector<std::string> errors;
  std::map<std::string, std::string> listed = game::testing::ListedInWiringDoc("## Cells without a start-up class", &errors);
  for (const std::string& error : errors) *wrong += "\ndocs/wiring.md: " + error;
  return listed;
}

// The addresses the running client reaches that a test bed gives a class and the start-up does
// not, each with the beds that register one.
std::map<std::string, std::set<std::string>> ClassOnlyInTestBeds(const CellSourceScan& scan, const Packages& packages,
                                                                 const std::set<std::string>& startUp) {
  const std::set<std::string> reached = Reached(packages, scan);
  std::map<std::string, std::set<std::string>> out;
  for (const auto& [url, beds] : scan.TestBedClasses())
    if (!startUp.count(url) && reached.count(url)) out.emplace(url, beds);
  return out;
}

std::string Describe(const std::map<std::string, std::set<std::string>>& found) {
  std::string out;
  for (const auto& [url, beds] : found) out += "\n  " + url + " (" + *beds.begin() + ")";
  return out;
}

// The addresses with a class after the start-up alone, as the client runs it.
std::set<std::string> StartUpClasses() {
  platform::TestPlayer player;
  GameStartup::Settings().uiPackageIndex = kIndex;
  GameStartup::Install();
  std::set<std::string> out;
  for (const auto& [url, creator] : platform::UIObjectFactory::Extensions())
    if (creator) out.insert(url);
  return out;
}

TEST(CellClassesTest, EveryCellATestBedGivesAClassHasItsClassAfterTheStartUp) {
  InAFreshProcess([] {
    std::string wrong;
    const std::map<std::string, std::string> listed = ReadListedCells(&wrong);
    const Packages packages = ReadPackages(&wrong);
    const CellSourceScan scan = ScanTree();
    const std::set<std::string> startUp = StartUpClasses();
    if (startUp.empty()) wrong += "\nthe start-up registers no class at all";
    const auto found = ClassOnlyInTestBeds(scan, packages, startUp);
    std::map<std::string, std::set<std::string>> missing;
    for (const auto& [url, beds] : found)
      if (!listed.count(url)) missing.emplace(url, beds);
    if (!missing.empty())
      wrong +=
          "\nreached by the running client, given a class by a test bed only, and not listed under \"Cells "
          "without a start-up class\" in docs/wiring.md:" +
          Describe(missing);
    for (const auto& [url, reason] : listed)
      if (!found.count(url))
        wrong += "\ndocs/wiring.md lists " + url + ", which the start-up gives a class (or no test bed does alone)";
    return wrong;
  });
}

// The screens' cells that stood without their class, made from the sample packages after the
// start-up alone: each is its class, bound to its children, and shows what it is given.
TEST(CellClassesTest, TheScreensCellsAreTheirClassesAfterTheStartUp) {
  InAFreshProcess([] {
    std::string wrong;
    StartUpClasses();
    const std::string dir = SourceDir() + "/testdata/ui/";
    for (const char* package : {"Common", "Battle", "GameOver", "HeroList", "RelicRank", "SlgDetail", "SlgSoldierList", "Trade"})
      if (!platform::UIPackage::AddPackageFromFile(dir + package + ".json"))
        wrong += "\nthe package " + std::string(package) + " does not load";
    using Probe = std::function<std::string(platform::GObject*)>;
    const Probe itemCell = [](platform::GObject* cell) -> std::string {
      auto* item = dynamic_cast<item::UnitItem*>(cell);
      if (!item) return "is no item cell";
      item->SetInfo(1, 7);
      if (item->itemId != 1 || !item->num || item->num->Text() != "7") return "does not show its count";
      return {};
    };
    const Probe currencyCell = [](platform::GObject* cell) -> std::string {
      auto* money = dynamic_cast<widget::MoneyResItem*>(cell);
      if (!money) return "is no currency cell";
      money->SetData(1, 5);
      if (money->ItemId() != 1 || !money->num) return "does not show its currency";
      return {};
    };
    const Probe skillCell = [](platform::GObject* cell) -> std::string {
      auto* skill = dynamic_cast<hero::UnitSkill*>(cell);
      if (!skill) return "is no skill cell";
      if (!skill->icon || !skill->state) return "does not bind its icon and state";
      return {};
    };
    const Probe heroCell = [](platform::GObject* cell) -> std::string {
      auto* role = dynamic_cast<hero::UnitRole*>(cell);
      if (!role) return "is no hero cell";
      role->SetNameText("Ann");
      if (!role->heroName || role->heroName->Text() != "Ann" || !role->stars) return "does not bind its name and stars";
      return {};
    };
    struct Case {
      const char* url;    // what the screen creates
      const char* child;  // the cell inside it, or the object itself
      const Probe& probe;
    };
    const Case cases[] = {
        {"ui://Battle/Unit_Item", "", itemCell},                     // the pause panel's picked-up items
        {"ui://GameOver/Unit_Item", "", itemCell},                   // the tower result's rewards
        {"ui://RelicRank/Unit_GiftReward", "item", itemCell},        // the relic gift page's rewards
        {"ui://SlgDetail/Unit_BoxTips", "unitItem", itemCell},       // the resource tile's reward box
        {"ui://SlgDetail/Unit_Item", "", itemCell},                  // the monster tile's awards
        {"ui://Trade/TradeMainDialog", "moneyRes", currencyCell},    // the trade hub's tickets
        {"ui://HeroList/Cell", "", itemCell},                        // the hero break's return items
        {"ui://HeroList/Skill", "", skillCell},                      // the grade-up's new skills
        {"ui://SlgSoldierList/Unit_HeroRow", "unitRole", heroCell},  // the soldier list's heroes
        {"ui://SlgSoldierList/Unit_OtherHeroRow", "unitRole", heroCell},
    };
    for (const Case& c : cases) {
      const std::shared_ptr<platform::GObject> made = platform::UIPackage::CreateObjectFromURL(c.url);
      platform::GObject* cell = made.get();
      if (cell && *c.child) cell = cell->AsCom() ? cell->AsCom()->GetChild(c.child) : nullptr;
      const std::string what = std::string(c.url) + (*c.child ? std::string(" ") + c.child : std::string());
      if (!cell) {
        wrong += "\n" + what + " is not made";
        continue;
      }
      if (const std::string fault = c.probe(cell); !fault.empty()) wrong += "\n" + what + " " + fault;
    }
    return wrong;
  });
}

// The battle package's item cell as it stood: the battle screens' bed registered its recording
// cell for it and the start-up nothing. Without the start-up's class the check names it.
TEST(CellClassesTest, TheCheckFindsTheBattleItemCellWithoutItsStartUpClass) {
  InAFreshProcess([] {
    std::string wrong;
    const Packages packages = ReadPackages(&wrong);
    const CellSourceScan scan = ScanTree();
    std::set<std::string> startUp = StartUpClasses();
    const std::string url = "ui://Battle/Unit_Item";
    if (!startUp.count(url)) wrong += "\nthe start-up gives " + url + " no class";
    if (ClassOnlyInTestBeds(scan, packages, startUp).count(url)) wrong += "\nthe check names " + url + " though it has a class";
    startUp.erase(url);
    const auto found = ClassOnlyInTestBeds(scan, packages, startUp);
    if (!found.count(url) || !found.at(url).count("src/battleui/testing/BattleScreensBed.cpp"))
      wrong += "\nthe check misses " + url + ", which only the battle screens' bed would register";
    return wrong;
  });
}

// The forms the scan reads, on a small tree: literals and library constants in the beds'
// registrations (one argument per line too), built addresses and variables left out, the
// libraries' own registrations and the platform's tests no test bed's.
TEST(CellClassesTest, TheScanReadsLiteralsAndConstantsOfTheBedsRegistrations) {
  CellSourceScan scan;
  scan.Add("src/lib/Cells.h",
           "namespace lib {\nclass DiceCell : public platform::GComponent {\n public:\n"
           "  static constexpr const char* kUrl = \"ui://Trade/Dice\";\n  void Bind() { if (x) { y(); } }\n};\n"
           "struct Other { static inline const std::string kUrl = \"ui://Trade/Other\"; };\n}\n");
  scan.Add("src/lib/Cells.cpp",
           "const std::string lib::Row::Url = \"ui://Lib/Row\";\n"
           "void Install() { Row::Register(\"ui://Lib/Real\"); Make(\"ui://Lib/Made\"); }\n"
           "auto o = platform::UIPackage::CreateObject(\"Lib\", \"Drag\");\n");
  scan.Add("src/lib/CellsTest.cpp",
           "TEST(A, B) {\n  platform::UIObjectFactory::SetPackageItemExtension(\n      \"ui://Lib/Literal\",\n"
           "      [] { return nullptr; });\n  SetPackageItemExtension(lib::DiceCell::kUrl, f);\n"
           "  Row::Register(Row::Url);\n  RegisterCell(url, f);\n"
           "  SetPackageItemExtension(\"ui://Lib/\" + name, f);\n  Other::Register(\"ui://Trade/Other2\");\n"
           "  for (const char* url : {\"ui://Lib/LoopA\", \"ui://Lib/LoopB\"}) {\n"
           "    platform::UIObjectFactory::SetPackageItemExtension(url, f);\n  }\n}\n");
  scan.Add("src/platform/uitk/UitkTest.cpp", "SetPackageItemExtension(\"ui://Common/Cell\", f);\n");
  const auto found = scan.TestBedClasses();
  std::set<std::string> urls;
  for (const auto& [url, beds] : found) urls.insert(url);
  EXPECT_EQ(urls, (std::set<std::string>{"ui://Lib/Literal", "ui://Lib/LoopA", "ui://Lib/LoopB", "ui://Lib/Row",
                                         "ui://Trade/Dice", "ui://Trade/Other2"}));
  EXPECT_TRUE(found.at("ui://Trade/Dice").count("src/lib/CellsTest.cpp"));
  const std::set<std::string> library = scan.LibraryAddresses();
  EXPECT_TRUE(library.count("ui://Lib/Made"));
  EXPECT_TRUE(library.count("ui://Lib/Real"));
  EXPECT_TRUE(library.count("ui://Lib/Drag"));
  EXPECT_FALSE(library.count("ui://Lib/Literal"));
}

}  // namespace
}  // namespace cell_classes_test
}  // namespace game
