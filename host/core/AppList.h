#pragma once
// The loaded model plug-ins, in the order the plug-in folder lists them.

#include "ModelingApp.h"

#include <memory>
#include <string>
#include <vector>

class tSettings;

class tAppList {
public:
    // Finds, checks and loads the plug-ins named by the settings.
    explicit tAppList(tSettings& settings);
    virtual ~tAppList();
    tAppList(const tAppList&) = delete;
    tAppList& operator=(const tAppList&) = delete;

    int GetCount() const;
    // The record at index, or null outside 0 to count - 1.
    tModelingApp* GetApp(int index) const;
    // Takes the record out and releases it; returns its position or -1.
    int Remove(tModelingApp* app);

    // Returns when the sealed copy of the file at path carries a trusted
    // signature; raises EHostError with the reason otherwise.
    void VerifyFile(const std::string& path, const platform::SealedFile& file);

protected:
    virtual void Clear();
    void LoadPlugins();

private:
    tSettings& settings_;
    std::unique_ptr<std::vector<std::unique_ptr<tModelingApp>>> records_;
};
