// The codec's cases once more, over the test schema's classes generated with
// encoders and readers of their own (see CodecTest.cpp).
#define CODEC_TEST_FAST
#include "net/messages/CodecTest.cpp"  // NOLINT(bugprone-suspicious-include): the same cases, other classes
