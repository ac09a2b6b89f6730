/*
 * Checks a signature appended to a file. The file ends with a trailer giving the length of a CMS
 * signed-data object, which sits just before the trailer and signs the content before it.
 * VerifyTrust handles files that could not be opened or are too short. VerifyContent then parses
 * the signature, checks its digest over the content, and checks each signer's chain against a
 * process-wide store of system certificates, and its key usage.
 */
#include "TrustVerifier.h"

#include "SignatureTrailer.h"

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <cerrno>
#include <climits>
#include <memory>

namespace platform {
namespace {

// Adapts an OpenSSL free function to unique_ptr, so each object below is released on every return
// path.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* p) const { Free(p); }
};
using BioChainPtr = std::unique_ptr<BIO, Deleter<BIO_free_all>>;
using CmsPtr = std::unique_ptr<CMS_ContentInfo, Deleter<CMS_ContentInfo_free>>;
using StoreContextPtr = std::unique_ptr<X509_STORE_CTX, Deleter<X509_STORE_CTX_free>>;

void FreeCertificates(STACK_OF(X509)* certificates)
{
    sk_X509_pop_free(certificates, X509_free);
}
void FreeStack(STACK_OF(X509)* certificates)
{
    sk_X509_free(certificates);
}
// A stack that owns its certificates, and one that only refers to them.
using CertificatesPtr = std::unique_ptr<STACK_OF(X509), Deleter<FreeCertificates>>;
using CertificateRefsPtr = std::unique_ptr<STACK_OF(X509), Deleter<FreeStack>>;

// The system's trusted certificates, looked up by subject when a chain needs
// them: the hashed folders of SSL_CERT_DIR and the system's own, and the
// file SSL_CERT_FILE when it is set. Made once per process.
X509_STORE* TrustedStore()
{
    // Built on the first call. A failed allocation leaves it null, which VerifyContent reports as
    // kProviderUnknown. Unreadable folders or files leave errors in OpenSSL's queue; these are
    // cleared so later checks do not see them.
    static std::unique_ptr<X509_STORE, Deleter<X509_STORE_free>> store([] {
        X509_STORE* made = X509_STORE_new();
        if (!made)
            return made;
        if (X509_LOOKUP* folders = X509_STORE_add_lookup(made, X509_LOOKUP_hash_dir())) {
            if (const char* listed = std::getenv(X509_get_default_cert_dir_env()); listed && *listed)
                X509_LOOKUP_add_dir(folders, listed, X509_FILETYPE_PEM);
            X509_LOOKUP_add_dir(folders, X509_get_default_cert_dir(), X509_FILETYPE_PEM);
        }
        if (const char* file = std::getenv(X509_get_default_cert_file_env()); file && *file)
            if (X509_LOOKUP* files = X509_STORE_add_lookup(made, X509_LOOKUP_file()))
                X509_LOOKUP_load_file(files, file, X509_FILETYPE_PEM);
        ERR_clear_error();
        return made;
    }());
    return store.get();
}

std::uint32_t StatusOfChainError(int error)
{
    switch (error) {
    case X509_V_ERR_CERT_REJECTED:
        return trust::kExplicitDistrust;
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return trust::kExpired;
    case X509_V_ERR_INVALID_PURPOSE:
        return trust::kWrongUsage;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_CERT_UNTRUSTED:
        return trust::kSubjectNotTrusted;
    default:
        return trust::kChaining;
    }
}

bool AllowsCodeSigning(X509* certificate)
{
    const std::uint32_t flags = X509_get_extension_flags(certificate);
    // A key-usage extension, when present, must allow digital signatures. The extended key usage
    // must be present and include code signing, so a certificate without it fails.
    if ((flags & EXFLAG_KUSAGE) && !(X509_get_key_usage(certificate) & KU_DIGITAL_SIGNATURE))
        return false;
    return (flags & EXFLAG_XKUSAGE) && (X509_get_extended_key_usage(certificate) & XKU_CODE_SIGN);
}

TrustResult Fail(std::uint32_t status, std::uint32_t lastError)
{
    return TrustResult{status, lastError};
}

TrustResult VerifyContent(const unsigned char* data, std::size_t size)
{
    // VerifyTrust has already made sure size is at least the trailer size, so this pointer stays
    // inside the data.
    const unsigned char* trailer = data + size - kSignatureTrailerSize;
    if (!HasSignatureMagic(trailer))
        return Fail(trust::kNoSignature, trust::kNoSignature);

    const std::size_t signatureSize = DecodeSignatureLength(trailer);
    const std::size_t signedArea = size - kSignatureTrailerSize;
    // The limits match the long length that d2i takes and the int length of the memory BIO.
    // Example: a 10,000-byte file whose trailer gives 3,000 has content of 7,000 bytes less the
    // trailer size.
    if (signatureSize == 0 || signatureSize > signedArea || signatureSize > LONG_MAX)
        return Fail(trust::kNoSignature, trust::kBadEncoding);
    const std::size_t contentSize = signedArea - signatureSize;
    if (contentSize > std::size_t(INT_MAX))
        return Fail(trust::FromErrno(EFBIG), trust::FromErrno(EFBIG));

    const unsigned char* signature = data + contentSize;
    const unsigned char* cursor = signature;
    CmsPtr cms(d2i_CMS_ContentInfo(nullptr, &cursor, long(signatureSize)));
    // The parse must consume exactly the stated length and yield signed data. Extra or missing
    // bytes count as a bad encoding.
    if (!cms || cursor != signature + signatureSize ||
        OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed) {
        ERR_clear_error();
        return Fail(trust::kNoSignature, trust::kBadEncoding);
    }

    X509_STORE* store = TrustedStore();
    if (!store)
        return Fail(trust::kProviderUnknown, trust::kProviderUnknown);

    // The signature over the content first, then the signer's chain. The
    // content is read through a pass-through filter: given a memory buffer
    // itself, the verification reads it through a second one that it does
    // not free when a digest algorithm is unknown.
    BioChainPtr content(BIO_new(BIO_f_null()));
    BIO* buffer = content ? BIO_new_mem_buf(data, int(contentSize)) : nullptr;
    if (buffer)
        BIO_push(content.get(), buffer);
    // CMS_NO_SIGNER_CERT_VERIFY limits this call to the signature and digest. The chains are
    // checked in the loop below, with object-signing trust.
    if (!buffer || CMS_verify(cms.get(), nullptr, store, content.get(), nullptr,
                              CMS_DETACHED | CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) != 1) {
        ERR_clear_error();
        return Fail(trust::kBadDigest, trust::kBadDigest);
    }

    // The signers stack only refers to certificates held by the CMS object. The included
    // certificates are counted copies that serve as untrusted intermediates when chains are built.
    CertificateRefsPtr signers(CMS_get0_signers(cms.get()));
    CertificatesPtr included(CMS_get1_certs(cms.get()));
    if (!signers || sk_X509_num(signers.get()) == 0)
        return Fail(trust::kNoSignature, trust::kBadEncoding);
    for (int i = 0; i < sk_X509_num(signers.get()); ++i) {
        X509* signer = sk_X509_value(signers.get(), i);
        StoreContextPtr context(X509_STORE_CTX_new());
        if (!context || X509_STORE_CTX_init(context.get(), store, signer, included.get()) != 1)
            return Fail(trust::kProviderUnknown, trust::kProviderUnknown);
        X509_STORE_CTX_set_trust(context.get(), X509_TRUST_OBJECT_SIGN);
        // The first signer whose chain fails ends the check, with the status mapped from the
        // verifier's error; for example, an expired certificate gives kExpired.
        if (X509_verify_cert(context.get()) != 1) {
            const int error = X509_STORE_CTX_get_error(context.get());
            ERR_clear_error();
            const std::uint32_t status = StatusOfChainError(error);
            return Fail(status, status);
        }
        if (!AllowsCodeSigning(signer))
            return Fail(trust::kWrongUsage, trust::kWrongUsage);
    }
    return TrustResult{};
}

} // namespace

TrustResult VerifyTrust(const SealedFile& file)
{
    if (!file.IsOpen()) {
        // An unopened file that is not a plain file gets kSubjectFormUnknown. Any other open
        // failure is reported from its errno; for example, ENOENT (2) becomes 0x80070002.
        if (!file.IsPlainFile())
            return Fail(trust::kSubjectFormUnknown, trust::kSubjectFormUnknown);
        return Fail(trust::FromErrno(file.Error()), trust::FromErrno(file.Error()));
    }
    if (file.Size() < kSignatureTrailerSize)
        return Fail(trust::kNoSignature, trust::kNoSignature);
    return VerifyContent(file.Data(), file.Size());
}

} // namespace platform
