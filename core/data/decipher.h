#pragma once
// The save file's cipher: AES (ECB, PKCS7) under the UTF-8 bytes of a 32-digit key text, as Base64.
// The key text is a build setting (VELMORA_SAVE_KEY), also shipped as the text asset "CipherKey".
#include <stdexcept>
#include <string>

namespace Dravik::Utility::Encryptor {

enum class CipherMode { ECB };
enum class PaddingMode { PKCS7 };

struct DecipherError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Decipher {
 public:
  static const std::string& Key();
  static CipherMode Cipher;
  static PaddingMode Padding;
  static std::string Encrypt_text(const std::string& toEncrypt);
  // Throws DecipherError on bad Base64 or bad padding.
  static std::string Decrypt_text(const std::string& toDecrypt);
  // Replaces the key with the text of the shipped asset "CipherKey" (nothing calls it).
  static void RefreshKey();
};

}  // namespace Dravik::Utility::Encryptor
