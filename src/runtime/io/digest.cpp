/*
 * Hashes bytes with OpenSSL in one call and spells the digest in hexadecimal.
 */
#include "runtime/io/digest.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "runtime/base/error.h"

namespace tw::inline runtime {

namespace {

std::string hexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr) == 1,
            "this system offers no {} digest", EVP_MD_get0_name(algorithm));
    // Only the first `length` bytes are filled: 16 for MD5, 64 for SHA-512. The width of 2 keeps
    // leading zeros, so a byte of 10 gives "0a".
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    return hexDigest(EVP_md5(), bytes);
}

std::string sha512Hex(std::string_view bytes) {
    return hexDigest(EVP_sha512(), bytes);
}

}  // namespace tw::inline runtime
