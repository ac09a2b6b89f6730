// sign-plugin KEY CERT INPUT OUTPUT
// Writes INPUT to OUTPUT with a detached CMS signature over its content
// appended behind the plug-in signature trailer.

#include "platform/system/OpenSslPointers.h"
#include "platform/system/SignatureTrailer.h"

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::BioChainPtr;
using platform::CertificatePtr;
using platform::CmsPtr;
using platform::KeyPtr;

// Reports the failure with OpenSSL's queued errors on standard error and gives 1, which main
// returns as the exit status.
int Fail(const std::string& what)
{
    std::cerr << "sign-plugin: " << what << "\n";
    ERR_print_errors_fp(stderr);
    return 1;
}

std::vector<unsigned char> ReadFile(const char* path, bool& ok)
{
    std::ifstream in(path, std::ios::binary);
    // ok tells only whether the file opened; an empty file gives an empty vector with ok true.
    ok = bool(in);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return Fail("usage: sign-plugin KEY CERT INPUT OUTPUT");

    BioChainPtr keyFile(BIO_new_file(argv[1], "r"));
    // A key file that cannot be opened skips the read, so it and an unreadable key end in the same
    // message.
    KeyPtr key(keyFile ? PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key)
        return Fail(std::string("cannot read key ") + argv[1]);
    BioChainPtr certFile(BIO_new_file(argv[2], "r"));
    CertificatePtr cert(certFile ? PEM_read_bio_X509(certFile.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!cert)
        return Fail(std::string("cannot read certificate ") + argv[2]);

    bool ok = false;
    std::vector<unsigned char> content = ReadFile(argv[3], ok);
    if (!ok)
        return Fail(std::string("cannot read ") + argv[3]);

    BioChainPtr data(BIO_new_mem_buf(content.data(), static_cast<int>(content.size())));
    // Detached: the signature leaves the content out, since the output carries it already; binary:
    // the bytes are signed without translation.
    CmsPtr cms(CMS_sign(cert.get(), key.get(), nullptr, data.get(), CMS_DETACHED | CMS_BINARY | CMS_NOSMIMECAP));
    if (!cms)
        return Fail("signing failed");
    unsigned char* der = nullptr;
    // The encoder allocates der; it is freed below once written.
    int derSize = i2d_CMS_ContentInfo(cms.get(), &der);
    if (derSize <= 0)
        return Fail("cannot encode the signature");

    unsigned char length[4];
    platform::EncodeSignatureLength(static_cast<std::uint32_t>(derSize), length);
    // Written beside OUTPUT and then renamed over it, so OUTPUT is never left half written.
    std::string temporary = std::string(argv[4]) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Layout: content, DER signature, its 4-byte length, then the magic; 1000 bytes with a
        // 1500-byte signature make 2504 bytes plus the magic.
        out.write(reinterpret_cast<const char*>(content.data()), std::streamsize(content.size()));
        out.write(reinterpret_cast<const char*>(der), derSize);
        out.write(reinterpret_cast<const char*>(length), 4);
        out.write(platform::kSignatureMagic, std::streamsize(platform::kSignatureMagicSize));
        ok = bool(out);
    }
    OPENSSL_free(der);
    if (!ok || std::rename(temporary.c_str(), argv[4]) != 0)
        return Fail(std::string("cannot write ") + argv[4]);
    return 0;
}
