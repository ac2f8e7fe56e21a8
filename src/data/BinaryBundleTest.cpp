/*
 * Checks the data bundle and the gzip inflater under it, from packing a body to reading its files
 * back. Small builders make bodies in memory, which go through LoadBin with or without gzip and
 * come back as index keys, streams and captured log lines. A LogCapture has to exist before the
 * call whose lines it counts, so its place in a test decides what is counted. The inflater tests
 * compare Decompress with plain zlib and DecompressShared with Decompress. The last test reads a
 * packed file from disk and finds it through two environment variables.
 */
#include "data/BinaryBundle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <zlib.h>

#include "core/BinaryWriter.h"
#include "core/testing/LogCapture.h"
#include "data/BinarySerialization.h"
#include "data/LZ4Helper.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BbText(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The mixed-case extensions, the nested path, the empty file and the name without a dot are each
// relied on by some test below, so changing an entry here changes what those tests expect.
Bytes BbBody() {
  packing::BundleBuilder b;
  b.Add("Item.CSV", BbText("items"));
  b.Add("Activity/1203-2/ActivityQuest.Csv", BbText("quests"));
  b.Add("Hero.csv", BbText("heroes"));
  b.Add("Empty.csv", {});
  b.Add("README", BbText("no extension"));
  return b.Build();
}

// A body whose index holds one entry with the given range.
Bytes BbBodyWithEntry(std::int32_t offset, std::int32_t length) {
  // The body is 24 bytes long: 4 for the index size, 4 for "data" and 16 for the index (1 + 7 for
  // the name, 4 + 4 for the range). The range offset 4, length 4 is therefore exactly "data".
  core::BinaryWriter index;
  data::BinarySerialization::WriteString(index, "Bad.csv");
  index.WriteInt32(offset);
  index.WriteInt32(length);
  core::BinaryWriter body;
  body.WriteInt32(static_cast<std::int32_t>(index.Length()));
  body.WriteBytes(BbText("data"));
  body.WriteBytes(index.Data());
  return body.Release();
}

TEST(BinaryBundleTest, IndexListsEveryFileWithItsExtensionLowerCased) {
  core::LogCapture log;
  data::BinaryBundle bundle("Test", true);
  const Bytes gz = packing::Gzip(BbBody());
  bundle.LoadBin("data_data", gz, true);
  ASSERT_TRUE(bundle.IsBinLoaded());

  std::set<std::string> keys;
  for (const auto& [key, file] : bundle.Files()) {
    keys.insert(key);
    EXPECT_TRUE(file->isBin);
  }
  // Only the extension changes: "Item.CSV" becomes "Item.csv", folders keep their spelling, and
  // "README" has no dot to start an extension.
  EXPECT_EQ(keys, (std::set<std::string>{"Item.csv", "Activity/1203-2/ActivityQuest.csv", "Hero.csv", "Empty.csv", "README"}));
  // The key is normalised, while the entry itself keeps the name as it was packed.
  EXPECT_EQ(bundle.Files().at("Item.csv")->fileName, "Item.CSV");
  // A lookup compares the given name with the keys as it stands, so the packed spelling finds
  // nothing; callers have to pass the lower-cased extension.
  EXPECT_FALSE(bundle.GetFileSteam("Item.CSV").has_value());
  // Read after the load has parsed, so this is the inflated size, and both log lines must carry
  // it.
  const std::string size = std::to_string(bundle.BinData().size());
  EXPECT_EQ(log.Count(core::LogLevel::Info, "[BundleFiles] LoadBundleBin  count: True " + size), 1u);
  EXPECT_EQ(log.Count(core::LogLevel::Info, "[BundleFiles] LoadBundleBin data_data count:" + size), 1u);
}

TEST(BinaryBundleTest, StreamsReadTheBodyInPlace) {
  data::BinaryBundle bundle("Test", false);
  bundle.LoadBin("raw", BbBody(), true);
  const std::span<const std::uint8_t> body = bundle.BinData();

  auto item = bundle.GetFileSteam("Item.csv");
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(std::string(item->Bytes().begin(), item->Bytes().end()), "items");
  // Both pointers lying inside the body shows that the stream is a view; a copy would have its own
  // address.
  EXPECT_GE(item->Data(), body.data());
  EXPECT_LE(item->Data() + item->Length(), body.data() + body.size());
  EXPECT_EQ(bundle.Files().at("Item.csv")->refCnt, 1);

  auto empty = bundle.GetFileSteam("Empty.csv");
  // An empty file is a stream of length 0, which is distinct from the nullopt of an unknown name.
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->Length(), 0u);
  EXPECT_FALSE(bundle.GetFileSteam("Missing.csv").has_value());
}

TEST(BinaryBundleTest, SecondLoadDoesNothingAndSecondParseOfAGzipBundleLeavesItAsItWas) {
  data::BinaryBundle bundle("Test", true);
  bundle.LoadBin("data_data", packing::Gzip(BbBody()), true);
  // The address is kept as well as the size, because a body replaced by an equal copy would
  // otherwise go unnoticed.
  const std::uint8_t* before = bundle.BinData().data();
  const std::size_t size = bundle.BinData().size();
  const auto files = bundle.Files().size();

  // Starts after the first load, so that load's own lines do not count against the empty log
  // expected next.
  core::LogCapture log;
  bundle.LoadBin("data_data", BbText("something else"), true);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(bundle.BinData().data(), before);

  bundle.ParseBundleBin();  // the body is no longer gzip
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[BinaryBundle] ParseBundleBin error True Test gzip:"), 1u);
  EXPECT_EQ(bundle.BinData().data(), before);
  EXPECT_EQ(bundle.BinData().size(), size);
  EXPECT_EQ(bundle.Files().size(), files);
  EXPECT_TRUE(bundle.GetFileSteam("Hero.csv").has_value());
}

TEST(BinaryBundleTest, StreamBeforeLoadIsAnError) {
  data::BinaryBundle bundle("Test", true);
  try {
    (void)bundle.GetFileSteam("Item.csv");
    // Reached only when nothing was thrown; without it a silent return would pass the test.
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "[Test]Must Load Bundle Bin First!");
  }
}

// Broken bodies: logged, nothing registered, no crash.
TEST(BinaryBundleTest, BrokenBodiesAreLoggedAndRegisterNothing) {
  Bytes corrupt = packing::Gzip(BbBody());
  // Flips bits in the compressed data only. The ten-byte fixed gzip header and the eight-byte
  // trailer stay intact, so the stream still starts as gzip and the failure has to come from the
  // data.
  for (std::size_t i = 12; i < corrupt.size() - 8; ++i) corrupt[i] ^= 0x5A;
  Bytes truncatedGzip = packing::Gzip(BbBody());
  truncatedGzip.resize(truncatedGzip.size() / 2);
  Bytes indexTooLarge = BbBody();
  // The index size is little-endian, so these two low bytes make it 0x7FFF, or 32767, far more
  // than this small body holds.
  indexTooLarge[0] = 0xFF;
  indexTooLarge[1] = 0x7F;
  Bytes negativeIndex = BbBody();
  // The highest byte of the index size carries the sign, so 0x80 makes the size negative.
  negativeIndex[3] = 0x80;
  Bytes truncatedEntry = BbBodyWithEntry(4, 4);
  truncatedEntry.resize(truncatedEntry.size() - 2);  // the entry's length lacks two bytes
  // Lowers the index size from 16 to 14 to match the two bytes cut off. The index then still
  // starts at byte 8 (22 - 14), and the short length field is the only thing wrong.
  truncatedEntry[0] = static_cast<std::uint8_t>(truncatedEntry[0] - 2);
  packing::BundleBuilder dup;
  // Two different names that both reduce to the key "a.csv".
  dup.Add("a.CSV", BbText("1"));
  dup.Add("a.csv", BbText("2"));

  struct Bad {
    const char* what;
    bool zip;
    Bytes raw;
  };
  const std::vector<Bad> bad = {
      {"corrupt gzip", true, corrupt},
      {"truncated gzip", true, truncatedGzip},
      {"not gzip at all", true, BbText("plain text, not a gzip stream")},
      {"index larger than the body", false, indexTooLarge},
      {"negative index size", false, negativeIndex},
      {"truncated index entry", false, truncatedEntry},
      {"body shorter than its index size", false, {0x01, 0x00}},
      {"duplicate key", false, dup.Build()},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    core::LogCapture log;
    data::BinaryBundle bundle("Broken", b.zip);
    bundle.LoadBin("data_data", b.raw, true);
    // Exactly one line per broken body: a failure reported twice fails here just like one that is
    // not reported.
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[BinaryBundle] ParseBundleBin error"), 1u);
    EXPECT_TRUE(bundle.Files().empty());
    EXPECT_EQ(bundle.BinData().size(), b.raw.size());  // the raw asset stays as delivered
  }
}

TEST(BinaryBundleTest, GzipStreamInflatingPastTheCapIsRefused) {
  const Bytes zeros(1 << 20, 0);
  const Bytes bomb = packing::Gzip(zeros, 9);
  // Makes sure the input really is tiny next to its 1 MiB of output, so that a check on the
  // compressed size alone could not refuse it.
  ASSERT_LT(bomb.size(), 4096u);
  core::LogCapture log;
  data::BinaryBundle bundle("Bomb", true);
  // Has to come before LoadBin, which already inflates when parseBin is true.
  bundle.SetMaxInflatedSize(64 * 1024);
  bundle.LoadBin("data_data", bomb, true);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "exceeds the cap of 65536 bytes"), 1u);
  EXPECT_TRUE(bundle.Files().empty());
  EXPECT_EQ(bundle.BinData().size(), bomb.size());

  // The cap is inclusive: an output of exactly that many bytes passes, and a cap one byte lower
  // throws.
  EXPECT_EQ(data::LZ4Helper::Decompress(bomb, zeros.size()).size(), zeros.size());
  EXPECT_THROW((void)data::LZ4Helper::Decompress(bomb, zeros.size() - 1), std::runtime_error);
}

TEST(BinaryBundleTest, EntryWhoseRangeLeavesTheBodyYieldsNoStream) {
  struct Bad {
    const char* what;
    std::int32_t offset, length;
  };
  // In the first case the sum is 4294967294, which wraps to -2 in 32 bits and would look smaller
  // than the body; the range check has to work in a wider type or without adding.
  const std::vector<Bad> bad = {
      {"sum overflows 32 bits", 0x7FFFFFFF, 0x7FFFFFFF},
      {"past the end", 4, 1000},
      {"negative offset", -4, 2},
      {"negative length", 4, -1},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    data::BinaryBundle bundle("Ranges", false);
    bundle.LoadBin("raw", BbBodyWithEntry(b.offset, b.length), true);
    // A bad range does not stop the entry from being registered; it is checked when the file is
    // opened, which is why the load succeeds here and the stream does not.
    ASSERT_EQ(bundle.Files().size(), 1u);
    core::LogCapture log;
    EXPECT_FALSE(bundle.GetFileSteam("Bad.csv").has_value());
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[BinaryBundle] Ranges file Bad.csv range"), 1u);
  }
  // The counterpart with a valid range, showing that the refusals above come from the ranges and
  // not from the way the body is built.
  data::BinaryBundle fits("Ranges", false);
  fits.LoadBin("raw", BbBodyWithEntry(4, 4), true);
  auto s = fits.GetFileSteam("Bad.csv");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(std::string(s->Bytes().begin(), s->Bytes().end()), "data");
}

TEST(BinaryBundleTest, FileKeyLowerCasesEveryOccurrenceOfTheExtension) {
  EXPECT_EQ(data::BinaryBundle::FileKey("a/B.CSV"), "a/B.csv");
  // The extension is ".CSV", and the same text earlier in the name is lowered too, not just the
  // last one.
  EXPECT_EQ(data::BinaryBundle::FileKey("x.CSV.CSV"), "x.csv.csv");
  // The last dot belongs to a folder, so the file has no extension and "V2" keeps its capital.
  EXPECT_EQ(data::BinaryBundle::FileKey("dir.V2/file"), "dir.V2/file");
  EXPECT_EQ(data::BinaryBundle::FileKey("file."), "file.");
  EXPECT_EQ(data::BinaryBundle::FileKey("plain.csv"), "plain.csv");
}

TEST(LZ4HelperTest, InflatesWholeStreamsAndRefusesBrokenOnes) {
  const Bytes text = BbText(std::string(5000, 'x') + "end");
  const Bytes gz = packing::Gzip(text);
  EXPECT_EQ(data::LZ4Helper::Decompress(gz), text);
  Bytes twoMembers = gz;
  twoMembers.insert(twoMembers.end(), gz.begin(), gz.end());
  // Gzip allows members to follow one another, and their outputs are joined: 2 * 5003 = 10006
  // bytes.
  EXPECT_EQ(data::LZ4Helper::Decompress(twoMembers).size(), 2 * text.size());
  Bytes trailing = gz;
  trailing.push_back(0x42);
  // A single byte after the member is not the start of another one, so the whole stream is refused
  // instead of the byte being ignored.
  EXPECT_THROW((void)data::LZ4Helper::Decompress(trailing), std::runtime_error);
  EXPECT_THROW((void)data::LZ4Helper::Decompress(Bytes{}), std::runtime_error);
  // Removes the last four trailer bytes, the stored length, while all of the compressed data is
  // still there.
  Bytes cut(gz.begin(), gz.end() - 4);
  EXPECT_THROW((void)data::LZ4Helper::Decompress(cut), std::runtime_error);
}

// Plain zlib over the whole stream, the reference the inflater must match byte for byte.
Bytes BbZlibInflate(const Bytes& gz, std::size_t size) {
  // The spare byte gives zlib a valid output buffer even for an empty body, and an output longer
  // than expected shows up as a size difference.
  Bytes out(size + 1);
  z_stream zs{};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
  // format.
  EXPECT_EQ(inflateInit2(&zs, 16 + MAX_WBITS), Z_OK);
  zs.next_in = const_cast<Bytef*>(gz.data());
  zs.avail_in = static_cast<uInt>(gz.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&zs, Z_FINISH), Z_STREAM_END);
  // avail_out is what zlib left unused, so the difference is the number of bytes written.
  out.resize(out.size() - zs.avail_out);
  inflateEnd(&zs);
  return out;
}

TEST(LZ4HelperTest, WholeStreamsInflateToZlibsBytes) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 rng(11);
  Bytes noise(200000), table(3 << 20);
  for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Ten of every 16 bytes come from a 15-character text and six are random values below 64, a
    // mix of matches and literals. The index i % 15 stays within 0 to 14 and never reaches the
    // terminating zero.
    table[i] = i % 16 < 10 ? static_cast<std::uint8_t>("Row_Name_Sword_"[i % 15]) : static_cast<std::uint8_t>(rng() % 64);
  }
  struct Case {
    const char* what;
    Bytes body;
    int level;
  };
  const Case cases[] = {
      {"tables, level 6", table, 6},       {"tables, level 1", table, 1}, {"tables, level 9", table, 9},
      {"noise (stored blocks)", noise, 6}, {"one byte", Bytes{7}, 6},     {"empty", Bytes{}, 6},
  };
  for (const Case& c : cases) {
    const Bytes gz = packing::Gzip(c.body, c.level);
    const Bytes out = data::LZ4Helper::Decompress(gz);
    EXPECT_EQ(out, BbZlibInflate(gz, c.body.size())) << c.what;
    EXPECT_EQ(out, c.body) << c.what;
    const data::LZ4Helper::Inflated shared = data::LZ4Helper::DecompressShared(gz);
    // The owner must be set for the empty body too, since BinaryBundle takes a null owner to mean
    // that nothing is loaded.
    ASSERT_NE(shared.owner, nullptr) << c.what;
    EXPECT_EQ(Bytes(shared.bytes.begin(), shared.bytes.end()), out) << c.what;
  }

  // A trailer that lies about the size is refused, smaller or larger.
  Bytes gz = packing::Gzip(table);
  for (int delta : {-1, 1}) {
    Bytes lying = gz;
    lying[lying.size() - 4] = static_cast<std::uint8_t>(lying[lying.size() - 4] + delta);
    EXPECT_THROW((void)data::LZ4Helper::Decompress(lying), std::runtime_error) << delta;
    EXPECT_THROW((void)data::LZ4Helper::DecompressShared(lying), std::runtime_error) << delta;
  }
  // A broken check sum too.
  gz[gz.size() - 8] ^= 0xFF;
  // The check sum starts eight bytes before the end. The loop above changed copies only, so the
  // stored size in gz is still right and the check sum alone causes the refusal.
  EXPECT_THROW((void)data::LZ4Helper::Decompress(gz), std::runtime_error);
  EXPECT_THROW((void)data::LZ4Helper::DecompressShared(gz), std::runtime_error);
}

// The shared inflater takes what the whole-buffer call cannot (several members,
// bytes after the member, a cap below the size) as Decompress does: the same
// bytes, or the same error text.
TEST(LZ4HelperTest, SharedInflationGivesDecompressBytesAndErrors) {
  const Bytes text = BbText(std::string(70000, 'y') + "tail");
  const Bytes gz = packing::Gzip(text);
  Bytes twoMembers = gz;
  twoMembers.insert(twoMembers.end(), gz.begin(), gz.end());
  Bytes trailing = gz;
  trailing.push_back(0x42);
  struct Case {
    const char* what;
    Bytes gz;
    std::size_t cap;
  };
  const Case cases[] = {
      {"one member", gz, data::LZ4Helper::DefaultMaxOutput},
      {"two members", twoMembers, data::LZ4Helper::DefaultMaxOutput},
      {"bytes after the member", trailing, data::LZ4Helper::DefaultMaxOutput},
      {"cap of exactly the size", gz, text.size()},
      {"cap below the size", gz, text.size() - 1},
      {"empty", Bytes{}, data::LZ4Helper::DefaultMaxOutput},
      {"cut trailer", Bytes(gz.begin(), gz.end() - 4), data::LZ4Helper::DefaultMaxOutput},
  };
  for (const Case& c : cases) {
    // Both texts start empty, so two successes compare as equal and the bytes decide; if only one
    // call throws, its message differs from the empty text.
    std::string expectedError, sharedError;
    Bytes expected, shared;
    try {
      expected = data::LZ4Helper::Decompress(c.gz, c.cap);
    } catch (const std::runtime_error& e) {
      expectedError = e.what();
    }
    try {
      const data::LZ4Helper::Inflated inflated = data::LZ4Helper::DecompressShared(c.gz, c.cap);
      // Copied while `inflated` is alive, because its bytes are a view that the owner keeps valid.
      shared.assign(inflated.bytes.begin(), inflated.bytes.end());
    } catch (const std::runtime_error& e) {
      sharedError = e.what();
    }
    EXPECT_EQ(sharedError, expectedError) << c.what;
    EXPECT_EQ(shared, expected) << c.what;
  }
}

// A stream keeps the inflated body alive after its bundle is gone.
TEST(BinaryBundleTest, StreamOutlivesItsGzipBundle) {
  // Declared outside the block so that it is still there when the bundle is destroyed at the
  // closing brace.
  std::optional<data::ReadStream> stream;
  {
    data::BinaryBundle bundle("Default", true);
    bundle.LoadBin("data_data", packing::Gzip(BbBody()), true);
    stream = bundle.GetFileSteam("Activity/1203-2/ActivityQuest.csv");
  }
  ASSERT_TRUE(stream.has_value());
  EXPECT_EQ(Bytes(stream->Bytes().begin(), stream->Bytes().end()), BbText("quests"));
}

// The bundle the build packs from testdata/tables.
TEST(BinaryBundleTest, PackedBundleListsEveryTestTable) {
  const char* bin = std::getenv("CLIENT_BINARY_DIR");
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  ASSERT_NE(bin, nullptr);
  ASSERT_NE(src, nullptr);
  std::ifstream in(std::filesystem::path(bin) / "testdata" / "data_data", std::ios::binary);
  ASSERT_TRUE(in) << "the build packs testdata/data_data";
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  Bytes raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  data::BinaryBundle bundle("Default", true);
  bundle.LoadBin("data_data", raw, true);
  std::set<std::string> expected;
  // Nested tables lie in the folders of their owning rows, and keep that relative name.
  const std::filesystem::path tables = std::filesystem::path(src) / "testdata" / "tables";
  for (const auto& e : std::filesystem::recursive_directory_iterator(tables)) {
    if (e.is_regular_file() && e.path().extension() == ".csv") {
      // generic_string uses forward slashes on every platform, as the keys in the bundle do.
      expected.insert(e.path().lexically_relative(tables).generic_string());
    }
  }
  // Without this, an empty folder and an empty bundle would compare as equal and the test would
  // prove nothing.
  ASSERT_FALSE(expected.empty());
  std::set<std::string> keys;
  for (const auto& [key, file] : bundle.Files()) keys.insert(key);
  EXPECT_EQ(keys, expected);
  for (const std::string& name : expected) {
    auto s = bundle.GetFileSteam(name);
    ASSERT_TRUE(s.has_value()) << name;
    EXPECT_GT(s->Length(), 0u);
  }
}

}  // namespace
