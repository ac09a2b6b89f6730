#pragma once
// Checks the signature appended to a file (see SignatureTrailer.h) against
// the system's trusted certificates; the signer must be allowed to sign code.
// The results are the status codes of a Windows-style trust check.

#include "FileHandle.h"

#include <cstddef>
#include <cstdint>

namespace platform {

namespace trust {
constexpr std::uint32_t kSuccess = 0;
constexpr std::uint32_t kProviderUnknown = 0x800B0001;       // TRUST_E_PROVIDER_UNKNOWN
constexpr std::uint32_t kSubjectFormUnknown = 0x800B0003;    // TRUST_E_SUBJECT_FORM_UNKNOWN
constexpr std::uint32_t kSubjectNotTrusted = 0x800B0004;     // TRUST_E_SUBJECT_NOT_TRUSTED
constexpr std::uint32_t kNoSignature = 0x800B0100;           // TRUST_E_NOSIGNATURE
constexpr std::uint32_t kExpired = 0x800B0101;               // CERT_E_EXPIRED
constexpr std::uint32_t kChaining = 0x800B010A;              // CERT_E_CHAINING
constexpr std::uint32_t kWrongUsage = 0x800B0110;            // CERT_E_WRONG_USAGE
constexpr std::uint32_t kExplicitDistrust = 0x800B0111;      // TRUST_E_EXPLICIT_DISTRUST
constexpr std::uint32_t kBadDigest = 0x80096010;             // TRUST_E_BAD_DIGEST
constexpr std::uint32_t kSecuritySettings = 0x80092026;      // CRYPT_E_SECURITY_SETTINGS
constexpr std::uint32_t kBadEncoding = 0x8009310B;           // CRYPT_E_ASN1_BADTAG
// A system error (errno) while reading the file.
constexpr std::uint32_t FromErrno(int error) { return 0x80070000u | (std::uint32_t(error) & 0xFFFFu); }
} // namespace trust

class TrustVerification {
public:
    TrustVerification() = default;
    TrustVerification(const TrustVerification&) = delete;
    TrustVerification& operator=(const TrustVerification&) = delete;
    ~TrustVerification() { Close(); }

    // Verifies the open file and returns the status; LastError() then tells
    // the cause of a missing signature.
    std::uint32_t Verify(const FileHandle& file);
    std::uint32_t LastError() const { return lastError_; }

    // Releases the verification state.
    void Close();

private:
    std::uint32_t Fail(std::uint32_t status, std::uint32_t lastError);
    std::uint32_t VerifyMapped(const unsigned char* data, std::size_t size);

    void* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
    std::uint32_t lastError_ = 0;
};

} // namespace platform
