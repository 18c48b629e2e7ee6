/*
 * Turns text into encrypted Base64 and back with mbedTLS. Encrypting pads the text to whole
 * 16-byte blocks, encrypts them in place and encodes the result; decrypting undoes these steps in
 * reverse order and checks its input on the way. No state is kept between calls, and refused input
 * or a failed AES call comes back as nullopt.
 */
#include "engine/storage/cipher.h"

#include <mbedtls/aes.h>
#include <mbedtls/base64.h>

#include <vector>

namespace engine {
namespace {
constexpr std::size_t kBlock = 16;

bool KeyOk(std::string_view key) { return key.size() == 16 || key.size() == 24 || key.size() == 32; }

// ECB: every block on its own with the same key.
bool Crypt(std::string& data, std::string_view key, bool encrypt) {
  // Works in place on whole blocks only: a short last block would be read and written past its
  // end. After a failure the data may be partly converted, and both callers drop it.
  mbedtls_aes_context ctx;
  mbedtls_aes_init(&ctx);
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const unsigned bits = static_cast<unsigned>(key.size() * 8);
  int rc = encrypt ? mbedtls_aes_setkey_enc(&ctx, k, bits) : mbedtls_aes_setkey_dec(&ctx, k, bits);
  for (std::size_t i = 0; rc == 0 && i < data.size(); i += kBlock) {
    auto* block = reinterpret_cast<unsigned char*>(data.data() + i);
    rc = mbedtls_aes_crypt_ecb(&ctx, encrypt ? MBEDTLS_AES_ENCRYPT : MBEDTLS_AES_DECRYPT, block, block);
  }
  mbedtls_aes_free(&ctx);
  return rc == 0;
}
}  // namespace

std::string Cipher::Base64Encode(std::string_view bytes) {
  std::size_t needed = 0;
  // Without an output buffer this only reports the room needed, counting a closing NUL: 16 bytes
  // ask for 25, and the second call reports 24 written.
  mbedtls_base64_encode(nullptr, 0, &needed, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  std::string out(needed, '\0');
  std::size_t written = 0;
  mbedtls_base64_encode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &written,
                        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  out.resize(written);
  return out;
}

std::optional<std::string> Cipher::Base64Decode(std::string_view text) {
  // Line breaks or spaces are not part of the form.
  for (char c : text)
    if (c == '\n' || c == '\r' || c == ' ' || c == '\t') return std::nullopt;
  std::size_t needed = 0;
  int rc = mbedtls_base64_decode(nullptr, 0, &needed, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  // The size call is expected to fail for want of a buffer, so only a bad character counts as an
  // error here.
  if (rc == MBEDTLS_ERR_BASE64_INVALID_CHARACTER) return std::nullopt;
  std::string out(needed, '\0');
  std::size_t written = 0;
  rc = mbedtls_base64_decode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &written,
                             reinterpret_cast<const unsigned char*>(text.data()), text.size());
  if (rc != 0) return std::nullopt;
  out.resize(written);
  return out;
}

std::optional<std::string> Cipher::EncryptToBase64(std::string_view plain, std::string_view key) {
  if (!KeyOk(key)) return std::nullopt;
  std::string data(plain);
  // Adds 1 to 16 bytes: 5 bytes of text get 11 bytes of value 11, and 16 get a whole block of 16s,
  // so the last byte always holds the count.
  const std::size_t pad = kBlock - data.size() % kBlock;
  data.append(pad, static_cast<char>(pad));
  if (!Crypt(data, key, true)) return std::nullopt;
  return Base64Encode(data);
}

std::optional<std::string> Cipher::DecryptFromBase64(std::string_view base64, std::string_view key) {
  if (!KeyOk(key)) return std::nullopt;
  auto data = Base64Decode(base64);
  if (!data || data->empty() || data->size() % kBlock != 0) return std::nullopt;
  if (!Crypt(*data, key, false)) return std::nullopt;
  const auto pad = static_cast<unsigned char>(data->back());
  // The data is at least one block long here, so a count of 1 to 16 keeps the subtraction below
  // from wrapping.
  if (pad == 0 || pad > kBlock) return std::nullopt;
  for (std::size_t i = data->size() - pad; i < data->size(); ++i)
    if (static_cast<unsigned char>((*data)[i]) != pad) return std::nullopt;
  data->resize(data->size() - pad);
  return data;
}

}  // namespace engine
