/*
 * Finds plug-in files by pattern in a folder named by the settings. When checking is wanted, it
 * verifies the signature of each file and of its dependencies, then loads each file into a
 * tModelingApp held in records_. A plug-in that fails with EHostError is logged and skipped. Any
 * other exception ends the constructor, which first clears what was already loaded.
 */
#include "AppList.h"

#include "HostError.h"
#include "HostMessages.h"
#include "LogFile.h"
#include "Settings.h"
#include "platform/system/DirectorySearch.h"
#include "platform/system/LibraryLoader.h"
#include "platform/system/Paths.h"
#include "platform/system/TextEncoding.h"
#include "platform/system/TrustVerifier.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace {

std::string SettingOr(const tSettings& settings, const char* name, const char* fallback)
{
    // A setting that is present but empty counts as missing.
    const std::string value = settings.GetSettingByName(name);
    return value.empty() ? fallback : value;
}

// The check runs for 1 and for a missing, empty or not whole-numbered value;
// a whole number is a 32-bit one.
bool SignatureCheckWanted(const std::string& value)
{
    // Examples: "1" gives true, "0" false, "yes" true, "1x" true, and "5000000000" true because it
    // lies outside the 32-bit range.
    if (value.empty())
        return true;
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(value.c_str(), &end, 10);
    // end != start means at least one digit was parsed, and *end == '\0' rejects trailing text.
    const bool whole = end != value.c_str() && *end == '\0' && errno == 0 && number >= INT32_MIN && number <= INT32_MAX;
    return !whole || number == 1;
}

std::string TrustFailureMessage(std::uint32_t status, std::uint32_t lastError, const std::string& name)
{
    using namespace platform::trust;
    const char* file = name.c_str();
    switch (status) {
        case kNoSignature:
            // With kNoSignature, only these three last errors mean "not signed"; any other counts
            // as an unknown failure.
            if (lastError == kNoSignature || lastError == kSubjectFormUnknown || lastError == kProviderUnknown)
                return FormatText("The file '%s' is not signed", file);
            return FormatText("An unknown error occurred trying to verify the signature of the '%s' file.", file);
        case kExplicitDistrust:
            return FormatText("The signature of file '%s' is present, but specifically disallowed.", file);
        case kSubjectNotTrusted:
            return FormatText("The signature of file '%s'is present, but not trusted.", file);
        case kSecuritySettings:
            return "CRYPT_E_SECURITY_SETTINGS - The hash representing the subject or the publisher wasn't "
                   "explicitly trusted by the admin and admin policy has disabled user trust. No signature, "
                   "publisher or timestamp errors.\n";
        default:
            // The status is shown in hexadecimal.
            return FormatText("Error 0x%X occured during verify the signature of the '%s' file.", status, file);
    }
}

}  // namespace

tAppList::tAppList(tSettings& settings)
    : settings_(settings), records_(std::make_unique<std::vector<std::unique_ptr<tModelingApp>>>())
{
    // The destructor would not run for a throwing constructor, so Clear releases the plug-ins
    // already loaded.
    try {
        LoadPlugins();
    } catch (...) {
        Clear();
        throw;
    }
}

tAppList::~tAppList()
{
    Clear();
}

void tAppList::Clear()
{
    // records_ is null after a Clear, so a second call returns here and GetCount gives 0.
    if (!records_)
        return;
    // Released from the last loaded to the first.
    while (!records_->empty())
        records_->pop_back();
    records_.reset();
}

int tAppList::GetCount() const
{
    return records_ ? int(records_->size()) : 0;
}

tModelingApp* tAppList::GetApp(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return (*records_)[std::size_t(index)].get();
}

int tAppList::Remove(tModelingApp* app)
{
    for (int i = 0; i < GetCount(); ++i) {
        if ((*records_)[std::size_t(i)].get() == app) {
            // The record is moved out before the erase, so it is released when the function
            // returns, after the vector is updated.
            std::unique_ptr<tModelingApp> removed = std::move((*records_)[std::size_t(i)]);
            records_->erase(records_->begin() + i);
            return i;
        }
    }
    return -1;
}

void tAppList::LoadPlugins()
{
    // The default relative folder is expanded. The trailing delimiter lets folder + name form a
    // path.
    const std::string folder = platform::IncludeTrailingPathDelimiter(
        platform::ExpandFileName(SettingOr(settings_, "PluginPath", ".\\Plugins")));
    const std::string extension = SettingOr(settings_, "PluginExt", ".mdl");
    const bool verify = SignatureCheckWanted(settings_.GetSettingByName("VerifySignature"));

    WriteHostLog("Trying load plugins from '" + platform::PrintableText(folder) + "'.");
    platform::DirectorySearch search;
    const int found = search.FindFirst(folder, "*" + extension);
    // A nonzero result from FindFirst is logged and leaves the list empty.
    if (found != 0) {
        WriteHostLog("Plugins not found. ErrCode:" + std::to_string(found) +
                     "Path:" + platform::PrintableText(folder + "*" + extension));
        return;
    }
    do {
        const std::string path = folder + search.Name();
        const std::string entry = platform::PrintableText(search.Name());
        WriteHostLog("Plugin found : " + entry);
        try {
            // Read once: the content checked is the content loaded. The
            // libraries it needs from its folder are code like itself.
            platform::LibraryImage image = platform::ReadLibraryImage(path);
            // The plug-in is checked first, then each dependency. The first failure throws
            // EHostError, caught below, so the plug-in is not loaded.
            if (verify) {
                VerifyFile(path, image.file);
                for (const auto& dependency : image.dependencies)
                    VerifyFile(dependency.path, dependency.content);
            }
            auto record = std::make_unique<tModelingApp>(std::move(image));
            records_->push_back(std::move(record));
            WriteHostLog("Plugin " + entry + " loaded correctry.");
        } catch (const EHostError& error) {
            // Only EHostError is caught here; other exceptions reach the constructor.
            WriteHostLog(std::string("Plugin load failed: ") + error.what());
        }
    } while (search.FindNext() == 0);
}

void tAppList::VerifyFile(const std::string& path, const platform::SealedFile& file)
{
    const std::string name = platform::PrintableText(platform::ExtractFileName(path));
    WriteHostLog("Verifying embedded signaturte of file " + name + "...");
    const platform::TrustResult result = platform::VerifyTrust(file);
    // Any status other than success rejects the file.
    if (result.status != platform::trust::kSuccess)
        throw EHostError(TrustFailureMessage(result.status, result.lastError, name));
    WriteHostLog(FormatText("The file '%s' is signed and the signature was verified.", name.c_str()));
}
