// Chat messages on the wire: text travels byte for byte, whatever it holds, and
// the line kinds keep values the client does not list.
#include <gtest/gtest.h>

#include <string>

#include "net/messages/Codec.h"
#include "net/messages/chat.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

TEST(ChatProtoTest, PlayerTextIsCarriedAsWritten) {
  const std::string texts[] = {
      "[color=#FF0000]hi[/color] <b>x</b> {0} %s",  // markup and placeholders are plain text here
      "\xF0\x9F\x98\x80",                           // one emoji
      std::string("a\0b", 3),                       // an embedded NUL
      "\xFF\xFE broken UTF-8",                      // not checked, sent back as it came
      "",
  };
  for (const std::string& text : texts) {
    pbproto::ChatNotify push;
    push.info.emplace().data = text;
    push.info->channel = pbproto::ChatChannelType::ChatChannelPrivate;
    push.sender.emplace().playerName = text;
    push.Settarget(text);
    pbproto::ChatNotify read;
    ASSERT_TRUE(pbproto::Decode(pbproto::Encode(push), read)) << text;
    EXPECT_EQ(read.info->data, text);
    EXPECT_EQ(read.sender->playerName, text);
    EXPECT_EQ(read.target(), text);
    EXPECT_TRUE(pbproto::Equals(push, read));
  }

  pbproto::ChatRequest line;
  line.channel = pbproto::ChatChannelType::ChatChannelClan;
  line.data = "<i>";
  EXPECT_EQ(ToHex(pbproto::Encode(line)), "08 04 12 03 3C 69 3E");
}

TEST(ChatProtoTest, LineKindsAndAbsentParts) {
  pbproto::ChatInfo plain;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 03 12 00 18 05"), plain));
  EXPECT_EQ(plain.SpecType(), pbproto::ChatSpecType::ChatSpecNone);
  EXPECT_EQ(plain.extraMessage(), "");
  EXPECT_EQ(plain.SubChannel(), "");

  // A kind this client does not know is kept and written back.
  pbproto::ChatInfo future;
  ASSERT_TRUE(pbproto::Decode(FromHex("08 09 12 00 18 05 28 2A"), future));
  EXPECT_EQ(static_cast<int>(future.SpecType()), 42);
  EXPECT_EQ(static_cast<int>(future.channel), 9);
  EXPECT_EQ(ToHex(pbproto::Encode(future)), "08 09 12 00 18 05 28 2A");

  // A history line without its record reads it as absent.
  pbproto::ChatHistoryNotify history;
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 02 1A 00 10 01"), history));
  ASSERT_EQ(history.infoList.size(), 1u);
  EXPECT_FALSE(history.infoList[0].info);
  EXPECT_FALSE(history.infoList[0].sender);
  EXPECT_TRUE(history.infoList[0].ShouldSerializetarget());
  EXPECT_TRUE(history.isInit);
}

}  // namespace
