// Deep copies of wire messages through their wire form: the copy shares nothing
// with the source (lists, embedded messages, unknown fields are its own).
//
//   pbproto::HeroNotify copy = net::ProtobufHelper::DeepCopy(push);
#pragma once

namespace pbproto {
class Message;
}

namespace net {

class ProtobufHelper {
 public:
  template <class T>
  static T DeepCopy(const T& obj) {
    T copy;
    CopyInto(obj, copy);
    return copy;
  }
  // Encodes `from` and decodes the bytes into the cleared `to` (same class); a
  // decoding error (pbproto::DecodeError) reaches the caller.
  static void CopyInto(const pbproto::Message& from, pbproto::Message& to);
};

}  // namespace net
