/*
 * Enciphers and deciphers the save text with the key held in one slot, turning a failed result
 * into a DecipherError.
 */
#include "core/data/decipher.h"

#include "engine/platform/resources.h"
#include "engine/storage/cipher.h"
#include "velmora_save_key.h"

namespace Dravik::Utility::Encryptor {
namespace {
std::string& KeySlot() {
  // Built on first use, so the key is ready whenever it is first asked for.
  static std::string key = kVelmoraSaveKey;
  return key;
}
}  // namespace

CipherMode Decipher::Cipher = CipherMode::ECB;
PaddingMode Decipher::Padding = PaddingMode::PKCS7;

const std::string& Decipher::Key() { return KeySlot(); }

std::string Decipher::Encrypt_text(const std::string& toEncrypt) {
  auto out = engine::Cipher::EncryptToBase64(toEncrypt, Key());
  if (!out) throw DecipherError("the save key is not 32 bytes");
  return *out;
}

std::string Decipher::Decrypt_text(const std::string& toDecrypt) {
  auto out = engine::Cipher::DecryptFromBase64(toDecrypt, Key());
  if (!out) throw DecipherError("the save file is not Base64 of whole cipher blocks with valid padding");
  return *out;
}

void Decipher::RefreshKey() {
  // A missing asset leaves the key as it was. Text enciphered under the former key needs that key
  // to be read.
  if (auto text = engine::Resources::ReadText("CipherKey")) KeySlot() = *text;
}

}  // namespace Dravik::Utility::Encryptor
