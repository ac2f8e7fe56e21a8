// The grid file format against libprotobuf's dynamic messages over the same
// description (grid_file.proto, through protoc's descriptor set): the codec's
// field tables say what protoc reads, payloads are written byte for byte as
// libprotobuf writes them, and a file that libprotobuf writes (fields in tag
// order, so field 11 last) reads back as the grid it came from.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "gridlib/GridFile.h"
#include "gridlib/testing/GridFileWriter.h"
#include "net/messages/MessageRegistry.h"

namespace gridlib::wire::detail {
// The table and its count belong together: the field-table test passes them as one range to
// MessageRegistry, so both must describe the same array.
extern const ::pbproto::FileDescriptor* const kGridFileSchema[];
extern const std::size_t kGridFileSchemaCount;
}  // namespace gridlib::wire::detail

namespace {

namespace gp = google::protobuf;
using Bytes = std::vector<std::uint8_t>;

// The descriptor set is loaded once for the suite, and its pool and message factory are shared by
// the tests, which only read from them.
class GridFileCrossCheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(GRIDLIB_DESCRIPTOR_SET, std::ios::binary);
    ASSERT_TRUE(in) << GRIDLIB_DESCRIPTOR_SET;
    gp::FileDescriptorSet set;
    ASSERT_TRUE(set.ParseFromIstream(&in));
    pool_ = new gp::DescriptorPool();
    // BuildFile returns null when an import is not in the pool yet, so the set must list each file
    // after the files it imports.
    for (const gp::FileDescriptorProto& file : set.file()) ASSERT_NE(pool_->BuildFile(file), nullptr);
    factory_ = new gp::DynamicMessageFactory(pool_);
  }
  static void TearDownTestSuite() {
    // The factory goes first: its message prototypes refer to descriptors that the pool owns.
    delete factory_;
    delete pool_;
  }

  // Reads bytes as the named gridlib.wire message. Null comes back only for a type name that the
  // pool lacks; bytes that do not parse mark the test as failed but still return the message, so a
  // caller's ASSERT_TRUE guards the name, not the content.
  static std::unique_ptr<gp::Message> Parse(const std::string& type, const std::string& bytes) {
    const gp::Descriptor* d = pool_->FindMessageTypeByName("gridlib.wire." + type);
    EXPECT_NE(d, nullptr) << type;
    if (!d) return nullptr;
    std::unique_ptr<gp::Message> m(factory_->GetPrototype(d)->New());
    EXPECT_TRUE(m->ParseFromString(bytes)) << type;
    return m;
  }

  static inline gp::DescriptorPool* pool_ = nullptr;
  static inline gp::DynamicMessageFactory* factory_ = nullptr;
};

// Copies by iterator range, so zero bytes inside the file are kept and do not end the string.
std::string AsString(const Bytes& b) { return {b.begin(), b.end()}; }

// Each field in the codec's tables is looked up by number in protoc's description. The equal field
// counts cover the other direction: a field that only protoc knows would make the counts differ.
// Names and numbers are compared, not value types.
TEST_F(GridFileCrossCheckTest, FieldTablesDescribeWhatProtocReads) {
  const pbproto::MessageRegistry schema({gridlib::wire::detail::kGridFileSchema, gridlib::wire::detail::kGridFileSchemaCount});
  // Without this floor an empty table would pass, since the loop below would have nothing to
  // check.
  ASSERT_GT(schema.Messages().size(), 20u);
  for (const pbproto::MessageDescriptor* d : schema.Messages()) {
    const gp::Descriptor* type = pool_->FindMessageTypeByName(d->fullName);
    ASSERT_NE(type, nullptr) << d->fullName;
    EXPECT_EQ(type->field_count(), static_cast<int>(d->fieldCount)) << d->name;
    for (const pbproto::FieldInfo& f : d->Fields()) {
      const gp::FieldDescriptor* pf = type->FindFieldByNumber(static_cast<int>(f.number));
      ASSERT_NE(pf, nullptr) << d->name << "." << f.name;
      EXPECT_EQ(pf->name(), f.name);
      // A packed field puts its values into one length-delimited record, while an unpacked one
      // repeats the tag for each value. The schema must have no packed fields.
      EXPECT_FALSE(pf->is_packed());
    }
  }
}

TEST_F(GridFileCrossCheckTest, PayloadsAreWrittenAsLibprotobufWritesThem) {
  auto grid = gridlib::testing::MakeSampleGrid();
  const Bytes file = gridlib::testing::WriteGridFile(*grid);
  const auto root = Parse("GridBase", AsString(file));
  ASSERT_TRUE(root);
  const gp::Reflection* r = root->GetReflection();
  const gp::Descriptor* d = root->GetDescriptor();
  EXPECT_EQ(r->GetInt32(*root, d->FindFieldByName("id")), 7);
  EXPECT_EQ(r->GetInt32(*root, d->FindFieldByName("gridType")), 1);
  EXPECT_EQ(r->GetFloat(*root, d->FindFieldByName("unit")), 0.5f);
  EXPECT_EQ(r->GetString(*root, d->FindFieldByName("gridName")), "sample");
  EXPECT_FALSE(r->HasField(*root, d->FindFieldByName("centerType")));  // a default is not written
  ASSERT_TRUE(r->HasField(*root, d->FindFieldByName("grid")));

  const gp::Message& part = r->GetMessage(*root, d->FindFieldByName("grid"));
  const gp::Reflection* pr = part.GetReflection();
  const std::map<int, std::string> gridTypes = {{1, "TemplateGridGrid"}, {2, "StaticBlockGrid"}, {3, "SquareFlowGrid"}};
  const std::map<int, std::string> extraTypes = {
      {1, "IExtraDataContainer"}, {20, "IExtraDataContainer"}, {21, "IExtraDataContainer"}};
  // Entries of both lists have the same field names, cellType and bytes, so one loop serves them;
  // only the map from type number to payload message differs.
  for (const auto& [listName, types] : {std::pair{"mSerializerList", gridTypes}, std::pair{"mExtraSerializerList", extraTypes}}) {
    const gp::FieldDescriptor* list = part.GetDescriptor()->FindFieldByName(listName);
    ASSERT_EQ(pr->FieldSize(part, list), 3) << listName;
    for (int i = 0; i < 3; ++i) {
      const gp::Message& entry = pr->GetRepeatedMessage(part, list, i);
      const int type = entry.GetReflection()->GetInt32(entry, entry.GetDescriptor()->FindFieldByName("cellType"));
      const std::string bytes = entry.GetReflection()->GetString(entry, entry.GetDescriptor()->FindFieldByName("bytes"));
      ASSERT_TRUE(types.count(type)) << listName << " " << type;
      const auto payload = Parse(types.at(type), bytes);
      ASSERT_TRUE(payload);
      // libprotobuf writes known fields in number order and varints in their shortest form, so
      // equal bytes mean that the payload writer does the same.
      EXPECT_EQ(payload->SerializeAsString(), bytes) << listName << " " << type;
    }
  }

  // The static-block payload's second cell is (-1, 0), as libprotobuf reads it.
  const gp::Message& blocks = pr->GetRepeatedMessage(part, part.GetDescriptor()->FindFieldByName("mSerializerList"), 0);
  // This relies on the sample's order: the static-block grid is entry 0 of the list and (-1, 0) is
  // its second cell.
  const auto payload =
      Parse("StaticBlockGrid", blocks.GetReflection()->GetString(blocks, blocks.GetDescriptor()->FindFieldByName("bytes")));
  const gp::Message& cell =
      payload->GetReflection()->GetRepeatedMessage(*payload, payload->GetDescriptor()->FindFieldByName("mData"), 1);
  const gp::Message& key = cell.GetReflection()->GetMessage(cell, cell.GetDescriptor()->FindFieldByName("key"));
  EXPECT_EQ(key.GetReflection()->GetInt32(key, key.GetDescriptor()->FindFieldByName("X")), -1);
}

TEST_F(GridFileCrossCheckTest, AFileWrittenByLibprotobufReadsBackEqual) {
  auto grid = gridlib::testing::MakeSampleGrid();
  const Bytes file = gridlib::testing::WriteGridFile(*grid);
  const auto root = Parse("GridBase", AsString(file));
  ASSERT_TRUE(root);
  const std::string reordered = root->SerializeAsString();  // field 11 after fields 1 to 10
  // The same size shows that the rewrite only moved fields and neither dropped nor added one.
  ASSERT_EQ(reordered.size(), file.size());
  // 0x5a is the tag of field 11 with wire type 2 (11 * 8 + 2 = 90). A different first byte proves
  // that the order really changed, so the load below tests a layout that the kit's writer does not
  // produce.
  EXPECT_NE(static_cast<std::uint8_t>(reordered[0]), 0x5a);
  const auto back = gridlib::GridHelper::Deserialize<gridlib::Grid>(Bytes(reordered.begin(), reordered.end()));
  EXPECT_EQ(gridlib::testing::DescribeDifference(*grid, *back), "");
}

}  // namespace
