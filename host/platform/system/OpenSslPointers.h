#pragma once
// Owning pointers of the OpenSSL objects the signature code holds, each freed
// by its own free function (a BIO with the whole chain behind it).

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace platform {

template <auto Free>
struct OpenSslDeleter {
    template <typename T>
    void operator()(T* p) const
    {
        Free(p);
    }
};
using BioChainPtr = std::unique_ptr<BIO, OpenSslDeleter<BIO_free_all>>;
using CmsPtr = std::unique_ptr<CMS_ContentInfo, OpenSslDeleter<CMS_ContentInfo_free>>;
using StoreContextPtr = std::unique_ptr<X509_STORE_CTX, OpenSslDeleter<X509_STORE_CTX_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslDeleter<EVP_PKEY_free>>;
using CertificatePtr = std::unique_ptr<X509, OpenSslDeleter<X509_free>>;

}  // namespace platform
