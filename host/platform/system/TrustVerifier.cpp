#include "TrustVerifier.h"

#include "OpenSslPointers.h"
#include "SignatureTrailer.h"

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {
namespace {

void FreeCertificates(STACK_OF(X509) * certificates)
{
    sk_X509_pop_free(certificates, X509_free);
}
void FreeStack(STACK_OF(X509) * certificates)
{
    sk_X509_free(certificates);
}
// A stack that owns its certificates, and one that only refers to them.
using CertificatesPtr = std::unique_ptr<STACK_OF(X509), OpenSslDeleter<FreeCertificates>>;
using CertificateRefsPtr = std::unique_ptr<STACK_OF(X509), OpenSslDeleter<FreeStack>>;

constexpr std::size_t kContentPiece = 64 * 1024;

// The system's trusted certificates, looked up by subject when a chain needs
// them in the hashed folders of SSL_CERT_DIR and the system's own. Made once
// per process.
X509_STORE* TrustedStore()
{
    static std::unique_ptr<X509_STORE, OpenSslDeleter<X509_STORE_free>> store([] {
        X509_STORE* made = X509_STORE_new();
        if (!made)
            return made;
        if (X509_LOOKUP* folders = X509_STORE_add_lookup(made, X509_LOOKUP_hash_dir())) {
            if (const char* listed = std::getenv(X509_get_default_cert_dir_env()); listed && *listed)
                X509_LOOKUP_add_dir(folders, listed, X509_FILETYPE_PEM);
            X509_LOOKUP_add_dir(folders, X509_get_default_cert_dir(), X509_FILETYPE_PEM);
        }
        ERR_clear_error();
        return made;
    }());
    return store.get();
}

// Adds the certificates of the file SSL_CERT_FILE, when it is set, to the
// store; only the first call reads it and returns true. A whole bundle takes
// longer to parse than every other part of the checks, so it is read only
// when the folders do not complete a chain.
bool AddCertificateFile(X509_STORE* store)
{
    static std::once_flag once;
    bool added = false;
    std::call_once(once, [&] {
        const char* file = std::getenv(X509_get_default_cert_file_env());
        if (!file || !*file)
            return;
        if (X509_LOOKUP* files = X509_STORE_add_lookup(store, X509_LOOKUP_file()))
            added = X509_LOOKUP_load_file(files, file, X509_FILETYPE_PEM) > 0;
        ERR_clear_error();
    });
    return added;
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
    if ((flags & EXFLAG_KUSAGE) && !(X509_get_key_usage(certificate) & KU_DIGITAL_SIGNATURE))
        return false;
    return (flags & EXFLAG_XKUSAGE) && (X509_get_extended_key_usage(certificate) & XKU_CODE_SIGN);
}

TrustResult Fail(std::uint32_t status, std::uint32_t lastError)
{
    return TrustResult{status, lastError};
}

// Feeds the first size bytes of the copy to the digests of the signature:
// written through the chain of digest filters that the CMS makes, in pieces
// that stay in the cache. 0, or the errno of a failed read.
int DigestContent(BIO* digests, const SealedFile& file, std::size_t size)
{
    std::vector<unsigned char> piece(kContentPiece);
    for (std::size_t done = 0; done < size;) {
        const std::size_t part = std::min(piece.size(), size - done);
        if (const int error = file.ReadAt(done, piece.data(), part))
            return error;
        if (BIO_write(digests, piece.data(), int(part)) != int(part))
            return EIO;
        done += part;
    }
    return 0;
}

// Verifies the signatures of the signer infos over the content, as CMS_verify
// does for detached binary content without checking the signers' chains; the
// content is digested once, without the copies of CMS_verify's reads.
std::uint32_t VerifySignatures(CMS_ContentInfo* cms, const SealedFile& file, std::size_t contentSize)
{
    STACK_OF(CMS_SignerInfo)* infos = CMS_get0_SignerInfos(cms);
    const int count = infos ? sk_CMS_SignerInfo_num(infos) : 0;
    if (count <= 0 || CMS_set1_signers_certs(cms, nullptr, 0) != count)
        return trust::kBadDigest;
    for (int i = 0; i < count; ++i) {
        CMS_SignerInfo* info = sk_CMS_SignerInfo_value(infos, i);
        if (CMS_signed_get_attr_count(info) >= 0 && CMS_SignerInfo_verify(info) != 1)
            return trust::kBadDigest;
    }
    BIO* sink = BIO_new(BIO_s_null());
    BIO* chain = sink ? CMS_dataInit(cms, sink) : nullptr;
    if (!chain) {
        BIO_free(sink);
        return trust::kBadDigest;
    }
    BioChainPtr digests(chain);
    if (const int error = DigestContent(digests.get(), file, contentSize))
        return trust::FromErrno(error);
    for (int i = 0; i < count; ++i)
        if (CMS_SignerInfo_verify_content(sk_CMS_SignerInfo_value(infos, i), digests.get()) != 1)
            return trust::kBadDigest;
    return trust::kSuccess;
}

constexpr int kNoChainContext = -1;

// The X509_V_ERR code of the signer's chain (X509_V_OK when it is trusted),
// or kNoChainContext.
int VerifyChain(X509_STORE* store, X509* signer, STACK_OF(X509) * included)
{
    StoreContextPtr context(X509_STORE_CTX_new());
    if (!context || X509_STORE_CTX_init(context.get(), store, signer, included) != 1)
        return kNoChainContext;
    X509_STORE_CTX_set_trust(context.get(), X509_TRUST_OBJECT_SIGN);
    if (X509_verify_cert(context.get()) == 1)
        return X509_V_OK;
    const int error = X509_STORE_CTX_get_error(context.get());
    return error == X509_V_OK ? X509_V_ERR_UNSPECIFIED : error;
}

TrustResult VerifyContent(const SealedFile& file)
{
    const std::size_t size = file.Size();
    unsigned char trailer[kSignatureTrailerSize];
    if (const int error = file.ReadAt(size - kSignatureTrailerSize, trailer, sizeof trailer))
        return Fail(trust::FromErrno(error), trust::FromErrno(error));
    if (!HasSignatureMagic(trailer))
        return Fail(trust::kNoSignature, trust::kNoSignature);

    const std::size_t signatureSize = DecodeSignatureLength(trailer);
    const std::size_t signedArea = size - kSignatureTrailerSize;
    if (signatureSize == 0 || signatureSize > signedArea || signatureSize > LONG_MAX)
        return Fail(trust::kNoSignature, trust::kBadEncoding);
    const std::size_t contentSize = signedArea - signatureSize;
    if (contentSize > std::size_t(INT_MAX))
        return Fail(trust::FromErrno(EFBIG), trust::FromErrno(EFBIG));

    std::vector<unsigned char> signature(signatureSize);
    if (const int error = file.ReadAt(contentSize, signature.data(), signatureSize))
        return Fail(trust::FromErrno(error), trust::FromErrno(error));
    const unsigned char* cursor = signature.data();
    CmsPtr cms(d2i_CMS_ContentInfo(nullptr, &cursor, long(signatureSize)));
    if (!cms || cursor != signature.data() + signatureSize ||
        OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed) {
        ERR_clear_error();
        return Fail(trust::kNoSignature, trust::kBadEncoding);
    }

    X509_STORE* store = TrustedStore();
    if (!store)
        return Fail(trust::kProviderUnknown, trust::kProviderUnknown);

    // The signature over the content first, then the signer's chain.
    if (const std::uint32_t status = VerifySignatures(cms.get(), file, contentSize)) {
        ERR_clear_error();
        return Fail(status, status);
    }

    CertificateRefsPtr signers(CMS_get0_signers(cms.get()));
    CertificatesPtr included(CMS_get1_certs(cms.get()));
    if (!signers || sk_X509_num(signers.get()) == 0)
        return Fail(trust::kNoSignature, trust::kBadEncoding);
    for (int i = 0; i < sk_X509_num(signers.get()); ++i) {
        X509* signer = sk_X509_value(signers.get(), i);
        int error = VerifyChain(store, signer, included.get());
        if (error != X509_V_OK && AddCertificateFile(store))
            error = VerifyChain(store, signer, included.get());
        ERR_clear_error();
        if (error == kNoChainContext)
            return Fail(trust::kProviderUnknown, trust::kProviderUnknown);
        if (error != X509_V_OK) {
            const std::uint32_t status = StatusOfChainError(error);
            return Fail(status, status);
        }
        if (!AllowsCodeSigning(signer))
            return Fail(trust::kWrongUsage, trust::kWrongUsage);
    }
    return TrustResult{};
}

}  // namespace

TrustResult VerifyTrust(const SealedFile& file)
{
    if (!file.IsOpen()) {
        if (!file.IsPlainFile())
            return Fail(trust::kSubjectFormUnknown, trust::kSubjectFormUnknown);
        return Fail(trust::FromErrno(file.Error()), trust::FromErrno(file.Error()));
    }
    if (file.Size() < kSignatureTrailerSize)
        return Fail(trust::kNoSignature, trust::kNoSignature);
    return VerifyContent(file);
}

}  // namespace platform
