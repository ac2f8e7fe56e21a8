// The library code casts opened screens to small views and calls installable services; a view
// that no library class implements, or a service method whose only override is a test's, does
// nothing in the running client while its tests pass against their stubs. This check reads the
// sources: every view the libraries cast to has a library implementer, and every default body of
// a service method the libraries call that a test overrides is overridden by a library class too,
// unless docs/wiring.md lists it (section "Views and service methods left to their defaults")
// with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/testing/SourceTree.h"

namespace game {
namespace {

using game::testing::ReadFile;
using game::testing::SourceDir;

// One file as read from disk or made up by a test. The text is kept raw; ImplementationScan::Add
// strips it before any scan.
struct SourceFile {
  std::string rel;  // relative to src/
  std::string text;
};

// Tests, test beds and the sweeps' fixtures stand in for screens and services; everything else
// under src/ is the client's own code (the platform stand-ins only as implementers).
bool IsTestSource(const std::string& rel) {
  // rfind with position 0 is a prefix test. The path must be relative to src/ with forward slashes
  // for either check to match.
  if (rel.find("/testing/") != std::string::npos || rel.rfind("game/sweep/", 0) == 0) return true;
  // For a path without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is
  // taken as the file name.
  const std::string file = rel.substr(rel.rfind('/') + 1);
  for (const char* marker : {"Test.cpp", "Test.h", "TestBed", "TestKit"})
    if (file.find(marker) != std::string::npos) return true;
  return false;
}

// The cast to unsigned char is needed because isalnum is undefined for negative char values, which
// bytes outside ASCII can have.
bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with comments, string and character literals blanked (quotes kept), so that a
// word in a comment or a log line is never read as code. Raw strings are blanked too.
std::string StripCommentsAndLiterals(const std::string& in) {
  std::string out = in;
  std::size_t i = 0;
  const std::size_t n = in.size();
  // Overwrites with spaces and keeps the newlines, so the result has the input's length and every
  // offset still points at the same place.
  auto blank = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < n; ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  while (i < n) {
    if (in.compare(i, 2, "//") == 0) {
      const std::size_t end = in.find('\n', i);
      blank(i, end == std::string::npos ? n : end);
      i = end == std::string::npos ? n : end;
    } else if (in.compare(i, 2, "/*") == 0) {
      const std::size_t end = in.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? n : end + 2;
      blank(i, stop);
      // An unclosed block comment runs to the end of the text.
      i = stop;
    } else if (in[i] == 'R' && i + 1 < n && in[i + 1] == '"' && (i == 0 || !IdentChar(in[i - 1]))) {
      const std::size_t open = in.find('(', i + 2);
      if (open == std::string::npos) break;
      // A raw string ends only at its own delimiter: R"x(a)x" gives the closing text )x", so a
      // plain quote inside the body does not end it. An R that is the tail of a longer identifier
      // does not start one.
      const std::string delim = ")" + in.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = in.find(delim, open);
      const std::size_t stop = end == std::string::npos ? n : end + delim.size();
      blank(i + 2, stop - 1);
      i = stop;
    } else if (in[i] == '"' || (in[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(in[i - 1]))))) {
      const char quote = in[i];
      // A backslash skips two characters, so an escaped quote does not close the literal. The
      // search also stops at the line's end, which keeps a stray quote from blanking the lines
      // below it.
      std::size_t k = i + 1;
      while (k < n && in[k] != quote && in[k] != '\n') k += in[k] == '\\' ? 2 : 1;
      blank(i + 1, std::min(k, n));
      i = k + 1;
    } else {
      ++i;
    }
  }
  return out;
}

// True when `word` stands at `pos` as a whole identifier: "class" matches in "class A" but not in
// "subclass" or "className". `pos` must not exceed the text's length, or compare throws.
bool WordAt(const std::string& s, std::size_t pos, std::string_view word) {
  if (s.compare(pos, word.size(), word) != 0) return false;
  if (pos > 0 && IdentChar(s[pos - 1])) return false;
  const std::size_t after = pos + word.size();
  return after >= s.size() || !IdentChar(s[after]);
}

// The matching close of the bracket at `open` ('(' or '<'), counting only that kind; npos when none.
std::size_t MatchForward(const std::string& s, std::size_t open) {
  // Braces and square brackets are handled as well; ScanClasses passes a '{' to find the end of a
  // class body.
  const char o = s[open];
  const char c = o == '(' ? ')' : o == '<' ? '>' : o == '{' ? '}' : ']';
  int depth = 0;
  for (std::size_t k = open; k < s.size(); ++k) {
    if (s[k] == o) ++depth;
    if (s[k] == c && --depth == 0) return k;
  }
  return std::string::npos;
}

// Finds the '(' that belongs to the ')' at `close`, walking left and counting nested pairs; npos
// when none. The decrement inside the loop condition lets index 0 be examined without the unsigned
// counter wrapping first.
std::size_t MatchBackward(const std::string& s, std::size_t close) {
  int depth = 0;
  for (std::size_t k = close + 1; k-- > 0;) {
    if (s[k] == ')') ++depth;
    if (s[k] == '(' && --depth == 0) return k;
  }
  return std::string::npos;
}

std::string Trim(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// "const a::b::IView*" -> "IView"; "ui::UIObjectWrap<platform::GComponent>" -> "UIObjectWrap".
std::string LastName(std::string type) {
  const std::size_t angle = type.find('<');
  // Template arguments are cut off before the search for "::", otherwise a qualified argument
  // would supply the name.
  if (angle != std::string::npos) type.resize(angle);
  std::string cleaned;
  for (char c : type)
    if (IdentChar(c) || c == ':') cleaned += c;
  // Dropping the spaces has glued the qualifier to the type: "const a::b::IView*" is now
  // "consta::b::IView". Erasing the prefix leaves "a::b::IView", and the part after the last "::"
  // is the result.
  for (const char* word : {"const", "volatile"}) {
    const std::string w = word;
    if (cleaned.rfind(w, 0) == 0 && cleaned.size() > w.size() && cleaned[w.size()] != ':') cleaned.erase(0, w.size());
  }
  const std::size_t colon = cleaned.rfind("::");
  return colon == std::string::npos ? cleaned : cleaned.substr(colon + 2);
}

// The second letter must be a capital too: IPresetView is a view name, Item is not.
bool IsViewName(const std::string& name) {
  return name.size() > 1 && name[0] == 'I' && std::isupper(static_cast<unsigned char>(name[1]));
}

bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The identifier that ends just before `pos` (whitespace skipped); empty when none.
std::string IdentBefore(const std::string& s, std::size_t pos) {
  std::size_t e = pos;
  while (e > 0 && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  std::size_t b = e;
  while (b > 0 && IdentChar(s[b - 1])) --b;
  return s.substr(b, e - b);
}

// Collects, over a set of files, what library code casts to, derives from, declares with a default
// body, overrides and calls, and separately what test code derives from and overrides. Matching is
// on unqualified names found in the text, with no type resolution. Add every file before asking
// for Findings, because an implementer may come later than the cast that needs it.
class ImplementationScan {
 public:
  void Add(const SourceFile& file) {
    const bool test = IsTestSource(file.rel);
    const std::string code = StripCommentsAndLiterals(file.text);
    // The platform stand-ins implement the toolkit's own views (a control's colour); their code
    // is no client code that casts or calls.
    if (file.rel.rfind("platform/", 0) == 0) {
      // Platform code is entered as library code, but for its bases and overrides only: it can
      // satisfy a cast or a default, and never creates a finding.
      ScanClasses(code, file.rel, false, true);
      ScanOverrides(code, false);
      return;
    }
    // Casts and calls are collected from library code alone, since a view or method used only by
    // tests needs no library implementer.
    if (!test) ScanCasts(code, file.rel);
    ScanClasses(code, file.rel, test);
    ScanOverrides(code, test);
    if (!test) ScanMemberCalls(code);
  }

  // "view IName (cast in <file>)" and "method Class::Name", sorted.
  std::map<std::string, std::string> Findings() const {
    std::map<std::string, std::string> out;
    for (const auto& [view, where] : casts_) {
      // One library class deriving from the view settles it, whatever the tests do. The test bases
      // only choose the wording of the message.
      if (libraryBases_.count(view)) continue;
      out["view " + view] = testBases_.count(view) ? "cast in " + where + "; only tests implement it"
                                                   : "cast in " + where + "; nothing implements it";
    }
    for (const auto& [key, method] : defaults_) {
      // Overrides are matched by bare method name, because an override does not say which base
      // declared it. A method that no test overrides is left out: its default is then what the
      // tests see as well.
      if (libraryOverrides_.count(method.name) || !testOverrides_.count(method.name)) continue;
      // An uncalled method has no effect in the client, so its default is not reported.
      if (!CalledByLibrary(method.name)) continue;
      out["method " + key] = "declared in " + method.file + "; only tests override it";
    }
    return out;
  }

 private:
  // A virtual function with an inline body in a service class. The bare name is what the override
  // and call sets are searched for; the file goes into the message.
  struct DefaultMethod {
    std::string name;
    std::string file;
  };

  // Records each view named as the first thing between the angle brackets of a cast or of one of
  // the two dialog-opening helpers. A target that is not named like a view, such as a concrete
  // dialog class, is ignored.
  void ScanCasts(const std::string& code, const std::string& rel) {
    for (const char* opener : {"dynamic_cast", "dynamic_pointer_cast", "OpenDialogAs", "OpenAndAssign"}) {
      const std::string word = opener;
      for (std::size_t pos = code.find(word); pos != std::string::npos; pos = code.find(word, pos + 1)) {
        if (!WordAt(code, pos, word)) continue;
        std::size_t open = pos + word.size();
        while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
        // Without a '<' this is a mention or a declaration of the helper and names no target type.
        if (open >= code.size() || code[open] != '<') continue;
        const std::size_t close = MatchForward(code, open);
        if (close == std::string::npos) continue;
        const std::string name = LastName(code.substr(open + 1, close - open - 1));
        if (IsViewName(name)) casts_.emplace(name, rel);
      }
    }
  }

  // Class heads (their bases) and, inside service classes, the virtual functions with an inline
  // default body.
  void ScanClasses(const std::string& code, const std::string& rel, bool test, bool basesOnly = false) {
    for (const char* kw : {"class", "struct"}) {
      const std::string word = kw;
      for (std::size_t pos = code.find(word); pos != std::string::npos; pos = code.find(word, pos + 1)) {
        if (!WordAt(code, pos, word)) continue;
        // "enum class" and "enum struct" contain the keyword but declare no class with bases.
        if (IdentBefore(code, pos) == "enum") continue;
        // The first of these characters decides what was found. A '{' opens a definition; a ';'
        // ends a forward declaration, and a parenthesis means the keyword stood in something else,
        // such as a parameter list.
        const std::size_t head = code.find_first_of("{;()", pos);
        if (head == std::string::npos || code[head] != '{') continue;
        std::string header = code.substr(pos + word.size(), head - pos - word.size());
        // Looks for the single colon that starts the base list. Both halves of "::" are passed
        // over, so a qualified name before the list does not split the header in the wrong place.
        std::size_t colon = std::string::npos;
        for (std::size_t k = 0; k < header.size(); ++k) {
          if (header[k] == ':' && (k + 1 >= header.size() || header[k + 1] != ':') && (k == 0 || header[k - 1] != ':')) {
            colon = k;
            break;
          }
        }
        std::istringstream names(header.substr(0, colon));
        std::string className;
        // Takes the first token that is neither "final" nor part of an attribute or template
        // argument list as the class name.
        for (std::string token; names >> token;)
          if (token != "final" && token.find('[') == std::string::npos && token.find('<') == std::string::npos) {
            className = LastName(token);
            break;
          }
        if (className.empty()) continue;
        if (colon != std::string::npos) {
          // Splits the base list at commas outside brackets, so Base<A, B> stays one base. The
          // comma appended to the list flushes the last entry. "public HeroGroupDialog, public
          // modes::IPresetView" yields HeroGroupDialog and IPresetView.
          int depth = 0;
          std::string base;
          const std::string list = header.substr(colon + 1) + ",";
          for (char c : list) {
            if (c == '<' || c == '(') ++depth;
            if (c == '>' || c == ')') --depth;
            if (c == ',' && depth == 0) {
              std::istringstream parts(base);
              // Access words and "virtual" are dropped and the remaining tokens joined again,
              // since a template argument list may contain spaces. LastName then cuts the
              // arguments off.
              std::string last;
              for (std::string token; parts >> token;)
                if (token != "public" && token != "protected" && token != "private" && token != "virtual") last += token;
              const std::string name = LastName(last);
              if (!name.empty()) (test ? testBases_ : libraryBases_).insert(name);
              base.clear();
            } else {
              base += c;
            }
          }
        }
        // Only the client's own classes can declare a default worth reporting; tests and platform
        // code are done once their bases are known.
        if (test || basesOnly) continue;
        const std::size_t end = MatchForward(code, head);
        if (end == std::string::npos) continue;
        const std::string body = code.substr(head + 1, end - head - 1);
        if (!IsServiceClass(className, body)) continue;
        ScanDefaults(className, body, rel);
      }
    }
  }

  // An interface ("I<Name>"), a slot set (...Services, ...Hooks) or a class installed behind a
  // static accessor (Install, Current).
  static bool IsServiceClass(const std::string& name, const std::string& body) {
    if (IsViewName(name) || EndsWith(name, "Services") || EndsWith(name, "Hooks")) return true;
    for (const char* accessor : {"Install", "Current"}) {
      for (std::size_t pos = body.find(accessor); pos != std::string::npos; pos = body.find(accessor, pos + 1)) {
        // The accessor must be a whole word: a member called InstallAll does not count.
        if (!WordAt(body, pos, accessor)) continue;
        const std::size_t statement = body.find_last_of(";{}", pos);
        const std::string before = body.substr(statement == std::string::npos ? 0 : statement + 1, pos);
        if (before.find("static") != std::string::npos) return true;
      }
    }
    return false;
  }

  // Records the virtual functions of a class that carry an inline body and do not themselves
  // override something. `body` is the text between the class's braces, without them.
  void ScanDefaults(const std::string& className, const std::string& body, const std::string& rel) {
    int depth = 0;
    for (std::size_t k = 0; k < body.size(); ++k) {
      if (body[k] == '{') ++depth;
      if (body[k] == '}') --depth;
      // Depth 0 is the class's own level, so a virtual function of a nested class is not credited
      // to the outer one.
      if (depth != 0 || !WordAt(body, k, "virtual")) continue;
      // Parentheses inside template arguments are skipped. In "virtual std::function<void()>
      // Hook() {" the first '(' belongs to the return type, and only the one after Hook opens the
      // parameters.
      int angle = 0;
      std::size_t open = std::string::npos;
      for (std::size_t j = k; j < body.size() && body[j] != ';' && body[j] != '{'; ++j) {
        if (body[j] == '<') ++angle;
        if (body[j] == '>') --angle;
        if (body[j] == '(' && angle == 0) {
          open = j;
          break;
        }
      }
      if (open == std::string::npos) continue;
      const std::string name = IdentBefore(body, open);
      const std::size_t close = MatchForward(body, open);
      if (name.empty() || name[0] == '~' || close == std::string::npos) continue;
      const std::size_t stop = body.find_first_of("{;=", close);
      if (stop == std::string::npos || body[stop] != '{') continue;  // pure, defaulted or out of line
      const std::string tail = body.substr(close + 1, stop - close - 1);
      // An override repeated in a service class is an implementation, not a new default.
      if (tail.find("override") != std::string::npos || tail.find("final") != std::string::npos) continue;
      // For "virtual std::vector<int> Heroes(core::GameAgent* agent) { return {}; }" in class
      // Services the key is "Services::Heroes". Overloads share one key, and the first file seen
      // is kept.
      defaults_.emplace(className + "::" + name, DefaultMethod{name, rel});
    }
  }

  // Collects the names of functions marked override or final. It starts at the marker and works
  // left: over qualifiers, to the closing parenthesis, to its partner, and to the identifier
  // before that.
  void ScanOverrides(const std::string& code, bool test) {
    for (const char* kw : {"override", "final"}) {
      const std::string word = kw;
      for (std::size_t pos = code.find(word); pos != std::string::npos; pos = code.find(word, pos + 1)) {
        if (!WordAt(code, pos, word)) continue;
        std::size_t e = pos;
        // Steps back over const, noexcept, an earlier override and reference qualifiers, in
        // whatever order they stand, until something else is reached.
        for (;;) {
          while (e > 0 && std::isspace(static_cast<unsigned char>(code[e - 1]))) --e;
          const std::string before = IdentBefore(code, e);
          if (before == "const" || before == "noexcept" || before == "override") {
            e -= before.size();
          } else if (e > 0 && code[e - 1] == '&') {
            --e;
          } else {
            break;
          }
        }
        // A ')' must come next. This drops "class Name final", where the marker follows a class
        // name and not a parameter list.
        if (e == 0 || code[e - 1] != ')') continue;
        // Matching backwards keeps a parameter such as std::function<void(int)> from ending the
        // search at its inner parenthesis.
        const std::size_t open = MatchBackward(code, e - 1);
        if (open == std::string::npos) continue;
        const std::string name = IdentBefore(code, open);
        if (!name.empty()) (test ? testOverrides_ : libraryOverrides_).insert(name);
      }
    }
  }

  // The names the code calls as members (after "." or "->").
  void ScanMemberCalls(const std::string& code) {
    for (std::size_t k = 0; k + 1 < code.size(); ++k) {
      std::size_t b;
      // A dot followed by a digit is part of a number, as in 1.5.
      if (code[k] == '.' && !std::isdigit(static_cast<unsigned char>(code[k + 1]))) {
        b = k + 1;
      } else if (code[k] == '-' && code[k + 1] == '>') {
        b = k + 2;
      } else {
        continue;
      }
      while (b < code.size() && std::isspace(static_cast<unsigned char>(code[b]))) ++b;
      std::size_t e = b;
      while (e < code.size() && IdentChar(code[e])) ++e;
      if (e == b) continue;
      std::size_t after = e;
      while (after < code.size() && std::isspace(static_cast<unsigned char>(code[after]))) ++after;
      // The parenthesis tells a call from a field read: "v->Show(18)" records Show. A call with
      // explicit template arguments is not recorded, and none is lost by that, since a virtual
      // function cannot be a template.
      if (after < code.size() && code[after] == '(') memberCalls_.insert(code.substr(b, e - b));
    }
  }

  bool CalledByLibrary(const std::string& name) const { return memberCalls_.count(name) > 0; }

  // From view to casting file. Several files may cast to the same view; Findings assigns by view,
  // so the last one recorded is the one named.
  std::multimap<std::string, std::string> casts_;
  std::set<std::string> libraryBases_, testBases_;
  std::map<std::string, DefaultMethod> defaults_;
  std::set<std::string> libraryOverrides_, testOverrides_;
  std::set<std::string> memberCalls_;
};

// Runs one fresh scan over all files, so results never carry over between calls.
std::map<std::string, std::string> Scan(const std::vector<SourceFile>& files) {
  ImplementationScan scan;
  for (const SourceFile& f : files) scan.Add(f);
  return scan.Findings();
}

std::vector<SourceFile> TreeSources() {
  std::vector<SourceFile> files;
  const std::filesystem::path src = std::filesystem::path(SourceDir()) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    // generic_string gives forward slashes on every platform, which the path checks here and in
    // IsTestSource rely on.
    const std::string rel = std::filesystem::relative(entry.path(), src).generic_string();
    if (rel.find("/fuzz/") != std::string::npos) continue;
    files.push_back({rel, ReadFile(entry.path())});
  }
  return files;
}

// The bullets "- `view IName`: reason" and "- `method Class::Name`: reason" of the section.
std::map<std::string, std::string> LeftToDefaults(const std::string& doc) {
  std::map<std::string, std::string> out;
  std::istringstream lines(doc);
  bool inSection = false;
  for (std::string line; std::getline(lines, line);) {
    // Any second-level heading opens or closes the section. A "### " line does not match the
    // prefix, so subheadings stay inside it.
    if (line.rfind("## ", 0) == 0) {
      inSection = line.find("Views and service methods left to their defaults") != std::string::npos;
      continue;
    }
    if (!inSection || line.rfind("- `", 0) != 0) continue;
    const std::size_t close = line.find('`', 3);
    if (close == std::string::npos) continue;
    // The key is the text between the backticks and must equal a Findings key letter for letter,
    // as in "view IPresetView". The value keeps its leading colon. Only the bullet's own line is
    // read, so the reason has to begin there.
    out[line.substr(3, close - 3)] = Trim(line.substr(close + 1));
  }
  return out;
}

std::string Describe(const std::map<std::string, std::string>& findings) {
  std::string out;
  for (const auto& [name, why] : findings) out += "  " + name + ": " + why + "\n";
  return out;
}

// Compares the tree with the document in both directions: a finding that is not listed fails, and
// so does a listed name that is no longer a finding. An implemented entry therefore has to leave
// the document.
TEST(TestOnlyImplementationsTest, EveryCastViewAndCalledServiceMethodHasALibraryImplementation) {
  const std::map<std::string, std::string> findings = Scan(TreeSources());
  const std::map<std::string, std::string> listed =
      LeftToDefaults(ReadFile(std::filesystem::path(SourceDir()) / "docs" / "wiring.md"));
  std::map<std::string, std::string> unlisted, stale;
  for (const auto& f : findings)
    if (!listed.count(f.first)) unlisted.insert(f);
  for (const auto& [name, reason] : listed) {
    if (!findings.count(name)) stale[name] = "listed in docs/wiring.md but implemented (or gone)";
    // The stored reason still has its colon, so one made only of colons and spaces counts as
    // missing.
    if (reason.find_first_not_of(": ") == std::string::npos) stale[name] = "listed with no reason";
  }
  EXPECT_TRUE(unlisted.empty()) << "implemented only by tests (give the library class that shows it the view or "
                                   "the override, or list it with its reason):\n"
                                << Describe(unlisted);
  EXPECT_TRUE(stale.empty()) << Describe(stale);
}

// A fixture of the two kinds: a view the library casts to and a service method it calls, each
// implemented by a test alone; the check names both, and stops naming each once a library class
// implements it. Words in comments and log lines are not code.
TEST(TestOnlyImplementationsTest, AViewOrServiceMethodOnlyATestImplementsIsNamedUntilTheLibraryImplementsIt) {
  const SourceFile view{"home/PresetView.h",
                        "class IPresetView {\n public:\n  virtual ~IPresetView() = default;\n"
                        "  virtual void Show(std::int32_t plan) = 0;\n};\n"};
  // The comment and the log line both spell out a class deriving from the view. Were they not
  // blanked, the view would count as implemented and the first expectation would fail.
  const SourceFile opener{"home/Opener.cpp",
                          "// the dialog of class PresetDialog : public IPresetView shows it\n"
                          "void Open(ui::UIDialog& d) {\n"
                          "  if (auto* v = dynamic_cast<home::IPresetView*>(&d)) v->Show(18);\n"
                          "  core::Log::Info(\"class Shown : public IPresetView\");\n"
                          "  Services::Current().Heroes(agent);  // Heroes(agent) override\n}\n"};
  // Neutral has a default body but no library call, and OutOfLine has no inline body. Both are
  // overridden by the stub below, yet neither may be reported.
  const SourceFile services{"battle/Services.h",
                            "class Services {\n public:\n  virtual ~Services() = default;\n"
                            "  virtual std::vector<int> Heroes(core::GameAgent* agent) { return {}; }\n"
                            "  virtual void Neutral() {}\n  virtual int OutOfLine();\n"
                            "  static Services& Current();\n};\n"};
  // The "/testing/" in the path is what makes these classes count as test code.
  const SourceFile stubs{"home/testing/StubScreens.h",
                         "class Stub : public ui::UIDialog, public IPresetView {\n public:\n"
                         "  void Show(std::int32_t plan) override {}\n};\n"
                         "class StubServices final : public battle::Services {\n"
                         "  std::vector<int> Heroes(core::GameAgent*) override { return {1}; }\n"
                         "  void Neutral() override {}\n  int OutOfLine() override { return 1; }\n};\n"};
  std::vector<SourceFile> tree{view, opener, services, stubs};
  // The findings come out of a sorted map, so "method" lines stand before "view" lines.
  EXPECT_EQ(Describe(Scan(tree)),
            "  method Services::Heroes: declared in battle/Services.h; only tests override it\n"
            "  view IPresetView: cast in home/Opener.cpp; only tests implement it\n");

  // The cast names home::IPresetView and this class derives from modes::IPresetView. They match
  // because only the last part of a name is compared.
  tree.push_back({"modes/PresetDialog.h",
                  "class PresetDialog final : public HeroGroupDialog,\n"
                  "    public modes::IPresetView {\n public:\n"
                  "  void Show(std::int32_t plan) override;\n};\n"});
  EXPECT_EQ(Describe(Scan(tree)), "  method Services::Heroes: declared in battle/Services.h; only tests override it\n");

  // The parameter list is broken across lines on purpose: the walk back from "override" has to
  // cross the newline to reach Heroes.
  tree.push_back({"modes/ModeServices.cpp",
                  "class ModeServices final : public battle::Services {\n public:\n"
                  "  std::vector<int> Heroes(\n      core::GameAgent* agent) override {\n"
                  "    return {};\n  }\n};\n"});
  EXPECT_EQ(Describe(Scan(tree)), "");

  // A view nothing implements is named too.
  tree.push_back({"social/Feed.cpp",
                  "void Jump(std::shared_ptr<ui::UIDialog> d) {\n"
                  "  if (auto* p = dynamic_cast<const IBuildingPointer*>(d.get())) p->Point(1);\n}\n"});
  EXPECT_EQ(Describe(Scan(tree)), "  view IBuildingPointer: cast in social/Feed.cpp; nothing implements it\n");
}

}  // namespace
}  // namespace game
