#pragma once
// AES in ECB mode with PKCS7 padding, and Base64 (standard alphabet, "=" padding, no line breaks): the
// form of the save file. The key is raw bytes (16, 24 or 32); it is never logged.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Cipher {
 public:
  // Text -> AES-ECB-PKCS7 -> Base64. Empty on a bad key length.
  static std::optional<std::string> EncryptToBase64(std::string_view plain, std::string_view key);
  // Base64 -> AES -> text. Nothing on bad Base64, a length that is not whole blocks, or bad padding.
  static std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key);

  static std::string Base64Encode(std::string_view bytes);
  static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace engine
