/*
 * Checks the binary and text archives by running them through `CAtlasMng` and by driving the
 * streams and token parsers directly. Hand-built bytes or a fixture file go through `HudSerRead`
 * into a registry, whose maps are then compared field by field or written out again and compared
 * byte for byte. The text half writes a registry to a temporary file, reads that text back and
 * feeds the parser hand-written lines. Fields have no tags in either form, so the order of the
 * builder calls and text lines is itself the format under test.
 */
#include "view/hud/HudSerialize.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "view/hud/CAtlasMng.h"
#include "view/hud/testing/HudAtlasFixture.h"

namespace view {
namespace {

// Little-endian byte builder for hand-made configuration files.
struct HudSerBytes {
  std::vector<std::uint8_t> b;
  HudSerBytes& u8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  HudSerBytes& i32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Shifting the unsigned copy gives the low byte first on any host: 258 becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    return *this;
  }
  // Stores the float's bit pattern, not its rounded value, so it goes through the same four-byte
  // path as an int.
  HudSerBytes& f32(float v) { return i32(std::bit_cast<std::int32_t>(v)); }
  // A text is its byte count as an int32 followed by the bytes, with no terminator: "s1" takes 4 +
  // 2 bytes.
  HudSerBytes& str(const std::string& s) {
    i32(static_cast<std::int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  HudSerBytes& rect(float a, float c, float d, float e) { return f32(a).f32(c).f32(d).f32(e); }
};

// One sprite "s1" and one atlas "A", written at `version` with every field the version has.
std::vector<std::uint8_t> HudSerVersionedFile(int version) {
  HudSerBytes w;
  w.u8(static_cast<std::uint8_t>(version));
  // The save count sits between the version byte and the sprite map, so a reader that misjudges
  // the version takes 77 for the sprite count.
  if (version >= 3) w.i32(77);
  // Order: map count, key, name, outer, inner, rotated byte, four paddings, atlas name. Key and
  // name differ so that swapping them would show.
  w.i32(1).str("s1").str("digit").rect(1, 2, 3, 4).rect(5, 6, 7, 8).u8(1).f32(0.5f).f32(1.5f).f32(2.5f).f32(3.5f).str("A");
  // Two ints close the sprite record from version 1 on. The 9 is checked as the name ID; the 3 is
  // covered by the byte comparison in the writer test.
  if (version >= 1) w.i32(9).i32(3);
  // The atlas map follows at once: count, key, name, texture name, then coordinates 1, pixel size
  // 2, width 256 and height 128.
  w.i32(1).str("A").str("A").str("tex").i32(1).i32(2).i32(256).i32(128);
  if (version >= 1) w.i32(1);
  if (version >= 2) w.str("shader");
  if (version >= 4) w.u8(1);
  return w.b;
}

void HudSerRead(CAtlasMng& reg, const std::vector<std::uint8_t>& bytes) {
  // The archive reads `bytes` in place without a copy, so the vector has to outlive the
  // `Serialize` call.
  CSerialize ar(SerializeType::read, bytes.data(), static_cast<std::int32_t>(bytes.size()));
  reg.Serialize(ar);
}

TEST(HudSerializeTest, ReadsEveryVersionWithTheFieldsItHas) {
  for (int version = 0; version <= 4; ++version) {
    SCOPED_TRACE(version);
    CAtlasMng reg;
    HudSerRead(reg, HudSerVersionedFile(version));
    // Stops here on a wrong count, because the lookups below dereference what `find` returns.
    ASSERT_EQ(reg.AllSprite().size(), 1u);
    ASSERT_EQ(reg.TexAtlas().size(), 1u);
    const UISpriteInfo& s = *reg.AllSprite().find("s1");
    EXPECT_EQ(s.name, "digit");
    EXPECT_EQ(s.outer, (HudRect{1, 2, 3, 4}));
    EXPECT_EQ(s.inner, (HudRect{5, 6, 7, 8}));
    EXPECT_TRUE(s.rotated);
    // The last of the four paddings; 3.5 here shows that the three floats before it were consumed
    // at their right width.
    EXPECT_EQ(s.paddingBottom, 3.5f);
    EXPECT_EQ(s.m_szAtlasName, "A");
    // A field the version lacks must stay at its default and consume no bytes, or the atlas fields
    // after it would shift.
    EXPECT_EQ(s.m_nNameID, version >= 1 ? 9 : 0);
    const UITexAtlas& a = *reg.TexAtlas().find("A");
    EXPECT_EQ(a.m_szTexName, "tex");
    EXPECT_EQ(a.m_Coordinates, Coordinates::TexCoords);
    EXPECT_EQ(a.m_PixelSize, 2);
    EXPECT_EQ(a.m_nTexWidth, 256);
    EXPECT_EQ(a.m_nTexHeight, 128);
    EXPECT_EQ(a.m_nAtlasID, version >= 1 ? 1 : 0);
    EXPECT_EQ(a.m_szShaderName, version >= 2 ? "shader" : "");
    EXPECT_EQ(a.m_bCanLOD, version >= 4);
    EXPECT_EQ(reg.FileVersion(), version >= 3 ? 77 : 0);
  }
}

TEST(HudSerializeTest, WriterProducesVersionFourBytesExactly) {
  CAtlasMng reg;
  HudSerRead(reg, HudSerVersionedFile(4));
  // Write mode starts with no buffer and grows on demand.
  CSerialize out(SerializeType::write, nullptr, 0);
  reg.Serialize(out);
  // This is a view of the archive's buffer up to the cursor, so `out` must stay alive and its
  // cursor must be left at the end of the written data.
  const auto bytes = out.Bytes();
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), HudSerVersionedFile(4));
}

TEST(HudSerializeTest, BinaryRoundTripKeepsOrderAndValues) {
  const std::string file = testing::HudTestAtlasBytes();
  CAtlasMng reg;
  HudSerRead(reg, std::vector<std::uint8_t>(file.begin(), file.end()));
  ASSERT_EQ(reg.AllSprite().size(), 15u);
  // The writer emits entries in the order they were added, so the byte comparison below depends on
  // the reader keeping that order.
  EXPECT_EQ(reg.AllSprite().begin()->first, "num_0");
  CSerialize out(SerializeType::write, nullptr, 0);
  reg.Serialize(out);
  const auto bytes = out.Bytes();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), file);
}

TEST(HudSerializeTest, TruncatedFileNeverFailsNorReadsPastItsEnd) {
  const std::string file = testing::HudTestAtlasBytes();
  CAtlasMng full;
  HudSerRead(full, std::vector<std::uint8_t>(file.begin(), file.end()));
  // Covers each cut from the empty file up to and including the whole one, so cuts fall inside
  // counts, texts and numbers alike.
  for (std::size_t n = 0; n <= file.size(); ++n) {
    SCOPED_TRACE(n);
    // An exact-size heap copy, so that a read past the end is caught by the sanitizer.
    std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    CAtlasMng reg;
    CSerialize ar(SerializeType::read, cut.data(), static_cast<std::int32_t>(cut.size()));
    reg.Serialize(ar);
    // Holds even for n = 0, where no version byte can be read: a short read keeps the previous
    // value, so that value has to be 4 already.
    EXPECT_EQ(ar.GetVersion(), 4);
    EXPECT_LE(reg.AllSprite().size(), full.AllSprite().size());
    EXPECT_LE(reg.TexAtlas().size(), full.TexAtlas().size());
    // Every entry before the one the cut fell into was read whole.
    const std::size_t spriteCount = reg.AllSprite().size();
    std::size_t i = 0;
    for (const auto& [key, sprite] : reg.AllSprite()) {
      // With no atlas read, the cut may lie in the last sprite, so that one is not compared: of 5
      // sprites the first 4 are. Once an atlas exists, the sprite map was complete and its last
      // entry is compared too.
      if (++i == spriteCount && reg.TexAtlas().empty()) break;
      const UISpriteInfo* whole = full.AllSprite().find(key);
      ASSERT_NE(whole, nullptr) << key;
      EXPECT_EQ(sprite->name, whole->name);
      EXPECT_EQ(sprite->outer, whole->outer);
      EXPECT_EQ(sprite->m_nNameID, whole->m_nNameID);
      EXPECT_EQ(sprite->m_szAtlasName, whole->m_szAtlasName);
    }
    // The count read comes up short and keeps its initial 0, so neither map gains an entry.
    if (n == 0) {
      EXPECT_TRUE(reg.AllSprite().empty());
      EXPECT_TRUE(reg.TexAtlas().empty());
    }
    if (n == file.size()) {
      EXPECT_EQ(reg.TexAtlas().size(), 1u);
    }
  }
}

TEST(HudSerializeTest, BadCountsAndTextLengths) {
  struct Case {
    const char* what;
    std::int32_t count;
  };
  // The cap is compared as unsigned: 0x100001 is one above it, -1 becomes 4294967295 and INT32_MIN
  // becomes 2147483648, so all three count as 0.
  for (const Case& c : {Case{"above the cap", 0x100001}, Case{"negative", -1}, Case{"int min", INT32_MIN}}) {
    SCOPED_TRACE(c.what);
    HudSerBytes w;
    // At version 4 the 5 is the save count. A complete key and name follow, so a count wrongly
    // accepted would produce a sprite. With the count taken as 0, the atlas map begins at "k"
    // instead, and its length 1 is read as the atlas count.
    w.u8(4).i32(5).i32(c.count).str("k").str("n");
    CAtlasMng reg;
    HudSerRead(reg, w.b);
    EXPECT_TRUE(reg.AllSprite().empty());
  }
  // A text count past the end reads as empty and the next field starts right after the count.
  HudSerBytes w;
  // The text claims 1000 bytes where 4 remain. The count is consumed but the cursor moves no
  // further, so 42 is still there for the next int.
  w.i32(1000).i32(42);
  CSerialize ar(SerializeType::read, w.b.data(), static_cast<std::int32_t>(w.b.size()));
  // Starts non-empty to show that a bad text is replaced by an empty one, whereas a short number
  // is left alone.
  std::string s = "old";
  std::int32_t next = 0;
  ar.ReadWriteValue(s);
  ar.ReadWriteValue(next);
  EXPECT_EQ(s, "");
  EXPECT_EQ(next, 42);
  // A short int keeps its previous value.
  std::int32_t kept = 7;
  // Both ints are used up and the cursor is at byte 8 of 8, so nothing is left to read.
  ar.ReadWriteValue(kept);
  EXPECT_EQ(kept, 7);
}

TEST(HudSerializeTest, StreamGrowthAndSeek) {
  // The results are whole blocks of 4096: 5000 bytes need two from empty, while a buffer of 4096
  // goes to 12288 for a write of 1 or 4 bytes.
  EXPECT_EQ(HudGrowCapacity(0, 1), 4096);
  EXPECT_EQ(HudGrowCapacity(4096, 1), 3 * 4096);
  EXPECT_EQ(HudGrowCapacity(0, 5000), 8192);
  EXPECT_EQ(HudGrowCapacity(4096, 4), 4096 + 2 * 4096);
  CSerialzieStream s(SerializeType::write, nullptr, 0);
  s.WriteInt(std::int32_t{1});
  EXPECT_EQ(s.Capacity(), 4096);
  EXPECT_EQ(s.Length(), 4);
  s.Seek(100000, CSerialzieStream::SeekOrigin::Begin);
  // Seeking is clamped to the capacity, not the length: the cursor lands on 4096 though only 4
  // bytes have been written.
  EXPECT_EQ(s.Position(), s.Capacity());
  s.SetLength(2);
  EXPECT_EQ(s.Length(), 2);
  // Shortening the content also pulls the cursor back, here from 4096 to 2, so it does not stay
  // beyond the new end.
  EXPECT_EQ(s.Position(), 2);
}

// ---- text form ----

std::string HudSerWriteText(CAtlasMng& reg) {
  // The process ID keeps test processes running at the same time from sharing a file. Calls within
  // one process reuse the name, which works because each call removes the file before returning.
  const auto path = std::filesystem::temp_directory_path() / ("hud_ser_" + std::to_string(::getpid()) + ".txt");
  {
    // The inner scope ends the archive's life before the file is opened for reading.
    SerializeText ar(SerializeType::write, path.string());
    reg.SerializeToTxt(ar);
    ar.Close();
  }
  // Binary mode keeps "\r\n" as written, which the expected lines rely on.
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return text;
}

TEST(HudSerializeTest, TextFormLinesAndRoundTripOfHostileValues) {
  CAtlasMng reg;
  HudSerRead(reg, HudSerVersionedFile(4));
  const std::string text = HudSerWriteText(reg);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; a mismatch gives npos.
  EXPECT_EQ(text.rfind("Version:4\r\nSaveCount:77\r\nAllSprite:1\r\nSprite:s1\r\nname:digit\r\nouter:1,2,3,4\r\n", 0), 0u)
      << text;
  EXPECT_NE(text.find("rotated:True\r\n"), std::string::npos);
  EXPECT_NE(text.find("CanScale:True\r\n"), std::string::npos);

  // Values that the reader would otherwise take as syntax or trim.
  const std::vector<std::string> hostile = {"a\\b", "x//y", "tab\there",     "  lead", "trail  ", "c,d;e",
                                            "\t",   "/",    "line\r\nbreak", " ",      "",        "\xE4\xB8\xAD"};
  CAtlasMng src;
  int id = 1;
  for (const std::string& v : hostile) {
    UISpriteInfo s;
    s.name = v;
    s.m_szAtlasName = v;
    s.m_nNameID = id;
    // Compared exactly after the round trip, so the text must hold enough digits to restore each
    // float, including very small and very large ones.
    s.outer = {0.1f, -2.5f, 1e-7f, 3.0e8f};
    // The prefix keeps the key non-empty when `v` is "". It also means that leading blanks are at
    // the start of a value only in the name and atlas name.
    src.AllSprite().set("key" + v, s);
    ++id;
  }
  const std::string written = HudSerWriteText(src);
  SerializeText in = SerializeText::FromContent(written);
  CAtlasMng back;
  back.SerializeToTxt(in);
  // The loop below advances the iterator once per value, so a smaller map would take it past the
  // end.
  ASSERT_EQ(back.AllSprite().size(), hostile.size());
  auto it = back.AllSprite().begin();
  for (const std::string& v : hostile) {
    SCOPED_TRACE(v);
    EXPECT_EQ(it->first, "key" + v);
    EXPECT_EQ(it->second->name, v);
    EXPECT_EQ(it->second->m_szAtlasName, v);
    EXPECT_EQ(it->second->outer, (HudRect{0.1f, -2.5f, 1e-7f, 3.0e8f}));
    ++it;
  }
}

TEST(HudSerializeTest, TextTokensAsTheReaderDefinesThem) {
  struct Case {
    const char* content;
    const char* token;
  };
  // A backslash makes the comma part of the token. A `//` note is skipped with its line end and
  // the token goes on, so "ab" and "cd" join. An unescaped `;` ends the token, leading commas are
  // skipped and outer blanks are trimmed. The last cases end without a line break.
  const Case cases[] = {
      {"n:a\\,b\r\n", "a,b"}, {"n:\t  x y  \r\n", "x y"}, {"n:ab//note\r\ncd\r\n", "abcd"}, {"n:v;rest\r\n", "v"},
      {"n:,,v\n", "v"},       {"  name  :v", "v"},        {"n:ab//to the end", "ab"},       {"n:", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    CSerialzieTextStream s(SerializeType::read, c.content);
    // The name must be consumed first, since `readString` starts at the cursor, here just past the
    // colon.
    s.readHeadstring();
    EXPECT_EQ(s.readString(), c.token);
  }
  CSerialzieTextStream s(SerializeType::read, "  some name :x");
  // Blanks around the name are dropped, but the one inside it stays.
  EXPECT_EQ(s.readHeadstring(), "some name");
}

TEST(HudSerializeTest, TextValueParsing) {
  EXPECT_TRUE(SerializeText::ParseBool("TRUE"));
  // A number other than zero counts as true, and the words match in any letter case.
  EXPECT_TRUE(SerializeText::ParseBool("2"));
  EXPECT_TRUE(SerializeText::ParseBool("true"));
  EXPECT_FALSE(SerializeText::ParseBool(""));
  EXPECT_FALSE(SerializeText::ParseBool("FaLsE"));
  EXPECT_FALSE(SerializeText::ParseBool("abc"));
  EXPECT_EQ(SerializeText::ParseInt("abc"), 0);
  EXPECT_EQ(SerializeText::ParseInt("-12"), -12);
  EXPECT_EQ(SerializeText::ParseInt(""), 0);
  // The whole token has to be a number; the leading 1.5 is not kept.
  EXPECT_EQ(SerializeText::ParseFloat("1.5x"), 0.0f);

  // Misspelled names, rectangle spacing, version as a byte.
  SerializeText ar = SerializeText::FromContent(
      "Versoin:258\r\nSaveCnt:1\r\nAllSprites:1\r\nSprite:k\r\nnam:n\r\nouter:1, 2,3 ,4\r\ninner:0,0,1,1\r\n"
      "rotated:TRUE\r\npaddingLeft:x\r\npaddingRight:0\r\npaddingTop:0\r\npaddingBottom:0\r\nAtlasName:A\r\n"
      "NameID:3\r\nAtlasID:0\r\nAllAtlas:0\r\n");
  CAtlasMng reg;
  reg.SerializeToTxt(ar);
  EXPECT_EQ(ar.GetVersion(), 2);  // 258 & 0xFF: no save count line is expected...
  // ...so "SaveCnt:1" is read as the sprite count and the next line as its key.
  ASSERT_EQ(reg.AllSprite().size(), 1u);
  EXPECT_EQ(reg.AllSprite().begin()->first, "1");
  // The missing save count shifts each field by one line: "AllSprites:1" supplied the key, so
  // "Sprite:k" supplies the name.
  EXPECT_EQ(reg.AllSprite().begin()->second->name, "k");
}

TEST(HudSerializeTest, TextRectAndMissingFile) {
  SerializeText ar = SerializeText::FromContent(
      "Version:4\r\nSaveCount:3\r\nAllSprite:1\r\nSprite:k\r\nname:n\r\nouter:1, 2,3 ,4\r\ninner:0,0,1,1\r\n"
      "rotated:2\r\npaddingLeft:x\r\npaddingRight:0\r\npaddingTop:0\r\npaddingBottom:0\r\nAtlasName:A\r\n"
      "NameID:3\r\nAtlasID:0\r\nAllAtlas:0\r\n");
  CAtlasMng reg;
  reg.SerializeToTxt(ar);
  ASSERT_NE(reg.AllSprite().find("k"), nullptr);
  const UISpriteInfo& s = *reg.AllSprite().find("k");
  // Each edge is a token ended by a comma and trimmed, so the blanks in "1, 2,3 ,4" make no
  // difference.
  EXPECT_EQ(s.outer, (HudRect{1, 2, 3, 4}));
  EXPECT_TRUE(s.rotated);
  // "x" is not a number and reads as 0 without disturbing the lines after it.
  EXPECT_EQ(s.paddingLeft, 0.0f);
  EXPECT_EQ(s.m_nNameID, 3);
  EXPECT_EQ(reg.FileVersion(), 3);

  SerializeText missing(SerializeType::read, "/nonexistent/dir/assets_all.txt");
  CAtlasMng empty;
  empty.SerializeToTxt(missing);
  // Unlike the binary archive, which keeps its 4 on empty input, the text form gets an empty token
  // here, and that parses as 0.
  EXPECT_EQ(missing.GetVersion(), 0);
  EXPECT_TRUE(empty.AllSprite().empty());
  EXPECT_TRUE(empty.TexAtlas().empty());
}

}  // namespace
}  // namespace view
