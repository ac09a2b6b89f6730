// The certificates of SSL_CERT_FILE beside those of the hashed folders: the
// run trusts the development CA through SSL_CERT_DIR and the stranger's CA
// only through the file.

#include "TestSupport.h"
#include "platform/system/LibraryLoader.h"
#include "platform/system/TrustVerifier.h"

#include <gtest/gtest.h>

namespace {

std::uint32_t StatusOf(const std::string& fixture)
{
    return platform::VerifyTrust(
               platform::SealedFile::Copy(testing_support::Fixture(fixture), platform::kMaxLibraryFileSize))
        .status;
}

}  // namespace

TEST(TrustFile, FileIsConsultedWhenTheFoldersDoNotCompleteAChain)
{
    // The folders complete the first chain, the file the second.
    EXPECT_EQ(StatusOf("plain.mdl"), platform::trust::kSuccess);
    EXPECT_EQ(StatusOf("marker-stranger.mdl"), platform::trust::kSuccess);
    EXPECT_EQ(StatusOf("plain.mdl"), platform::trust::kSuccess);
    EXPECT_EQ(StatusOf("marker-mail.mdl"), platform::trust::kWrongUsage);
}
