// The save file's cipher agrees with openssl's aes-256-ecb and rejects damaged text.
#include "engine/storage/cipher.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const std::string kKey = "01234567890123456789012345678901";

TEST(Cipher, MatchesAKnownAnswerAndRoundTrips) {
  // openssl enc -aes-256-ecb -a -A -K 3031...3031 <<< -n '{"a":1}'
  auto enc = Cipher::EncryptToBase64("{\"a\":1}", kKey);
  ASSERT_TRUE(enc);
  EXPECT_EQ(*enc, "dxwFd+Lru30oe5W1ylg7eg==");
  auto dec = Cipher::DecryptFromBase64(*enc, kKey);
  ASSERT_TRUE(dec);
  EXPECT_EQ(*dec, "{\"a\":1}");
  std::string exact16(16, 'x');  // a whole block gains a whole block of padding
  EXPECT_EQ(Cipher::Base64Decode(*Cipher::EncryptToBase64(exact16, kKey))->size(), 32u);
  EXPECT_EQ(*Cipher::DecryptFromBase64(*Cipher::EncryptToBase64("Единорог", kKey), kKey), "Единорог");
}

TEST(Cipher, RejectsDamagedText) {
  std::string good = *Cipher::EncryptToBase64("hello world", kKey);
  std::string flipped = good;
  flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
  const std::string cases[] = {"", "not base64!", good.substr(0, good.size() - 4), good + "\n", flipped};
  for (const std::string& c : cases) {
    auto out = Cipher::DecryptFromBase64(c, kKey);
    if (out) EXPECT_NE(*out, "hello world") << c;  // a flipped block may still pad correctly by chance
  }
  EXPECT_FALSE(Cipher::DecryptFromBase64(good, "short"));
  EXPECT_FALSE(Cipher::DecryptFromBase64("", kKey));
  EXPECT_FALSE(Cipher::DecryptFromBase64("not base64!", kKey));
}

}  // namespace
