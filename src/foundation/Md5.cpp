#include "foundation/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/text/Strings.h"

namespace muster {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The one-shot digest call: the MD5() function is deprecated in OpenSSL 3.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16)
        throw std::runtime_error("MD5 digest failed in libcrypto");
    return engine::hexLower(std::string_view(reinterpret_cast<const char*>(digest), length));
}

}  // namespace muster
