/*
 * Loads a model plug-in, decides its naming kind and binds its five entry points, each of which
 * must be found. Unload calls pmDone, clears the entries and drops the library. The constructor
 * calls it on any failure, so a partly bound plug-in is released, and the destructor calls it too.
 */
#include "ModelingApp.h"

#include "HostError.h"
#include "LogFile.h"
#include "platform/system/Paths.h"
#include "platform/system/TextEncoding.h"

#include <utility>

tModelingApp::tModelingApp(platform::LibraryImage image)
{
    const std::string name = platform::PrintableText(platform::ExtractFileName(image.path));
    try {
        WriteHostLog("Loading '" + name + "'.");
        library_ = std::make_unique<tLibrary>(std::move(image));
        WriteHostLog("Loaded '" + name + "'.");

        std::string prefix;
        // Example: a library that exports only _pmGetName fails this lookup, so it is taken as
        // BC-type and all five names get the leading underscore.
        if (library_->GetProc("pmGetName")) {
            WriteHostLog(name + " --  PX-type library.");
            kind_ = kPxType;
        } else {
            WriteHostLog(name + " --  BC-type library.");
            kind_ = kBcType;
            prefix = "_";
        }
        Bind(pmGetName, prefix + "pmGetName");
        Bind(pmInit, prefix + "pmInit");
        Bind(pmDone, prefix + "pmDone");
        Bind(pmRun, prefix + "pmRun");
        Bind(pmGetHandle, prefix + "pmGetHandle");
    } catch (...) {
        Unload();
        throw;
    }
}

tModelingApp::~tModelingApp()
{
    Unload();
}

template <typename Entry>
void tModelingApp::Bind(Entry& entry, const std::string& name)
{
    entry = reinterpret_cast<Entry>(library_->GetProc(name));
    if (!entry)
        throw EHostError("Cannot load func" + name);
}

void tModelingApp::Unload()
{
    if (pmDone)
        pmDone();
    pmGetName = nullptr;
    pmInit = nullptr;
    pmDone = nullptr;
    pmRun = nullptr;
    pmGetHandle = nullptr;
    library_.reset();
}

std::string tModelingApp::GetLibraryName(bool fullPath) const
{
    if (!library_)
        return {};
    return fullPath ? library_->GetFileName() : platform::ExtractFileName(library_->GetFileName());
}
