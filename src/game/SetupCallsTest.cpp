// The set-up check beside the slot check: every one-time set-up call a test bed makes so that a
// library's code works (a cell or screen registration, an install, a built-in asset a library
// loads by its fixed name, a dialog class, an engine component) has a caller on the real start-up
// path, or docs/wiring.md lists it under "Set-up only test beds make" with its reason. Test beds
// are the test files (*Test.cpp) and the shared test helpers (testing/ folders, *TestBed and
// *TestKit files); the real path is every other source file of src/ and the client program. The
// platform stand-ins' own services and components are no library's set-up: their defaults serve
// the running client.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/testing/SourceTree.h"

namespace game {
namespace setup_calls_test {
namespace {

using game::testing::ReadFile;
using game::testing::SourceDir;
using game::testing::StripComments;

bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// What the check finds of one kind of set-up in a source text.
class SetupScanner {
 public:
  // `path` relative to the source folder, generic separators.
  void Add(const std::string& path, const std::string& text) { files_[path] = StripComments(text); }
  void Remove(const std::string& path) { files_.erase(path); }
  std::string& Text(const std::string& path) { return files_.at(path); }

  static bool IsTestBed(std::string_view path) { return game::testing::IsTestBed(path); }

  // Each set-up the test beds make without a caller on the real path, with the test beds that make it.
  std::map<std::string, std::set<std::string>> TestBedOnly() const {
    std::set<std::string> declaredTypes, declaredNames, literals;
    std::map<std::string, std::string> constants;
    for (const auto& [path, text] : files_) {
      if (IsTestBed(path)) continue;
      // The platform stand-ins are no library of the game: their defaults serve the running client.
      if (path.ends_with(".h") && !path.starts_with("src/platform/")) Declarations(text, declaredTypes, declaredNames);
      Literals(text, literals, constants);
    }
    std::set<std::string> real;
    for (const auto& [path, text] : files_) {
      if (!IsTestBed(path)) Collect(text, constants, real, true);
    }
    std::map<std::string, std::set<std::string>> only;
    for (const auto& [path, text] : files_) {
      // The platform stand-ins' own tests set up the platform.
      if (!IsTestBed(path) || path.starts_with("src/platform/")) continue;
      std::set<std::string> made;
      Collect(text, constants, made, false);
      for (const std::string& key : made) {
        if (real.count(key) || !Relevant(key, declaredTypes, declaredNames, literals)) continue;
        only[key].insert(path);
      }
    }
    return only;
  }

 private:
  // A key names a library's own set-up: its function or class is declared in a library header,
  // or (an asset) a library loads that name.
  static bool Relevant(const std::string& key, const std::set<std::string>& types, const std::set<std::string>& names,
                       const std::set<std::string>& literals) {
    const std::size_t space = key.find(' ');
    const std::string kind = key.substr(0, space), what = key.substr(space + 1);
    if (kind == "asset") {
      if (literals.count(what)) return true;
      // A model resource names its asset behind a prefix ("m:", "SP:") and before its options.
      for (const std::string& lit : literals) {
        const std::size_t colon = lit.find(':');
        if (colon == std::string::npos || lit.compare(colon + 1, what.size(), what) != 0) continue;
        const std::size_t end = colon + 1 + what.size();
        if (end == lit.size() || lit[end] == '#' || lit[end] == '*') return true;
      }
      return false;
    }
    if (kind == "call") {
      const std::size_t sep = what.find("::");
      // A bare Install or Register is a fixture's own helper (no library has such a free function).
      if (what == "Install" || what == "Register") return false;
      if (sep == std::string::npos) return names.count(what) > 0;
      return types.count(what.substr(0, sep)) > 0 && names.count(what.substr(sep + 2)) > 0;
    }
    return types.count(what) > 0;  // a dialog class or a component
  }

  static std::string Identifier(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsIdent(text[end])) ++end;
    return text.substr(at, end - at);
  }

  static void Declarations(const std::string& text, std::set<std::string>& types, std::set<std::string>& names) {
    for (const char* keyword : {"class ", "struct "}) {
      for (std::size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
        if (at > 0 && IsIdent(text[at - 1])) continue;
        std::size_t before = at;
        while (before > 0 && text[before - 1] == ' ') --before;
        if (before > 0 && (text[before - 1] == '<' || text[before - 1] == ',')) continue;  // a template's parameter
        std::size_t name = at + std::string_view(keyword).size();
        while (name < text.size() && text[name] == ' ') ++name;
        const std::string type = Identifier(text, name);
        if (!type.empty()) types.insert(type);
      }
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (!IsIdent(text[i]) || (i > 0 && IsIdent(text[i - 1]))) continue;
      const std::string name = Identifier(text, i);
      std::size_t after = i + name.size();
      while (after < text.size() && text[after] == ' ') ++after;
      if (after < text.size() && text[after] == '(') names.insert(name);
      i += name.size();
    }
  }

  // Every string literal, and the named constants of one ("kName = \"text\"") for registrations by a constant.
  static void Literals(const std::string& text, std::set<std::string>& literals, std::map<std::string, std::string>& constants) {
    for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
      const std::size_t end = text.find('"', at + 1);
      if (end == std::string::npos) break;
      const std::string literal = text.substr(at + 1, end - at - 1);
      if (literal.find('\\') == std::string::npos) literals.insert(literal);
      std::size_t j = at;
      while (j > 0 && text[j - 1] == ' ') --j;
      if (j > 0 && text[j - 1] == '=') {
        --j;
        while (j > 0 && text[j - 1] == ' ') --j;
        std::size_t start = j;
        while (start > 0 && IsIdent(text[start - 1])) --start;
        // Named constants only (kName): a local variable's first value says nothing.
        if (j - start >= 2 && text[start] == 'k' && std::isupper(static_cast<unsigned char>(text[start + 1])))
          constants.emplace(text.substr(start, j - start), literal);
      }
      at = end;
    }
  }

  // The set-up keys of one text: "call Class::Register..." / "call Register..." (also Install...),
  // "asset <name>", "dialog <Class>", "component <Class>".
  static void Collect(const std::string& source, const std::map<std::string, std::string>& constants, std::set<std::string>& out,
                      bool realPath) {
    // Names are read outside string literals (a test's fixture text holds code); an asset's name
    // is read from the literal itself.
    const std::string text = BlankStrings(source);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (!IsIdent(text[i]) || (i > 0 && IsIdent(text[i - 1]))) continue;
      const std::string name = Identifier(text, i);
      const std::size_t after = i + name.size();
      // On the real path a dialog opened by its class (UIHelper::OpenDialog<T>) needs no registration.
      const bool byClass = realPath && (name == "OpenDialog" || name == "GetConfig");
      if (name == "MakeDialogType" || name == "AddComponent" || byClass) {
        std::string type = TemplateArgument(text, after);
        if (!type.empty() && type != "UIDialog") out.insert((name == "AddComponent" ? "component " : "dialog ") + type);
      } else if (name == "RegisterAsset" || name == "RegisterTemplate" || name == "RegisterText") {
        // The asset manager's registrations are member calls.
        const std::string asset = FirstArgument(source, after, constants);
        if (!asset.empty()) out.insert("asset " + asset);
      } else if ((name.starts_with("Register") || name.starts_with("Install")) && !name.starts_with("Registered") &&
                 !name.starts_with("Installed") && CallAt(text, i, after)) {
        const std::string qualifier = Qualifier(text, i);
        out.insert("call " + qualifier + name);
        // Unqualified inside a class's own members: also that class's call.
        if (qualifier.empty()) {
          const std::string member = "::" + name + "(";
          for (std::size_t at = text.find(member); at != std::string::npos; at = text.find(member, at + 1)) {
            const std::string owner = Qualifier(text, at + 2);
            if (!owner.empty()) out.insert("call " + owner + name);
          }
        }
      }
      i = after - 1;
    }
  }

  // The text with every string literal's contents as spaces (same offsets).
  static std::string BlankStrings(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '"' && text[i] != '\'') continue;
      const char quote = text[i];
      for (++i; i < text.size() && text[i] != quote && text[i] != '\n'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) text[i++] = ' ';
        text[i] = ' ';
      }
    }
    return text;
  }

  // The last name of `<ns::Type>` after a template's name.
  static std::string TemplateArgument(const std::string& text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at >= text.size() || text[at] != '<') return {};
    const std::size_t close = text.find('>', at);
    if (close == std::string::npos) return {};
    std::string arg = text.substr(at + 1, close - at - 1);
    if (arg.find_first_of("<,(") != std::string::npos) return {};
    const std::size_t sep = arg.rfind("::");
    if (sep != std::string::npos) arg = arg.substr(sep + 2);
    std::string out;
    for (char c : arg)
      if (IsIdent(c)) out += c;
    return out;
  }

  // "Class::" when the name is qualified by a class (a capitalised name, as classes are here),
  // empty for a free function or a namespace's.
  static std::string Qualifier(const std::string& text, std::size_t nameAt) {
    if (nameAt < 2 || text.compare(nameAt - 2, 2, "::") != 0) return {};
    std::size_t start = nameAt - 2;
    while (start > 0 && IsIdent(text[start - 1])) --start;
    const std::string q = text.substr(start, nameAt - 2 - start);
    return !q.empty() && std::isupper(static_cast<unsigned char>(q[0])) ? q + "::" : std::string();
  }

  // A call of a function (not a member call, not its declaration or definition).
  static bool CallAt(const std::string& text, std::size_t nameAt, std::size_t after) {
    std::size_t open = after;
    while (open < text.size() && text[open] == ' ') ++open;
    if (open >= text.size() || text[open] != '(') return false;
    std::size_t start = nameAt;  // the start of the qualified name
    while (start >= 2 && text.compare(start - 2, 2, "::") == 0) {
      start -= 2;
      while (start > 0 && IsIdent(text[start - 1])) --start;
    }
    std::size_t p = start;
    while (p > 0 && (text[p - 1] == ' ' || text[p - 1] == '\t')) --p;
    if (p == 0) return true;
    const char before = text[p - 1];
    if (before == '.' || (before == '>' && p >= 2 && text[p - 2] == '-')) return false;  // a member's call
    if (before == '\n') return true;
    if (IsIdent(before)) {
      // A return type names a declaration; a keyword leads a call.
      std::size_t w = p;
      while (w > 0 && IsIdent(text[w - 1])) --w;
      const std::string word = text.substr(w, p - w);
      return word == "return" || word == "co_await" || word == "co_return" || word == "else" || word == "do" || word == "case";
    }
    return before != '*' && before != '>';  // `T* Register(`, `std::vector<T> Register(`
  }

  // The first argument when it is a string literal or a named constant of one.
  static std::string FirstArgument(const std::string& text, std::size_t after,
                                   const std::map<std::string, std::string>& constants) {
    std::size_t at = text.find('(', after);
    if (at == std::string::npos) return {};
    ++at;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
    if (at < text.size() && text[at] == '"') {
      const std::size_t end = text.find('"', at + 1);
      return end == std::string::npos ? std::string() : text.substr(at + 1, end - at - 1);
    }
    std::size_t end = at;
    while (end < text.size() && (IsIdent(text[end]) || text[end] == ':')) ++end;
    std::string name = text.substr(at, end - at);
    if (const std::size_t sep = name.rfind("::"); sep != std::string::npos) name = name.substr(sep + 2);
    auto it = constants.find(name);
    return it == constants.end() ? std::string() : it->second;
  }

  std::map<std::string, std::string> files_;
};

SetupScanner ScanTree() {
  SetupScanner scanner;
  game::testing::ForEachSource([&](const std::string& path, const std::string& text) { scanner.Add(path, text); });
  return scanner;
}

// The listed set-ups of docs/wiring.md ("- `key`: reason" under "## Set-up only test beds make").
std::map<std::string, std::string> ReadListedSetups(std::vector<std::string>* errors) {
  return game::testing::ListedInWiringDoc("## Set-up only test beds make", errors);
}

std::string Describe(const std::map<std::string, std::set<std::string>>& found) {
  std::string out;
  for (const auto& [key, beds] : found) out += "\n  " + key + " (" + *beds.begin() + ")";
  return out;
}

TEST(SetupCallsTest, EverySetUpATestBedMakesHasAStartUpCallerOrIsListed) {
  const SetupScanner scanner = ScanTree();
  std::vector<std::string> errors;
  const std::map<std::string, std::string> listed = ReadListedSetups(&errors);
  for (const std::string& error : errors) ADD_FAILURE() << "docs/wiring.md: " << error;
  std::map<std::string, std::set<std::string>> found = scanner.TestBedOnly();
  std::map<std::string, std::set<std::string>> missing;
  for (const auto& [key, beds] : found)
    if (!listed.count(key)) missing.emplace(key, beds);
  EXPECT_TRUE(missing.empty()) << "made only by test beds, with no caller on the real start-up and not listed under "
                                  "\"Set-up only test beds make\" in docs/wiring.md:"
                               << Describe(missing);
  for (const auto& [key, reason] : listed)
    EXPECT_TRUE(found.count(key)) << "docs/wiring.md lists " << key << ", which no test bed makes alone (any more)";
}

// The quest screens' cells as they stood: registered by the quest tests alone. The check names
// both registrations; the start-up's calls clear them.
TEST(SetupCallsTest, TheCheckFindsTheQuestCellsWithoutTheirStartUpCall) {
  SetupScanner scanner = ScanTree();
  ASSERT_FALSE(scanner.TestBedOnly().count("call RegisterQuestScreenCells"));
  std::string& wiring = scanner.Text("src/game/QuestWiring.cpp");
  for (const char* call : {"quest::RegisterQuestScreenCells(", "quest::CommonQuestItem::Register("}) {
    const std::size_t at = wiring.find(call);
    ASSERT_NE(at, std::string::npos) << call;
    wiring.replace(at, std::string_view(call).size(), std::string("(void)("));
  }
  const auto found = scanner.TestBedOnly();
  ASSERT_TRUE(found.count("call RegisterQuestScreenCells"));
  EXPECT_TRUE(found.at("call RegisterQuestScreenCells").count("src/quest/ui/QuestDialogTest.cpp"));
  ASSERT_TRUE(found.count("call CommonQuestItem::Register"));
  EXPECT_TRUE(found.at("call CommonQuestItem::Register").count("src/quest/ui/ChapterQuestTest.cpp"));
}

// The forms the check tells apart, on a small tree: calls against declarations and member calls,
// built-in assets a library loads by name (also through a constant), dialogs and components.
TEST(SetupCallsTest, TheScannerTellsCallsFromDeclarationsAndFindsAssetsDialogsAndComponents) {
  SetupScanner scanner;
  scanner.Add("src/lib/Cells.h",
              "namespace lib { class Cell { public: static void Register(const char* url);\n"
              "  static void RegisterSelf(); static void Setup(); };\n"
              "void RegisterCells();\nvoid InstallBoard();\nclass Board {};\nclass Marker {}; }\n");
  scanner.Add("src/lib/Cells.cpp",
              "void lib::Cell::Register(const char* url) {}\nvoid RegisterCells() {\n"
              "  lib::Cell::Setup();\n}\nvoid lib::Cell::RegisterSelf() {}\nvoid lib::Cell::Setup() {\n"
              "  RegisterSelf();\n}\nvoid Other() {\n"
              "  lib::Cell::Register(\"ui://P/Cell\");\n}\nvoid InstallBoard() {}\n"
              "auto res = \"m:lib_marker#time:1\"; void Load() { LoadAsset(\"lib_line\"); }\n");
  scanner.Add("src/lib/CellsTest.cpp",
              "TEST(A, B) {\n  RegisterCells();\n  lib::InstallBoard();\n  bed.Install();\n"
              "  lib::Cell::RegisterSelf();\n"
              "  assets.RegisterAsset(\"lib_line\", tex);\n  assets.RegisterTemplate(\"lib_marker\", f);\n"
              "  assets.RegisterAsset(\"only_a_test\", tex);\n  ui::MakeDialogType<lib::Board>(\"Board\");\n"
              "  go->AddComponent<lib::Marker>();\n}\n");
  using Found = std::map<std::string, std::set<std::string>>;
  const std::set<std::string> bed{"src/lib/CellsTest.cpp"};
  EXPECT_EQ(scanner.TestBedOnly(), (Found{{"call RegisterCells", bed},
                                          {"call InstallBoard", bed},
                                          {"asset lib_line", bed},
                                          {"asset lib_marker", bed},
                                          {"dialog Board", bed},
                                          {"component Marker", bed}}));
  // The real start-up's calls, one by literal, one by a named constant.
  scanner.Add("src/game/Wiring.h", "struct Names { static constexpr const char* kLine = \"lib_line\"; };\n");
  scanner.Add("src/game/Wiring.cpp",
              "void Install() {\n  lib::RegisterCells();\n  InstallBoard();\n"
              "  assets.RegisterAsset(Names::kLine, tex);\n  assets.RegisterTemplate(\"lib_marker\", [](GameObject& r) {\n"
              "    r.AddComponent<lib::Marker>(); });\n  Add(ui::MakeDialogType<lib::Board>(\"Board\"));\n}\n");
  EXPECT_TRUE(scanner.TestBedOnly().empty()) << Describe(scanner.TestBedOnly());
}

}  // namespace
}  // namespace setup_calls_test
}  // namespace game
