// Our codec against libprotobuf's dynamic messages, built from the descriptor
// set that protoc wrote from the same .proto files: the field tables must
// describe what protoc reads, and both must write the same bytes for every
// message class, in both directions.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/message_differencer.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/testing/RandomWire.h"

namespace pbproto::testing::detail {
// Declared by hand, so names and namespace must match the definition or the test will not link.
extern const FileDescriptor* const kTestSchemaFiles[];
extern const std::size_t kTestSchemaFilesCount;
}  // namespace pbproto::testing::detail

namespace {

namespace gp = google::protobuf;
using Bytes = std::vector<std::uint8_t>;

// Loads the descriptor set once for the whole suite. The tests share the pool and the factory
// through static members and only read from them, apart from the prototypes that the factory
// builds on demand.
class CrossCheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(pbproto::testing::DescriptorSetPath(), std::ios::binary);
    ASSERT_TRUE(in) << pbproto::testing::DescriptorSetPath();
    gp::FileDescriptorSet set;
    ASSERT_TRUE(set.ParseFromIstream(&in));
    pool_ = new gp::DescriptorPool();
    // BuildFile returns null when an import is not in the pool yet, so the set has to list each
    // file after those it imports.
    for (const gp::FileDescriptorProto& file : set.file()) ASSERT_NE(pool_->BuildFile(file), nullptr) << file.name();
    factory_ = new gp::DynamicMessageFactory(pool_);
  }
  static void TearDownTestSuite() {
    // The factory goes first, since its prototypes refer to descriptors that the pool owns.
    delete factory_;
    delete pool_;
  }

  // Every class of the schema and of the test schema.
  static std::vector<const pbproto::MessageDescriptor*> AllClasses() {
    // Built on the first call and shared by all later ones.
    static const pbproto::MessageRegistry tests(
        {pbproto::testing::detail::kTestSchemaFiles, pbproto::testing::detail::kTestSchemaFilesCount});
    std::vector<const pbproto::MessageDescriptor*> all;
    for (auto* d : pbproto::MessageRegistry::Schema().Messages()) all.push_back(d);
    for (auto* d : tests.Messages()) all.push_back(d);
    return all;
  }

  // An empty libprotobuf message of the same full name, or null when the pool does not know it.
  // The caller owns the message, but its type data belongs to the factory, so it must be gone
  // before the suite is torn down.
  static std::unique_ptr<gp::Message> NewDynamic(const pbproto::MessageDescriptor& d) {
    const gp::Descriptor* type = pool_->FindMessageTypeByName(d.fullName);
    if (!type) return nullptr;
    return std::unique_ptr<gp::Message>(factory_->GetPrototype(type)->New());
  }

  static inline gp::DescriptorPool* pool_ = nullptr;
  static inline gp::DynamicMessageFactory* factory_ = nullptr;
};

// Both conversions copy by range, so zero bytes inside an encoding survive.
std::string CrossAsString(const Bytes& b) { return std::string(b.begin(), b.end()); }
Bytes CrossAsBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

gp::FieldDescriptor::Type CrossExpectedType(pbproto::FieldType t) {
  using F = gp::FieldDescriptor;
  switch (t) {
    case pbproto::FieldType::kInt32:
      return F::TYPE_INT32;
    case pbproto::FieldType::kInt64:
      return F::TYPE_INT64;
    case pbproto::FieldType::kUInt32:
      return F::TYPE_UINT32;
    case pbproto::FieldType::kUInt64:
      return F::TYPE_UINT64;
    case pbproto::FieldType::kBool:
      return F::TYPE_BOOL;
    case pbproto::FieldType::kEnum:
      return F::TYPE_ENUM;
    case pbproto::FieldType::kFloat:
      return F::TYPE_FLOAT;
    case pbproto::FieldType::kDouble:
      return F::TYPE_DOUBLE;
    case pbproto::FieldType::kString:
      return F::TYPE_STRING;
    case pbproto::FieldType::kBytes:
      return F::TYPE_BYTES;
    case pbproto::FieldType::kMessage:
      return F::TYPE_MESSAGE;
  }
  // Reached only by a value outside the cases above. No case returns this type, so it cannot be
  // taken for one of the mapped ones.
  return F::TYPE_GROUP;
}

// The declared default as our tables keep it (the value's bits).
std::uint64_t CrossDefaultBits(const gp::FieldDescriptor& f) {
  using F = gp::FieldDescriptor;
  switch (f.cpp_type()) {
    case F::CPPTYPE_INT32:
      // Goes through 32 bits so that the upper half stays zero: -1 becomes 00000000FFFFFFFF, not
      // sixty-four set bits. Enumerations are treated the same way, and a float fills the low
      // half, 1.0 being 3F800000.
      return static_cast<std::uint32_t>(f.default_value_int32());
    case F::CPPTYPE_INT64:
      return static_cast<std::uint64_t>(f.default_value_int64());
    case F::CPPTYPE_UINT32:
      return f.default_value_uint32();
    case F::CPPTYPE_UINT64:
      return f.default_value_uint64();
    case F::CPPTYPE_BOOL:
      return f.default_value_bool() ? 1 : 0;
    case F::CPPTYPE_FLOAT:
      return std::bit_cast<std::uint32_t>(f.default_value_float());
    case F::CPPTYPE_DOUBLE:
      return std::bit_cast<std::uint64_t>(f.default_value_double());
    case F::CPPTYPE_ENUM:
      return static_cast<std::uint32_t>(f.default_value_enum()->number());
    default:
      // Strings and messages have no bits to compare; the caller checks string defaults by their
      // text.
      return 0;
  }
}

TEST_F(CrossCheckTest, FieldTablesDescribeWhatProtocReads) {
  std::size_t classes = 0;
  for (const pbproto::MessageDescriptor* d : AllClasses()) {
    const gp::Descriptor* type = pool_->FindMessageTypeByName(d->fullName);
    ASSERT_NE(type, nullptr) << d->fullName;
    ++classes;
    // With equal counts, and each of our numbers found below, protoc can have no field that our
    // table lacks, as long as our numbers are distinct.
    EXPECT_EQ(type->field_count(), static_cast<int>(d->fieldCount)) << d->name;
    for (const pbproto::FieldInfo& f : d->Fields()) {
      const gp::FieldDescriptor* pf = type->FindFieldByNumber(static_cast<int>(f.number));
      ASSERT_NE(pf, nullptr) << d->name << "." << f.name;
      EXPECT_EQ(pf->name(), f.name);
      EXPECT_EQ(pf->type(), CrossExpectedType(f.type)) << d->name << "." << f.name;
      // A packed field is written as one run with a length instead of one tag per entry, so it
      // would break the byte comparisons in the other tests.
      EXPECT_FALSE(pf->is_packed()) << d->name << "." << f.name;
      const auto label = f.label == pbproto::FieldLabel::kRequired   ? gp::FieldDescriptor::LABEL_REQUIRED
                         : f.label == pbproto::FieldLabel::kOptional ? gp::FieldDescriptor::LABEL_OPTIONAL
                                                                     : gp::FieldDescriptor::LABEL_REPEATED;
      EXPECT_EQ(pf->label(), label) << d->name << "." << f.name;
      if (f.type == pbproto::FieldType::kMessage) {
        EXPECT_EQ(pf->message_type()->full_name(), f.messageType->fullName);
      }
      if (f.type == pbproto::FieldType::kEnum) {
        EXPECT_EQ(pf->enum_type()->name(), f.enumType->name);
        // Must stop the test on a mismatch, because the loop uses one index for both value lists.
        ASSERT_EQ(pf->enum_type()->value_count(), static_cast<int>(f.enumType->valueCount));
        for (std::uint32_t i = 0; i < f.enumType->valueCount; ++i) {
          EXPECT_EQ(pf->enum_type()->value(static_cast<int>(i))->name(), f.enumType->values[i].name);
          EXPECT_EQ(pf->enum_type()->value(static_cast<int>(i))->number(), f.enumType->values[i].number);
        }
      }
      // Declared defaults agree; without one ours is zero (also for an
      // enumeration whose values start at 1, where libprotobuf reads its first value).
      if (pf->has_default_value()) {
        // This C++ type covers string and bytes fields alike. Our default is built with its
        // explicit size, so a zero byte inside it does not end the comparison early.
        if (pf->cpp_type() == gp::FieldDescriptor::CPPTYPE_STRING) {
          EXPECT_EQ(std::string(f.defaultString, f.defaultStringSize), pf->default_value_string()) << f.name;
        } else {
          EXPECT_EQ(f.defaultBits, CrossDefaultBits(*pf)) << d->name << "." << f.name;
        }
      } else {
        EXPECT_EQ(f.defaultBits, 0u) << d->name << "." << f.name;
        EXPECT_EQ(f.defaultStringSize, 0u) << d->name << "." << f.name;
      }
    }
  }
  // Guards against an empty or shrunken registry, with which the loop above would pass without
  // checking much.
  EXPECT_GT(classes, 40u);
}

TEST_F(CrossCheckTest, RandomEncodingsReadAndWriteAlike) {
  // The fixed seed makes a failure repeatable. All classes draw from this one generator, so a
  // change to the class order or the round count also changes the data that later classes get.
  std::mt19937_64 rng(20240611);
  for (const pbproto::MessageDescriptor* d : AllClasses()) {
    for (int round = 0; round < 40; ++round) {
      const Bytes random = pbproto::testing::RandomEncoding(*d, rng);

      // Ours reads the random bytes and writes them canonically.
      const auto ours = d->create();
      const pbproto::DecodeResult r = pbproto::Decode(random, *ours);
      ASSERT_TRUE(r) << d->name << ": " << r.Describe();
      const Bytes canonical = pbproto::Encode(*ours);

      // libprotobuf reads the same bytes (every required field is there) and writes the same.
      const auto theirs = NewDynamic(*d);
      ASSERT_TRUE(theirs->ParseFromString(CrossAsString(random))) << d->name;
      // Compares what the two writers produce and never the random input, which therefore need not
      // be in canonical form.
      ASSERT_EQ(CrossAsString(canonical), theirs->SerializeAsString()) << d->name << " round " << round;

      // What we wrote reads back equal, in both libraries.
      const auto again = d->create();
      ASSERT_TRUE(pbproto::Decode(canonical, *again));
      EXPECT_TRUE(pbproto::Equals(*ours, *again)) << d->name;
      const auto theirsAgain = NewDynamic(*d);
      ASSERT_TRUE(theirsAgain->ParseFromString(CrossAsString(canonical)));
      // Compares field by field; both messages come from the same factory, so they share the
      // descriptor that this comparison requires.
      EXPECT_TRUE(gp::util::MessageDifferencer::Equals(*theirs, *theirsAgain)) << d->name;
    }
  }
}

// Reading in place into a message that holds another read (more or fewer
// entries, embedded messages present or not) ends exactly as a fresh read.
TEST_F(CrossCheckTest, ReadingAgainInPlaceEndsAsAFreshRead) {
  std::mt19937_64 rng(20261228);
  for (const pbproto::MessageDescriptor* d : AllClasses()) {
    const auto held = d->create();
    // Filled once before the loop, so that even the first in-place read has old content to
    // replace.
    ASSERT_TRUE(pbproto::Decode(pbproto::testing::RandomEncoding(*d, rng), *held));
    for (int round = 0; round < 10; ++round) {
      const Bytes next = pbproto::testing::RandomEncoding(*d, rng);
      // The held message is not cleared between rounds: each read starts from whatever the
      // previous one left, which is how stale entries would show up.
      const pbproto::DecodeResult r = pbproto::DecodeReusing(next, *held);
      ASSERT_TRUE(r) << d->name << ": " << r.Describe();
      const auto fresh = d->create();
      ASSERT_TRUE(pbproto::Decode(next, *fresh));
      ASSERT_TRUE(pbproto::Equals(*held, *fresh)) << d->name << " round " << round;
      // The bytes are compared too, so a leftover that Equals did not notice but the encoder
      // writes would still fail.
      ASSERT_EQ(pbproto::Encode(*held), pbproto::Encode(*fresh)) << d->name << " round " << round;
    }
  }
}

// A random dynamic message with every required field set, built through
// libprotobuf's reflection alone.
class CrossRandomDynamic {
 public:
  // Keeps a reference, so the generator must outlive this object and moves on with every draw made
  // here.
  explicit CrossRandomDynamic(std::mt19937_64& rng) : rng_(rng) {}

  // Sets a random selection of fields and recurses through Set for embedded messages. The depth
  // limits only the optional nesting: starting at 3, messages three levels below the root still
  // appear, and those get no optional or repeated messages of their own.
  void Fill(gp::Message& m, int depthLeft) {
    const gp::Descriptor* type = m.GetDescriptor();
    const gp::Reflection* r = m.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
      const gp::FieldDescriptor* f = type->field(i);
      // Required fields are set once, repeated ones get 0 to 3 entries, and optional ones are set
      // about half the time.
      int count = f->is_required() ? 1 : f->is_repeated() ? static_cast<int>(rng_() % 4) : static_cast<int>(rng_() % 2);
      // Ends the recursion for message types that contain themselves. Required messages are
      // exempt, since without them the result would not be initialized.
      if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE && !f->is_required() && depthLeft <= 0) count = 0;
      for (int k = 0; k < count; ++k) Set(m, *r, *f, depthLeft);
    }
  }

 private:
  // Sets one value, or appends one to a repeated field; Fill calls it once per entry. Every scalar
  // is derived from the same 64-bit draw.
  void Set(gp::Message& m, const gp::Reflection& r, const gp::FieldDescriptor& f, int depthLeft) {
    using F = gp::FieldDescriptor;
    const bool rep = f.is_repeated();
    const std::uint64_t bits = rng_();
    // A whole number from -10000 to 10000 times a power of two from -20 to 19; a draw of 20 gives
    // -9980 * 2^0. Such a number needs at most 14 significant bits, so it fits a float exactly and
    // is never NaN or infinite.
    const double real = std::ldexp(static_cast<double>(bits % 20001) - 10000.0, static_cast<int>(bits % 40) - 20);
    switch (f.cpp_type()) {
      case F::CPPTYPE_INT32:
        rep ? r.AddInt32(&m, &f, static_cast<std::int32_t>(bits)) : r.SetInt32(&m, &f, static_cast<std::int32_t>(bits));
        break;
      case F::CPPTYPE_INT64:
        rep ? r.AddInt64(&m, &f, static_cast<std::int64_t>(bits)) : r.SetInt64(&m, &f, static_cast<std::int64_t>(bits));
        break;
      case F::CPPTYPE_UINT32:
        rep ? r.AddUInt32(&m, &f, static_cast<std::uint32_t>(bits)) : r.SetUInt32(&m, &f, static_cast<std::uint32_t>(bits));
        break;
      case F::CPPTYPE_UINT64:
        rep ? r.AddUInt64(&m, &f, bits) : r.SetUInt64(&m, &f, bits);
        break;
      case F::CPPTYPE_BOOL:
        rep ? r.AddBool(&m, &f, bits & 1) : r.SetBool(&m, &f, bits & 1);
        break;
      case F::CPPTYPE_FLOAT:
        rep ? r.AddFloat(&m, &f, static_cast<float>(real)) : r.SetFloat(&m, &f, static_cast<float>(real));
        break;
      case F::CPPTYPE_DOUBLE:
        rep ? r.AddDouble(&m, &f, real) : r.SetDouble(&m, &f, real);
        break;
      case F::CPPTYPE_ENUM: {
        // Chosen by index among the declared values, so numbers that start at 1 or have gaps still
        // give a known value.
        const gp::EnumValueDescriptor* v = f.enum_type()->value(static_cast<int>(bits % f.enum_type()->value_count()));
        rep ? r.AddEnum(&m, &f, v) : r.SetEnum(&m, &f, v);
        break;
      }
      case F::CPPTYPE_STRING: {
        // 0 to 19 lower-case letters, which is valid text for string fields and equally usable for
        // bytes fields.
        std::string s(bits % 20, 'a');
        for (char& c : s) c = static_cast<char>('a' + rng_() % 26);
        rep ? r.AddString(&m, &f, s) : r.SetString(&m, &f, s);
        break;
      }
      case F::CPPTYPE_MESSAGE:
        // MutableMessage marks the field as present even when Fill then sets nothing in it, so
        // empty embedded messages are covered as well.
        Fill(rep ? *r.AddMessage(&m, &f) : *r.MutableMessage(&m, &f), depthLeft - 1);
        break;
    }
  }

  std::mt19937_64& rng_;
};

TEST_F(CrossCheckTest, LibprotobufMessagesReadAndWriteAlike) {
  std::mt19937_64 rng(7);
  CrossRandomDynamic random(rng);
  for (const pbproto::MessageDescriptor* d : AllClasses()) {
    for (int round = 0; round < 40; ++round) {
      const auto theirs = NewDynamic(*d);
      random.Fill(*theirs, 3);
      // Checks required fields at every depth, so a gap left by Fill is reported here and not as a
      // decoding fault.
      ASSERT_TRUE(theirs->IsInitialized()) << d->name;
      const std::string bytes = theirs->SerializeAsString();

      const auto ours = d->create();
      ASSERT_TRUE(pbproto::Decode(CrossAsBytes(bytes), *ours)) << d->name;
      // Here the input was written by libprotobuf, so our encoding must reproduce it exactly,
      // without the detour through a canonical form.
      ASSERT_EQ(CrossAsString(pbproto::Encode(*ours)), bytes) << d->name << " round " << round;
    }
  }
}

}  // namespace
