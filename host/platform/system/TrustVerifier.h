#pragma once
// Checks the signature appended to a file (see SignatureTrailer.h) against
// the system's trusted certificates, looked up on demand in the hashed
// certificate folders (and in the file SSL_CERT_FILE, read when the folders
// do not complete a chain); the signer must be allowed to sign code.
// The results are the status codes of a Windows-style trust check.

#include "SealedFile.h"

#include <cstddef>
#include <cstdint>

namespace platform {

namespace trust {
constexpr std::uint32_t kSuccess = 0;
constexpr std::uint32_t kProviderUnknown = 0x800B0001;     // TRUST_E_PROVIDER_UNKNOWN
constexpr std::uint32_t kSubjectFormUnknown = 0x800B0003;  // TRUST_E_SUBJECT_FORM_UNKNOWN
constexpr std::uint32_t kSubjectNotTrusted = 0x800B0004;   // TRUST_E_SUBJECT_NOT_TRUSTED
constexpr std::uint32_t kNoSignature = 0x800B0100;         // TRUST_E_NOSIGNATURE
constexpr std::uint32_t kExpired = 0x800B0101;             // CERT_E_EXPIRED
constexpr std::uint32_t kChaining = 0x800B010A;            // CERT_E_CHAINING
constexpr std::uint32_t kWrongUsage = 0x800B0110;          // CERT_E_WRONG_USAGE
constexpr std::uint32_t kExplicitDistrust = 0x800B0111;    // TRUST_E_EXPLICIT_DISTRUST
constexpr std::uint32_t kBadDigest = 0x80096010;           // TRUST_E_BAD_DIGEST
constexpr std::uint32_t kSecuritySettings = 0x80092026;    // CRYPT_E_SECURITY_SETTINGS
constexpr std::uint32_t kBadEncoding = 0x8009310B;         // CRYPT_E_ASN1_BADTAG
// A system error (errno) while reading the file.
constexpr std::uint32_t FromErrno(int error)
{
    return 0x80070000u | (std::uint32_t(error) & 0xFFFFu);
}
}  // namespace trust

struct TrustResult {
    std::uint32_t status = trust::kSuccess;
    // The cause of a missing signature (kNoSignature, kSubjectFormUnknown,
    // kProviderUnknown or another code).
    std::uint32_t lastError = 0;
};

// Verifies the signature of the sealed copy of a file.
TrustResult VerifyTrust(const SealedFile& file);

}  // namespace platform
